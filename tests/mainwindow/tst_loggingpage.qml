import QtQuick
import QtQuick.Controls.Basic
import QtTest
import Corvak 1.0

// The logging page in the program's own window, at the window's own size: the
// layout editor chooses four plots and the page shows all four, also when the
// page is made again from the stored layout.
TestCase {
    id: testCase
    name: "LoggingPage"
    when: windowShown

    property string typeBefore

    function find(item, objectName) {
        const found = findChild(item, objectName)
        verify(found, objectName)
        return found
    }

    function initTestCase() {
        typeBefore = settingsPresenter.windowType0
    }
    function cleanup() {
        config.modify(testCase, ConfigurationCommand.Resize, "loggingGroups", 0, ConfigurationPresenter.Client)
        settingsPresenter.windowType0 = typeBefore
        verify(setup.resizeProgramWindow(0, 1400, 1000))
    }

    // Every plot of the page lies inside the page, at least as high as its minimum.
    function verifyAllPlotsShown(root, count) {
        let split = null
        tryVerify(() => (split = findChild(root, "plotSplit")) !== null && split.count === count)
        waitForRendering(split)
        const page = find(root, "pageLoader")
        const pageBottom = page.mapToItem(null, 0, page.height).y
        for (let k = 0; k < count; ++k) {
            const entry = split.itemAt(k)
            const bottom = entry.mapToItem(null, 0, entry.height).y
            verify(entry.y >= 0 && bottom <= pageBottom + 0.5,
                   "plot " + k + " ends at " + bottom + ", the page at " + pageBottom)
            verify(entry.height >= 100, "plot " + k + " is " + entry.height + " high")
        }
    }

    // The item's rectangle in the window's coordinates.
    function inWindow(item) {
        const at = item.mapToItem(null, 0, 0)
        return Qt.rect(at.x, at.y, item.width, item.height)
    }
    function within(inner, outer) {
        return inner.x >= outer.x - 0.5 && inner.y >= outer.y - 0.5 && inner.x + inner.width <= outer.x + outer.width + 0.5
               && inner.y + inner.height <= outer.y + outer.height + 0.5
    }

    // The logging page's set-up, opened by its edit button.
    function openLoggingSetup(root) {
        let edit = null
        tryVerify(() => (edit = findChild(root, "editLoggingButton")) !== null)
        waitForRendering(edit)
        mouseClick(edit)
        const popup = find(root, "loggingSetupPopup")
        tryVerify(() => popup.opened && popup.contentItem.item !== null)
        waitForRendering(popup.contentItem.item)
        return popup
    }

    // The first item under item (itself included) for which test holds.
    function findItem(item, test) {
        if (test(item))
            return item
        for (let i = 0; i < item.children.length; ++i) {
            const found = findItem(item.children[i], test)
            if (found)
                return found
        }
        return null
    }

    // Save Group saves the group under the name typed in a folder the user
    // moved to, by one click on the dialog's accept button.
    function test_groupSavedUnderTheTypedName() {
        const root = setup.programWindowRoot()
        settingsPresenter.windowType0 = "plots"
        const popup = openLoggingSetup(root)
        const liveSetup = popup.contentItem.item
        mouseClick(find(liveSetup, "addGroupButton"))
        const save = find(liveSetup, "saveGroupButton")
        tryVerify(() => save.visible)
        waitForRendering(save)
        const folder = setup.scratchFolder("groups/laps")
        save.dialog.currentFolder = setup.scratchFolder("groups")
        mouseClick(save)
        let shown = null
        tryVerify(() => (shown = setup.fileDialogPopup(0)) !== null && shown.opened)
        waitForRendering(shown.contentItem)
        let row = null
        tryVerify(() => (row = findItem(find(shown, "fileDialogListView").contentItem,
                                        item => item.fileName === "laps")) !== null)
        mouseDoubleClickSequence(row)
        tryCompare(shown, "currentFolder", folder)
        verify(setup.activateProgramWindow(0))
        mouseClick(find(shown, "fileNameTextField"))
        setup.typeInProgramWindow(0, "laps.logginggroup")
        const buttons = findItem(shown.footer, item => item.standardButton !== undefined
                                                       && item.standardButtons !== undefined)
        mouseClick(buttons.standardButton(DialogButtonBox.Open))
        tryCompare(shown, "visible", false)
        verify(setup.fileExists(folder + "/laps.logginggroup"))
        popup.close()
        tryVerify(() => !popup.visible)
    }

    // A plot's quick-add pop-up is 900 x 800 where the window has room for it;
    // in the minimum window it is smaller, its channel lists shrinking first,
    // and every control lies inside the window.
    function test_quickAddFitsTheWindow_data() {
        return [
            { tag: "default size", width: 1400, height: 1000 },
            { tag: "minimum size", width: 960, height: 540 },
        ]
    }
    function test_quickAddFitsTheWindow(data) {
        const root = setup.programWindowRoot()
        verify(setup.resizeProgramWindow(0, data.width, data.height))
        settingsPresenter.windowType0 = "plots"
        const popup = openLoggingSetup(root)
        mouseClick(find(popup.contentItem.item, "addGroupButton"))
        popup.close()
        tryVerify(() => !popup.visible)
        let edit = null
        tryVerify(() => (edit = findChild(root, "editPlotButton")) !== null && edit.visible)
        waitForRendering(edit)
        mouseClick(edit)
        const quickAdd = find(edit.parent, "quickAddPopup")
        tryVerify(() => quickAdd.opened && quickAdd.contentItem.item !== null)
        const content = quickAdd.contentItem.item
        waitForRendering(content)
        if (data.width >= 1000)
            compare(Qt.size(quickAdd.width, quickAdd.height), Qt.size(900, 800))
        const window = Qt.rect(0, 0, root.width, root.height)
        for (const name of ["channelFilter", "availableChannels", "selectedChannels", "yAxisMin", "yAxisMax", "autoscale"]) {
            const control = find(content, name)
            verify(within(inWindow(control), window), name + " at " + inWindow(control))
        }
        const close = find(quickAdd.background, "popupCloseButton")
        verify(within(inWindow(close), window), "the close button at " + inWindow(close))
        verify(find(content, "availableChannels").height >= 100)
        setup.grabProgramWindow(0, "quick-add-" + data.width + "x" + data.height)
        quickAdd.close()
        tryVerify(() => !quickAdd.visible)
    }

    // In the minimum window the set-up's page column lies inside its frame:
    // the group columns give way.
    function test_pageColumnFitsTheSetUp() {
        const root = setup.programWindowRoot()
        verify(setup.resizeProgramWindow(0, 960, 540))
        settingsPresenter.windowType0 = "plots"
        const popup = openLoggingSetup(root)
        const liveSetup = popup.contentItem.item
        mouseClick(find(liveSetup, "addGroupButton"))
        const pageList = find(liveSetup, "pageList")
        tryVerify(() => pageList.count === 1 && pageList.itemAtIndex(0) !== null)
        waitForRendering(pageList)
        mouseClick(pageList.itemAtIndex(0))
        const plotCount = find(liveSetup, "plotCount")
        tryVerify(() => plotCount.visible)
        waitForRendering(plotCount)
        const frame = inWindow(popup.contentItem)
        const column = plotCount.parent
        for (let i = 0; i < column.children.length; ++i) {
            const control = column.children[i]
            if (control.visible && control.height > 0)
                verify(within(inWindow(control), frame), "control " + i + " at " + inWindow(control) + ", the frame " + frame)
        }
        setup.grabProgramWindow(0, "logging-setup-960x540")
        popup.close()
        tryVerify(() => !popup.visible)
    }

    // Escape closes the set-up also after Add Group, which loads the first
    // group's page under it; the page then holds the window's keys again.
    function test_escapeClosesTheSetUpAfterAddGroup() {
        const root = setup.programWindowRoot()
        verify(root)
        settingsPresenter.windowType0 = "plots"
        // No group yet, as for a new user: the first one's page loads under the set-up.
        config.modify(testCase, ConfigurationCommand.Resize, "loggingGroups", 0, ConfigurationPresenter.Client)
        verify(setup.activateProgramWindow(0))
        let edit = null
        tryVerify(() => (edit = findChild(root, "editLoggingButton")) !== null)
        waitForRendering(edit)
        mouseClick(edit)
        const popup = find(root, "loggingSetupPopup")
        tryVerify(() => popup.opened && popup.contentItem.item !== null)
        const liveSetup = popup.contentItem.item
        waitForRendering(liveSetup)
        mouseClick(find(liveSetup, "addGroupButton"))
        tryVerify(() => findChild(root, "plotSplit") !== null)
        wait(50) // the page's loaded handler has run
        setup.pressKeyInProgramWindow(0, Qt.Key_Escape)
        tryVerify(() => !popup.visible)
        // The logging view (the group tabs' parent) holds the focus again.
        tryVerify(() => find(root, "groupTabs").parent.active, 3000, "the page holds the focus")
    }

    function buttonBoxIn(item) {
        if (item.standardButton !== undefined && item.standardButtons !== undefined)
            return item
        for (let i = 0; i < item.children.length; ++i) {
            const found = buttonBoxIn(item.children[i])
            if (found)
                return found
        }
        return null
    }

    // Saves the set-up's group through its file dialog as a user does: goes
    // to the folder, types the name and Return, and clicks the accept button
    // where the dialog is still open (Qt's own dialog stays open in a folder
    // moved to).
    function saveGroupTo(save, folder, fileName) {
        mouseClick(save)
        let shown = null
        tryVerify(() => (shown = setup.fileDialogPopup(0)) !== null, 3000, "the save dialog")
        tryCompare(shown, "opened", true)
        waitForRendering(shown.contentItem)
        shown.currentFolder = folder
        const field = find(shown, "fileNameTextField")
        mouseClick(field)
        verify(field.activeFocus)
        setup.typeInProgramWindow(0, fileName + "\r")
        if (shown.visible) {
            const buttons = buttonBoxIn(shown.footer)
            verify(buttons, "the dialog's buttons")
            mouseClick(buttons.standardButton(DialogButtonBox.Open))
        }
        tryCompare(shown, "visible", false)
    }

    // A save that fails says so at its button, a good one says nothing; once
    // the failure is closed the set-up holds the keys again (Escape closes it).
    function test_failedSaveIsShownAtTheButton() {
        const root = setup.programWindowRoot()
        verify(root)
        settingsPresenter.windowType0 = "plots"
        verify(setup.activateProgramWindow(0))
        let edit = null
        tryVerify(() => (edit = findChild(root, "editLoggingButton")) !== null)
        waitForRendering(edit)
        mouseClick(edit)
        const popup = find(root, "loggingSetupPopup")
        tryVerify(() => popup.opened && popup.contentItem.item !== null)
        const liveSetup = popup.contentItem.item
        waitForRendering(liveSetup)
        mouseClick(find(liveSetup, "addGroupButton"))
        const save = find(liveSetup, "saveGroupButton")
        tryVerify(() => save.visible)
        waitForRendering(save)
        const failed = find(save, "configFileFailedPopup")

        const folder = setup.scratchFolder()
        saveGroupTo(save, folder, "saved.logginggroup")
        verify(setup.fileExists(folder + "/saved.logginggroup"))
        wait(100)
        verify(!failed.visible, "a good save shows no failure")

        saveGroupTo(save, folder + "/no-such-folder", "group.logginggroup")
        tryVerify(() => failed.opened && failed.contentItem.item !== null, 3000, "the failure is shown")
        const text = failed.contentItem.item
        compare(text.text, "Save failed")
        waitForRendering(text)
        // Below the button, inside the window.
        const at = failed.contentItem.mapToItem(null, 0, 0)
        const button = save.mapToItem(null, 0, 0)
        verify(Math.abs(at.x - button.x) < 40 && at.y > button.y && at.y < button.y + save.height + 60,
               "shown at " + at.x + "," + at.y + ", the button at " + button.x + "," + button.y)
        verify(at.x + failed.width + 40 <= root.width && at.y + failed.height <= root.height)
        setup.grabProgramWindow(0, "save-failed")
        mouseClick(find(failed.background, "popupCloseButton"))
        tryVerify(() => !failed.visible)
        verify(popup.visible)

        setup.pressKeyInProgramWindow(0, Qt.Key_Escape)
        tryVerify(() => !popup.visible, 3000, "Escape closes the set-up")
        tryVerify(() => find(root, "groupTabs").parent.active, 3000, "the page holds the focus")
    }

    function test_plotCountFourShowsFourPlots() {
        const root = setup.programWindowRoot()
        verify(root)
        // The window's default size ("quickView" is the program's first window).
        const window = quickView
        window.width = 1400
        window.height = 1000
        tryCompare(root, "height", 1000)
        settingsPresenter.windowType0 = "plots"
        let edit = null
        tryVerify(() => (edit = findChild(root, "editLoggingButton")) !== null)
        waitForRendering(edit)
        mouseClick(edit)
        const popup = find(root, "loggingSetupPopup")
        tryVerify(() => popup.opened && popup.contentItem.item !== null)
        const liveSetup = popup.contentItem.item
        waitForRendering(liveSetup)
        mouseClick(find(liveSetup, "addGroupButton"))
        const pageList = find(liveSetup, "pageList")
        tryVerify(() => pageList.count === 1 && pageList.itemAtIndex(0) !== null)
        waitForRendering(pageList)
        mouseClick(pageList.itemAtIndex(0))
        const plotCount = find(liveSetup, "plotCount")
        tryVerify(() => plotCount.visible)
        waitForRendering(plotCount)
        mouseClick(plotCount)
        tryVerify(() => plotCount.popup.opened)
        let choice = null
        tryVerify(() => (choice = plotCount.popup.contentItem.itemAtIndex(4)) !== null)
        waitForRendering(choice)
        mouseClick(choice)
        compare(config.size("loggingGroups[0].pages[0].components", ConfigurationPresenter.Client), 4)
        popup.close()
        tryVerify(() => !popup.visible)
        verifyAllPlotsShown(root, 4)

        // Made again from the stored layout, as after a restart.
        settingsPresenter.windowType0 = "grid"
        tryVerify(() => findChild(root, "plotSplit") === null)
        settingsPresenter.windowType0 = "plots"
        verifyAllPlotsShown(root, 4)

        // At the window's minimum size the four plots still fit.
        window.width = window.minimumWidth
        window.height = window.minimumHeight
        tryCompare(root, "height", window.minimumHeight)
        verifyAllPlotsShown(root, 4)
        window.width = 1400
        window.height = 1000
        tryCompare(root, "height", 1000)
    }
}
