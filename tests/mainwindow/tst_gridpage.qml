import QtQuick
import QtQuick.Window
import QtTest
import Corvak 1.0

// The grid page in the program's own window, at its default and its minimum
// size: what the grid set-up edits, and values that fit their cells.
TestCase {
    id: testCase
    name: "GridPage"
    when: windowShown

    readonly property double engineSpeed: 16777316
    readonly property double lambda: 16842871
    property string typeBefore: ""

    function find(item, objectName) {
        const found = findChild(item, objectName)
        verify(found, objectName)
        return found
    }

    // A click as the user makes it: on the button where its column has laid it out.
    function click(button) {
        waitForItemPolished(button.parent)
        mouseClick(button)
    }

    function send(cmd, path, value) {
        config.modify(null, cmd, path, value, ConfigurationPresenter.Client)
    }

    // The program's first window showing the grid page at the given size.
    function programPage(width, height) {
        const root = setup.programWindowRoot()
        const window = root.Window.window
        window.width = width
        window.height = height
        tryCompare(root, "width", width)
        tryCompare(root, "height", height)
        settingsPresenter.windowType0 = "grid"
        return root
    }

    // The cells' gauges once the page has laid them out.
    function gauges(root) {
        const layout = find(root, "gridLayout")
        waitForItemPolished(layout)
        const out = []
        for (let i = 0; i < layout.children.length; ++i) {
            const cell = layout.children[i]
            if (cell.loader) {
                tryVerify(() => cell.loader.item !== null)
                out.push(cell.loader.item)
            }
        }
        return out
    }

    function initTestCase() {
        typeBefore = settingsPresenter.windowType0
    }

    function cleanup() {
        while (config.size("gridGroups", ConfigurationPresenter.Client) > 0)
            send(ConfigurationCommand.Remove, "gridGroups[0]")
        settingsPresenter.windowType0 = typeBefore
        const root = setup.programWindowRoot()
        root.Window.window.width = 1400
        root.Window.window.height = 1000
        tryCompare(root, "width", 1400)
    }

    // The set-up opens with nothing selected, edits the group it adds and
    // shows nothing again once that group is deleted.
    function test_setupEditsWhatIsSelected() {
        const root = programPage(960, 540)
        send(ConfigurationCommand.Append, "gridGroups")
        send(ConfigurationCommand.Edit, "gridGroups[-1].name", "Kept")
        mouseClick(find(root, "editGridSettingsButton"))
        const popup = find(root, "gridSetupPopup")
        tryCompare(popup, "opened", true)
        // Its content loads asynchronously.
        tryCompare(popup.contentItem, "status", Loader.Ready)
        const addGroup = find(popup.contentItem, "addGroupButton")
        const groupName = find(popup.contentItem, "groupNameField")
        const deleteGroup = find(popup.contentItem, "deleteGroupButton")
        const addGrid = find(popup.contentItem, "addGridButton")
        verify(!groupName.visible)
        verify(!deleteGroup.visible)
        verify(!addGrid.visible)

        click(addGroup)
        tryCompare(groupName, "text", "New Group")
        verify(deleteGroup.visible)
        verify(addGrid.visible)
        tryCompare(find(popup.contentItem, "gridNameField"), "text", "New Grid")

        // Delete, and Yes in the question it asks.
        click(deleteGroup)
        tryCompare(deleteGroup.confirmPopup, "visible", true)
        click(find(deleteGroup.confirmPopup.contentItem, "yesButton"))
        tryCompare(deleteGroup.confirmPopup, "visible", false)
        compare(config.size("gridGroups", ConfigurationPresenter.Client), 1)
        compare(config.read("gridGroups[0].name", ConfigurationPresenter.Client), "Kept")
        verify(!groupName.visible)
        verify(!deleteGroup.visible)
        popup.close()
        tryCompare(popup, "visible", false)
    }

    // With a group and a grid chosen, every control of the set-up lies whole
    // inside its frame and the window at the minimum size; at the default
    // size the set-up keeps its own.
    function test_setupFitsTheWindow_data() {
        return [
            { tag: "minimum size", width: 960, height: 540 },
            { tag: "default size", width: 1400, height: 1000 },
        ]
    }
    function test_setupFitsTheWindow(data) {
        const root = programPage(data.width, data.height)
        mouseClick(find(root, "editGridSettingsButton"))
        const popup = find(root, "gridSetupPopup")
        tryCompare(popup, "opened", true)
        tryCompare(popup.contentItem, "status", Loader.Ready)
        try {
            click(find(popup.contentItem, "addGroupButton"))
            tryCompare(find(popup.contentItem, "gridNameField"), "text", "New Grid")
            waitForRendering(popup.contentItem)
            const inside = (item, outer) => {
                const at = item.mapToItem(outer, 0, 0)
                return at.x >= 0 && at.y >= 0 && at.x + item.width <= outer.width && at.y + item.height <= outer.height
            }
            verify(inside(popup.background, root), "the set-up's frame inside the window")
            for (const name of ["addGroupButton", "groupNameField", "deleteGroupButton", "addGridButton",
                                "gridNameField", "deleteGridButton"]) {
                const item = find(popup.contentItem, name)
                waitForItemPolished(item.parent)
                verify(item.visible, name)
                verify(inside(item, popup.background) && inside(item, root),
                       name + " at " + item.mapToItem(popup.background, 0, 0) + ", " + item.width + " x " + item.height
                       + " in a frame of " + popup.background.width + " x " + popup.background.height)
            }
            if (data.width === 1400) {
                compare(popup.width, 900)
                compare(popup.height, 600)
            }
            setup.grabProgramWindow(0, "grid-setup-" + data.width + "x" + data.height)
        } finally {
            // Left open, it would take the next tests' clicks.
            popup.close()
        }
        tryCompare(popup, "visible", false)
    }

    // Every cell keeps the longest and the tallest value inside itself, under
    // its header, in the window's real sizes.
    function test_valuesFitTheirCells_data() {
        const rows = []
        for (const size of [[1400, 1000], [960, 540]])
            for (const shape of [[1, 6], [2, 3], [9, 6]])
                rows.push({ tag: size.join(" x ") + ": " + shape.join(" x "), width: size[0], height: size[1],
                            rows: shape[0], columns: shape[1] })
        return rows
    }
    function test_valuesFitTheirCells(data) {
        const count = data.rows * data.columns
        send(ConfigurationCommand.Append, "gridGroups")
        send(ConfigurationCommand.Resize, "gridGroups[0].gridViews", 1)
        send(ConfigurationCommand.Edit, "gridGroups[0].gridViews[0].rows", data.rows)
        send(ConfigurationCommand.Edit, "gridGroups[0].gridViews[0].columns", data.columns)
        send(ConfigurationCommand.Resize, "gridGroups[0].gridViews[0].components", count)
        for (let k = 0; k < count; ++k)
            send(ConfigurationCommand.Edit, "gridGroups[0].gridViews[0].components[" + k + "].numericalConfig.channelId",
                 k % 2 ? lambda : engineSpeed)
        const root = programPage(data.width, data.height)
        const all = gauges(root)
        compare(all.length, count)
        setup.feedRealtime(engineSpeed, 7)
        setup.feedRealtime(lambda, -1234567.125)
        for (const gauge of all) {
            const shown = find(gauge, "valueText")
            compare(shown.text, gauge.channelId === lambda ? "-1234567.125" : "7")
            const where = data.tag + " " + shown.text + ": " + shown.paintedWidth + " x " + shown.paintedHeight
                    + " in " + shown.width + " x " + shown.height + " at y " + shown.y + " of " + gauge.height
            verify(shown.y >= find(gauge, "header").height && shown.y + shown.height <= gauge.height, where)
            verify(shown.paintedWidth <= shown.width && shown.paintedHeight <= shown.height, where)
        }
    }
}
