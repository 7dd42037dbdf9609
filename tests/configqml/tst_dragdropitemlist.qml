import QtQuick
import QtTest
import Corvak 1.0
import Corvak.Misc

Item {
    id: top
    width: 300
    height: 400

    ConfigListModel {
        id: groups
        root: config.clientRoot
        path: "gridGroups"
    }

    DragDropItemList {
        id: list
        anchors.fill: parent
        listModel: groups
        function labelFetcher(modelItem) { return modelItem.name }
    }

    TestCase {
        name: "DragDropItemList"
        when: windowShown

        function init() {
            setup.reset(["A", "B", "C"])
            list.selectedIndex = -1
            waitForRendering(list)
        }

        function rowCentre(index) {
            const item = list.itemAtIndex(index)
            return item.mapToItem(list, item.width / 2, item.height / 2)
        }

        // Presses on row `from` and drags in small steps until its centre is at
        // toY (list coordinates); the row follows the mouse only once it moved
        // past the drag threshold.
        function dragRow(from, toY) {
            const start = rowCentre(from)
            toY += (toY > start.y ? 1 : -1) * Qt.styleHints.startDragDistance
            mousePress(list, start.x, start.y)
            const steps = 10
            for (let i = 1; i <= steps; ++i)
                mouseMove(list, start.x + 2, start.y + (toY - start.y) * i / steps, 10, Qt.LeftButton)
            mouseRelease(list, start.x + 2, toY)
        }

        function openMenu(objectName, item) {
            mouseClick(item, item.width / 2, item.height / 2, Qt.RightButton)
            const menu = findChild(list, objectName)
            verify(menu)
            tryCompare(menu, "opened", true)
            return menu
        }

        function test_labels() {
            compare(list.count, 3)
            compare(list.itemAtIndex(1).itemPath, "gridGroups[1]")
            mouseClick(list.itemAtIndex(1))
            compare(list.selectedIndex, 1)
            compare(list.selectedPath, "gridGroups[1]")
            // The selected row's name stays readable on its filled tab.
            const row = list.itemAtIndex(1)
            verify(!Qt.colorEqual(findChild(row, "rowLabel").color, findChild(row, "rowTab").color))
        }

        function test_dragDownOntoLowerHalf() {
            const target = list.itemAtIndex(2)
            dragRow(0, target.y + target.height * 0.75)
            compare(setup.groupNames(), ["B", "C", "A"])
            compare(list.selectedIndex, 2)
            compare(list.itemAtIndex(2).x, 0)
        }

        function test_dragUpOntoUpperHalf() {
            const target = list.itemAtIndex(0)
            dragRow(2, target.y + target.height * 0.25)
            compare(setup.groupNames(), ["C", "A", "B"])
            compare(list.selectedIndex, 0)
        }

        function test_dropOnItselfChangesNothing() {
            const target = list.itemAtIndex(1)
            dragRow(1, target.y + target.height * 0.3)
            compare(setup.groupNames(), ["A", "B", "C"])
        }

        function test_menuDeleteReachesTheClientConfiguration() {
            const menu = openMenu("rowMenu", list.itemAtIndex(1))
            mouseClick(menu.itemAt(4)) // Cut, Copy, Paste, separator, Delete
            compare(setup.groupNames(), ["A", "C"])
            verify(!setup.logged("No config"))
        }

        function test_menuCopyAndPasteReachTheClientConfiguration() {
            let menu = openMenu("rowMenu", list.itemAtIndex(0))
            mouseClick(menu.itemAt(1))
            tryCompare(menu, "opened", false)
            menu = openMenu("rowMenu", list.itemAtIndex(1))
            mouseClick(menu.itemAt(2))
            verify(!setup.logged("No config"))
            compare(setup.groupNames(), ["A", "B", "A", "C"])
        }

        // Cut removes only after the copy reported success: what it removed
        // is on the clipboard and pastes back.
        function test_menuCutRemovesOnlyWhatWasCopied() {
            const menu = openMenu("rowMenu", list.itemAtIndex(0))
            mouseClick(menu.itemAt(0))
            compare(setup.groupNames(), ["B", "C"])
            config.modify(null, ConfigurationCommand.Paste, "gridGroups[0]", undefined, ConfigurationPresenter.Client)
            compare(setup.groupNames(), ["B", "A", "C"])
        }

        function test_emptyListPastesHere() {
            setup.reset(["Z"])
            config.modify(null, ConfigurationCommand.Copy, "gridGroups[0]", undefined, ConfigurationPresenter.Client)
            setup.reset([])
            waitForRendering(list)
            compare(list.count, 0)
            const footer = list.footerItem
            compare(footer.height, 100)
            const menu = openMenu("footerMenu", footer)
            mouseClick(menu.itemAt(0))
            verify(!setup.logged("No config"))
            compare(setup.groupNames(), ["Z"])
        }
    }
}
