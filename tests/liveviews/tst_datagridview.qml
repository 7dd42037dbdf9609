import QtQuick
import QtQuick.Controls.Basic
import QtTest
import Corvak 1.0
import "../../qml"

Item {
    id: top
    width: 1000
    height: 700

    Component {
        id: viewComponent
        DataGridView {
            anchors.fill: parent
        }
    }
    Component {
        id: setupComponent
        DataGridSetup {
            anchors.fill: parent
        }
    }

    TestCase {
        name: "DataGridView"
        when: windowShown

        function cleanup() {
            compare(setup.takeViewWarnings(), "")
        }

        function cellCount(view) {
            const layout = findChild(view, "gridLayout")
            if (!layout)
                return -1
            let n = 0
            for (let i = 0; i < layout.children.length; ++i)
                if (layout.children[i].loader)
                    ++n
            return n
        }

        // Without a group or a grid only the group tabs and the edit button show.
        function test_emptyLayouts_data() {
            return [
                { tag: "no group", groups: [], grids: 0 },
                { tag: "group without grids", groups: ["A"], grids: 0 },
            ]
        }
        function test_emptyLayouts(data) {
            setup.resetGroups(data.groups, data.grids)
            const view = createTemporaryObject(viewComponent, top)
            verify(findChild(view, "editGridSettingsButton").visible)
            verify(!findChild(view, "gridTabs").visible)
            verify(!findChild(view, "gridLoader").active)
        }

        // A group change writes the setting and resets the grid tabs to the first.
        function test_tabsFollowAndWriteTheSettings() {
            setup.resetGroups(["A", "B"], 3)
            settingsPresenter.currentGridGroupIndex = 1
            settingsPresenter.currentGridViewIndex = 2
            const view = createTemporaryObject(viewComponent, top)
            const groupTabs = findChild(view, "groupTabs")
            const gridTabs = findChild(view, "gridTabs")
            tryCompare(groupTabs, "currentIndex", 1)
            tryCompare(gridTabs, "currentIndex", 2)
            compare(gridTabs.itemAt(2).text, "B2")
            mouseClick(groupTabs.itemAt(0))
            compare(settingsPresenter.currentGridGroupIndex, 0)
            compare(settingsPresenter.currentGridViewIndex, 0)
            compare(gridTabs.currentIndex, 0)
            compare(gridTabs.itemAt(0).text, "A0")
            mouseClick(gridTabs.itemAt(1))
            compare(settingsPresenter.currentGridViewIndex, 1)
            tryCompare(view, "gridIndex", 1)
        }

        // "Add Group" builds a 2 x 2 grid, which the page shows as four "-" cells.
        function test_addGroupMakesAFourCellGrid() {
            setup.resetGroups([], 0)
            const view = createTemporaryObject(viewComponent, top)
            const gridSetup = createTemporaryObject(setupComponent, top)
            mouseClick(findChild(gridSetup, "addGroupButton"))
            compare(setup.describe(), "New Group[New Grid 2x2:4]")
            compare(gridSetup.selectedGroup, 0)
            compare(gridSetup.selectedGrid, 0)
            tryCompare(findChild(view, "gridLoader"), "active", true)
            tryVerify(function () { return cellCount(view) === 4 })
            const addGrid = findChild(gridSetup, "addGridButton")
            tryVerify(function () { return addGrid.visible && addGrid.parent.x > 0 })
            waitForRendering(gridSetup)
            mouseClick(addGrid)
            compare(setup.describe(), "New Group[New Grid 2x2:4, New Grid 2x2:4]")
            compare(gridSetup.selectedGrid, 1)
            waitForRendering(view)
            if (setup.grabFolder() !== "")
                grabImage(view).save(setup.grabFolder() + "/datagridview.png")
        }

        // Rows and columns are an Edit, then a Resize of the components to rows x columns.
        function test_layoutChoices() {
            setup.resetGroups(["A"], 1)
            const gridSetup = createTemporaryObject(setupComponent, top)
            gridSetup.selectedGroup = 0
            compare(gridSetup.selectedGrid, 0)
            const rows = findChild(gridSetup, "rowsChoice")
            compare(rows.currentIndex, 0)
            rows.activated(2)
            compare(setup.describe(), "A[A0 3x1:3]")
            findChild(gridSetup, "columnsChoice").activated(1)
            compare(setup.describe(), "A[A0 3x2:6]")
            compare(rows.currentIndex, 2)
            rows.activated(0)
            compare(setup.describe(), "A[A0 1x2:2]")
        }

        // "Nothing selected" (-1) names no element: no field shows one, no
        // command goes to one, and a newly chosen group selects its own first grid.
        function test_nothingSelectedIsNoElement_data() {
            const confirm = (s, name) => findChild(s, name).confirmed()
            return [
                { tag: "opened", act: s => {}, layout: "A[A0 1x1:1]; B[B0 1x1:1]", group: -1, grid: -1, shown: [] },
                { tag: "add grid without a group", act: s => s.addGrid(), layout: "A[A0 1x1:1]; B[B0 1x1:1]",
                  group: -1, grid: -1, shown: [] },
                { tag: "group deleted", act: s => { s.selectedGroup = 0; confirm(s, "deleteGroupButton") },
                  layout: "B[B0 1x1:1]", group: -1, grid: -1, shown: [] },
                { tag: "grid deleted", act: s => { s.selectedGroup = 1; confirm(s, "deleteGridButton") },
                  layout: "A[A0 1x1:1]; B[]", group: 1, grid: -1,
                  shown: ["groupNameField", "deleteGroupButton", "addGridButton"] },
                { tag: "group after one without grids",
                  act: s => {
                      config.modify(null, ConfigurationCommand.Remove, "gridGroups[0].gridViews[0]", undefined,
                                    ConfigurationPresenter.Client)
                      s.selectedGroup = 0
                      compare(s.selectedGrid, -1)
                      s.selectedGroup = 1
                  },
                  layout: "A[]; B[B0 1x1:1]", group: 1, grid: 0,
                  shown: ["groupNameField", "deleteGroupButton", "addGridButton", "gridNameField",
                          "deleteGridButton", "rowsChoice"] },
            ]
        }
        function test_nothingSelectedIsNoElement(data) {
            setup.resetGroups(["A", "B"], 1)
            const gridSetup = createTemporaryObject(setupComponent, top)
            data.act(gridSetup)
            compare(setup.describe(), data.layout)
            compare(gridSetup.selectedGroup, data.group)
            compare(gridSetup.selectedGrid, data.grid)
            const controls = ["groupNameField", "deleteGroupButton", "addGridButton", "gridNameField",
                              "deleteGridButton", "rowsChoice"]
            compare(controls.filter(name => findChild(gridSetup, name).visible), data.shown)
            if (data.group >= 0)
                compare(findChild(gridSetup, "groupNameField").text, "AB"[data.group])
            if (data.grid >= 0)
                compare(findChild(gridSetup, "gridNameField").text, "AB"[data.group] + data.grid)
            // A second delete of what is gone sends nothing either.
            findChild(gridSetup, "deleteGroupButton").confirmed()
            findChild(gridSetup, "deleteGridButton").confirmed()
            if (data.group < 0)
                compare(setup.describe(), data.layout)
        }

        function test_renameAndDeleteGroup() {
            setup.resetGroups(["A", "B"], 1)
            const gridSetup = createTemporaryObject(setupComponent, top)
            gridSetup.selectedGroup = 1
            const name = findChild(gridSetup, "groupNameField")
            compare(name.text, "B")
            name.text = "Pit"
            name.editingFinished()
            compare(setup.describe(), "A[A0 1x1:1]; Pit[B0 1x1:1]")
            findChild(gridSetup, "deleteGroupButton").confirmed()
            compare(setup.describe(), "A[A0 1x1:1]")
            compare(gridSetup.selectedGroup, -1)
        }
    }
}
