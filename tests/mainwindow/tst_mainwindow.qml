import QtQuick
import QtQuick.Controls.Basic
import QtTest
import Corvak 1.0

// The root file and its menus over the program's real objects. Window-level
// behaviour (sizes, dialogs, several windows) is tested in the program's own
// windows (setup.programWindowRoot and the other program-window helpers); the
// Loader below serves the rest. A program window's objects belong to that
// window's engine: read their QObject properties and call their methods, but
// never read their var properties, which hand this engine the other engine's
// script values (a crash once that window is gone).
TestCase {
    id: testCase
    name: "MainWindow"
    width: 1400
    height: 1000
    when: windowShown

    Component {
        id: mainWindow
        Loader {
            width: testCase.width
            height: testCase.height
            source: "qrc:/qml/Main.qml"
        }
    }

    function createMain() {
        const loader = createTemporaryObject(mainWindow, testCase)
        verify(loader)
        tryCompare(loader, "status", Loader.Ready)
        return loader.item
    }

    function find(item, objectName) {
        const found = findChild(item, objectName)
        verify(found, objectName)
        return found
    }

    // The entries of a menu, in order, as its items.
    function menuEntries(menu) {
        const entries = []
        for (let i = 0; i < menu.count; ++i)
            entries.push(menu.itemAt(i))
        return entries
    }

    // The root item of the program's own window index, once it has its size.
    function programRoot(index) {
        const root = setup.programWindowRoot(index)
        verify(root, "program window " + index)
        return root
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

    // Clicks a menu's title in the program's window, then its entry, as a
    // user does.
    function clickMenuEntry(root, menuName, entryText) {
        const menu = find(root, menuName)
        const bar = find(root, "mainMenu")
        let title = null
        for (let i = 0; i < bar.count; ++i) {
            if (bar.menuAt(i) === menu)
                title = bar.itemAt(i)
        }
        verify(title, menuName)
        mouseClick(title)
        tryCompare(menu, "opened", true)
        const entry = menuEntries(menu).find(item => item.text === entryText)
        verify(entry, entryText)
        verify(entry.enabled, entryText)
        mouseClick(entry)
        tryCompare(menu, "visible", false, 5000, entryText)
    }

    // The file dialog of that name, checked as a user sees it once its menu
    // entry was clicked: shown in the program's window, titled as the dialog,
    // whole inside the window. Returns what the window shows of it.
    function shownFileDialog(root, dialogName) {
        const dialog = find(root, dialogName)
        tryCompare(dialog, "visible", true)
        compare(dialog.parentWindow, setup.programWindow(0))
        let shown = null
        tryVerify(() => (shown = setup.fileDialogPopup(0)) !== null, 3000, dialogName + " shown in the window")
        tryCompare(shown, "opened", true)
        // Laid out (its name field shows only when saving) and drawn.
        waitForRendering(shown.contentItem)
        compare(shown.title, dialog.title)
        verify(shown.x >= 0 && shown.y >= 0 && shown.x + shown.width <= root.width
               && shown.y + shown.height <= root.height, dialogName + " inside the window")
        setup.grabProgramWindow(0, dialogName)
        return shown
    }

    // The row of a shown file dialog's list for a file or folder name.
    function listedRow(shown, fileName) {
        const list = find(shown, "fileDialogListView")
        let row = null
        tryVerify(() => (row = findItem(list.contentItem, item => item.fileName === fileName)) !== null,
                  3000, fileName + " listed")
        return row
    }

    // Chooses a file in a shown file dialog as a user does: goes to the
    // folder (one inside the folder shown by a double click on its row),
    // types the name to save under or clicks the file to open, then clicks
    // the dialog's accept button; byReturn ends the typed name with Return
    // before the click.
    function chooseFile(shown, folder, fileName, saving, byReturn) {
        const shownFolder = String(shown.currentFolder)
        const target = String(folder)
        if (shownFolder !== target) {
            const parentFolder = target.substring(0, target.lastIndexOf("/"))
            if (parentFolder === shownFolder)
                mouseDoubleClickSequence(listedRow(shown, target.substring(target.lastIndexOf("/") + 1)))
            else
                shown.currentFolder = folder
            tryCompare(shown, "currentFolder", folder)
        }
        if (saving) {
            // No file chosen yet: typed into the empty name field.
            const field = find(shown, "fileNameTextField")
            compare(field.text, "")
            verify(setup.activateProgramWindow(0))
            mouseClick(field)
            verify(field.activeFocus)
            setup.typeInProgramWindow(0, fileName + (byReturn ? "\r" : ""))
            compare(field.text, fileName)
        } else {
            mouseClick(listedRow(shown, fileName))
        }
        mouseClick(acceptButton(shown))
        tryCompare(shown, "visible", false)
    }

    // The accept button of a shown file dialog.
    function acceptButton(shown) {
        const buttons = findItem(shown.footer, item => item.standardButton !== undefined
                                                       && item.standardButtons !== undefined)
        verify(buttons, "the dialog's buttons")
        const accept = buttons.standardButton(DialogButtonBox.Open)
        verify(accept, "the dialog's accept button")
        return accept
    }

    // The button of a shown file dialog that leaves it.
    function cancelButton(shown) {
        const buttons = findItem(shown.footer, item => item.standardButton !== undefined
                                                       && item.standardButtons !== undefined)
        verify(buttons, "the dialog's buttons")
        return buttons.standardButton(DialogButtonBox.Cancel)
    }

    // Logs Engine Speed with the values given, 100 ms apart, as the only rows,
    // and pauses the logger (its file entries wait for the pause).
    function logEngineSpeeds(values) {
        dataLoggerPresenter.paused = true
        dataLoggerPresenter.clearDataLogger()
        dataLoggerPresenter.paused = false
        verify(setup.connectTelemetry())
        tryCompare(telemetryClient, "connected", true)
        verify(setup.sendEngineSpeeds(values))
        setup.disconnectTelemetry()
        dataLoggerPresenter.paused = true
    }

    // The logged rows of Engine Speed, as times and values.
    function loggedRows() {
        const rows = []
        for (let time = dataLoggerPresenter.loggedStartTimeMs; time <= dataLoggerPresenter.loggedEndTimeMs; time += 100)
            rows.push({ time: time, value: dataLoggerPresenter.getValueAtTime(0, 0x01000064, time) })
        return rows
    }

    function init() {
        // The program's first window at its default size, the only one open.
        settingsPresenter.windowCount = 1
        verify(setup.resizeProgramWindow(0, 1400, 1000))
        settingsPresenter.locale = "en"
        dataLoggerPresenter.paused = false
        settingsPresenter.liveDrawerClosed = false
        settingsPresenter.windowType0 = "grid"
        settingsPresenter.trackMapGeoJsonFilePath = ""
        settingsPresenter.gpxFilePath = ""
        if (telemetryClient.connected)
            setup.disconnectTelemetry()
    }

    function test_telemetryStatusShowsVehicleAndRate() {
        const main = createMain()
        const status = find(main, "telemetryStatus")
        compare(status.text, "Telemetry Disconnected")
        // The voice and text clients are not there yet: shown disconnected.
        compare(find(main, "voiceStatus").text, "Voice Disconnected")
        compare(find(main, "chatStatus").text, "Chat Disconnected")

        telemetryClient.username = "car7"
        verify(setup.connectTelemetry())
        tryCompare(telemetryClient, "connected", true)
        // 156 bytes in one half-second window: 2496 bit/s, shown with two decimals.
        verify(setup.receiveAndMeasure(156))
        compare(telemetryClient.dataRateBitPerSecond, 2496)
        compare(status.text, "Telemetry [car7] 2.50 kbit/s")
        setup.disconnectTelemetry()
        tryCompare(status, "text", "Telemetry Disconnected")
    }

    function test_loggerEntriesWaitForThePause() {
        const main = createMain()
        const entries = menuEntries(find(main, "loggerMenu")).filter(item => item.text !== undefined && item.text !== "")
        compare(entries[0].text, "Pause Logging")
        for (let i = 1; i < entries.length; ++i)
            verify(!entries[i].enabled, entries[i].text)

        entries[0].action.trigger()
        verify(dataLoggerPresenter.paused)
        compare(entries[0].text, "Resume Logging")
        for (let i = 1; i < entries.length; ++i)
            verify(entries[i].enabled, entries[i].text)
        compare(entries[1].text, "Set Default Window (ms): 10000")
    }

    function test_languageFollowsTheLocale() {
        const main = createMain()
        settingsPresenter.locale = "en_AU"
        const english = find(main, "language_en")
        const german = find(main, "language_de")
        verify(english.checked)
        verify(!german.checked)

        german.triggered()
        compare(settingsPresenter.locale, "de")
        const checked = menuEntries(find(main, "languageMenu")).filter(item => item.checked)
        compare(checked.length, 1)
        compare(checked[0], german)
        settingsPresenter.locale = "en"
    }

    // Choosing a language retranslates the program's running window at once,
    // the registry follows, and the choice is stored.
    function test_languageSwitchRetranslatesTheRunningWindow() {
        const root = programRoot(0)
        const fileMenu = find(root, "fileMenu")
        const pause = find(root, "pauseAction")
        settingsPresenter.locale = "en"
        compare(fileMenu.title, "File")
        compare(pause.text, "Pause Logging")

        find(root, "language_de").triggered()
        tryVerify(() => fileMenu.title !== "File")
        compare(fileMenu.title, setup.translate("MainMenu", "File"))
        compare(pause.text, setup.translate("MainMenu", "Pause Logging"))
        verify(pause.text !== "Pause Logging")
        compare(setup.registryLanguage(), "de")
        compare(setup.storedSetting("settings/locale"), "de")
        setup.grabProgramWindow(0, "language-de")

        find(root, "language_ja").triggered()
        tryCompare(fileMenu, "title", setup.translate("MainMenu", "File"))
        verify(fileMenu.title !== "File")

        settingsPresenter.locale = "en"
        tryCompare(fileMenu, "title", "File")
        compare(pause.text, "Pause Logging")
    }

    // In every window, after toggles in any window, each drawer takes the
    // shared state, which is stored; the width is read once, when a window's
    // QML is built, so a drag stored from another window moves no open drawer.
    // A closed drawer opens by a click on its bar or on its open button.
    function test_drawerFollowsTheSharedStateInEveryWindow_data() {
        return [
            { tag: "bar", opener: "closedBar" },
            { tag: "open button", opener: "drawerToggle" },
        ]
    }
    function test_drawerFollowsTheSharedStateInEveryWindow(data) {
        settingsPresenter.windowCount = 2
        compare(setup.programWindowCount(), 2)
        const drawers = [find(programRoot(0), "liveDrawer"), find(programRoot(1), "liveDrawer")]
        for (const [window, closed] of [[0, true], [1, false], [1, true], [0, false], [0, true], [0, false]]) {
            mouseClick(find(drawers[window], drawers[window].isClosed ? data.opener : "drawerToggle"))
            compare(settingsPresenter.liveDrawerClosed, closed)
            compare(setup.storedSetting("settings/liveDrawerClosed"), closed)
            for (const drawer of drawers) {
                compare(drawer.isClosed, closed, "window " + drawers.indexOf(drawer) + " after a toggle in " + window)
                // A closed drawer shrinks to its bar.
                tryCompare(drawer, "width", closed ? drawer.closedWidth : 350)
            }
        }
        // A change from elsewhere (an import) reaches every window too.
        settingsPresenter.liveDrawerClosed = true
        for (const drawer of drawers)
            tryCompare(drawer, "width", drawer.closedWidth)
        settingsPresenter.liveDrawerClosed = false

        settingsPresenter.liveDrawerWidth = 450
        settingsPresenter.windowCount = 3
        tryCompare(find(programRoot(2), "liveDrawer"), "width", 450)
        wait(100) // a frame for the open windows' layouts
        for (const drawer of drawers)
            compare(drawer.width, 350)
        settingsPresenter.liveDrawerWidth = 320
    }

    // The Event List's Clear button shows whole in the drawer at the minimum
    // size, where the value panel gives way; a height the user dragged the
    // value panel to comes back where it fits.
    function test_eventListFitsTheDrawer_data() {
        return [
            { tag: "minimum size", width: 960, height: 540, drag: 0 },
            { tag: "default size, split dragged", width: 1400, height: 1000, drag: 150 },
        ]
    }
    function test_eventListFitsTheDrawer(data) {
        const root = programRoot(0)
        const valuePanel = find(root, "liveDataPanel")
        const clear = find(find(root, "liveEventPanel"), "clearButton")
        const wholeInWindow = item => {
            const at = item.mapToItem(root, 0, 0)
            return at.x >= 0 && at.y >= 0 && at.x + item.width <= root.width && at.y + item.height <= root.height
        }
        verify(setup.resizeProgramWindow(0, data.width, data.height))
        waitForItemPolished(valuePanel.parent)
        if (data.drag) {
            // By the handle under the value panel, as the user drags it.
            const before = valuePanel.height
            mouseDrag(valuePanel, valuePanel.width / 2, valuePanel.height + 3, 0, data.drag)
            tryVerify(() => valuePanel.height > before + data.drag / 2, 1000, "dragged to " + valuePanel.height)
            compare(settingsPresenter.liveValuesListHeight, valuePanel.height)
        }
        const dragged = valuePanel.height
        for (const [width, height] of [[960, 540], [data.width, data.height]]) {
            verify(setup.resizeProgramWindow(0, width, height))
            tryVerify(() => wholeInWindow(clear), 1000, width + " x " + height + ": Clear at "
                      + clear.mapToItem(root, 0, 0) + ", " + clear.width + " x " + clear.height)
            verify(valuePanel.height >= 200, "the value panel is " + valuePanel.height + " high")
            setup.grabProgramWindow(0, "drawer-" + width + "x" + height)
        }
        // Back at the size it was dragged at, as the user left it.
        compare(valuePanel.height, dragged)
        settingsPresenter.liveValuesListHeight = 300
    }

    // The pop-ups the menus open lie whole inside the window, their frame and
    // the close button past its right edge, at the minimum size as at the
    // default, where they keep their size; what does not fit the minimum
    // window is reached by scrolling the pop-up.
    function test_menuPopUpsFitTheWindow_data() {
        const rows = []
        const popups = [
            { name: "connectionSettingsPopup", menu: "fileMenu", entry: "Connection Settings", last: "connectButton", size: [600, 250] },
            { name: "voiceSettingsPopup", menu: "fileMenu", entry: "Voice Settings", last: "activityText", size: [600, 520] },
            { name: "textSettingsPopup", menu: "fileMenu", entry: "Text Chat Settings", last: "connectButton", size: [600, 650] },
            { name: "defaultWindowPopup", menu: "loggerMenu", entry: "Set Default Window (ms): ", last: "defaultWindowOk", size: [400, 150] },
        ]
        for (const popup of popups) {
            for (const [width, height] of [[960, 540], [1400, 1000]])
                rows.push(Object.assign({ tag: popup.name + " " + width + " x " + height, width: width, height: height }, popup))
        }
        return rows
    }
    function test_menuPopUpsFitTheWindow(data) {
        const root = programRoot(0)
        verify(setup.resizeProgramWindow(0, data.width, data.height))
        tryCompare(root, "height", data.height)
        const popup = find(root, data.name)
        if (data.menu === "loggerMenu")
            dataLoggerPresenter.paused = true
        const entryText = data.menu === "loggerMenu"
                        ? data.entry + dataLoggerPresenter.defaultRealTimeWindowMs.toFixed(0) : data.entry
        clickMenuEntry(root, data.menu, entryText)
        tryCompare(popup, "opened", true)
        try {
            let last = null
            tryVerify(() => (last = findChild(popup.contentItem, data.last)) !== null, 3000, data.last)
            waitForRendering(popup.contentItem)
            const frame = popup.background.mapToItem(root, 0, 0)
            const inside = (at, item) => at.x >= 0 && at.y >= 0 && at.x + item.width <= root.width
                                         && at.y + item.height <= root.height
            verify(inside(frame, popup.background), data.name + " frame at " + frame + ", "
                   + popup.background.width + " x " + popup.background.height)
            verify(inside(find(popup.background, "popupCloseButton").mapToItem(root, 0, 0),
                          find(popup.background, "popupCloseButton")), "its close button")
            if (data.width === 1400) {
                compare(popup.width, data.size[0])
                compare(popup.height, data.size[1])
            }
            // The user scrolls down over the pop-up to its last control.
            for (let turn = 0; turn < 10; ++turn)
                mouseWheel(popup.contentItem, popup.contentItem.width / 2, popup.contentItem.height / 2, 0, -120)
            const content = popup.contentItem.mapToItem(root, 0, 0)
            const at = last.mapToItem(root, 0, 0)
            verify(at.y >= content.y && at.y + last.height <= content.y + popup.contentItem.height
                   && inside(at, last), data.last + " shown at " + at + " in the pop-up at " + content)
            setup.grabProgramWindow(0, data.name + "-" + data.width + "x" + data.height)
            mouseClick(find(popup.background, "popupCloseButton"))
            tryCompare(popup, "visible", false)
        } finally {
            // A pop-up left open would take the next rows' clicks.
            popup.close()
        }
    }

    // The log dialogs of the Logger menu open in the program's window, and a
    // log saved through them (whole and its visible window) loads back
    // through them.
    function test_logFilesGoThroughTheLoggerDialogs() {
        const root = programRoot(0)
        const engineSpeed = 0x01000064
        verify(setup.connectTelemetry())
        tryCompare(telemetryClient, "connected", true)
        verify(setup.sendEngineSpeeds([1000, 2000, 3000, 4000]))
        setup.disconnectTelemetry()
        clickMenuEntry(root, "loggerMenu", "Pause Logging")
        verify(dataLoggerPresenter.paused)
        // The rows logged (stamped 100 ms apart), and what each file should
        // hold of them: all, and those of the window shown.
        const valueAt = time => dataLoggerPresenter.getValueAtTime(0, engineSpeed, time)
        const rows = []
        for (let time = dataLoggerPresenter.loggedStartTimeMs; time <= dataLoggerPresenter.loggedEndTimeMs; time += 100)
            rows.push({ time: time, value: valueAt(time) })
        compare(rows.length, 4)
        const kept = (from, to) => rows.filter(row => row.time >= from && row.time <= to)
        const files = [
            { name: "whole.dlf", rows: rows },
            { name: "visible.dlf", rows: kept(dataLoggerPresenter.windowStartTimeMs, dataLoggerPresenter.windowEndTimeMs) },
        ]
        verify(files[1].rows.length >= 2, "rows in the window shown")
        const folder = setup.scratchFolder()

        clickMenuEntry(root, "loggerMenu", "Save Log to File")
        chooseFile(shownFileDialog(root, "saveLogDialog"), folder, files[0].name, true)
        verify(setup.fileExists(folder + "/" + files[0].name))
        clickMenuEntry(root, "loggerMenu", "Save Visible Window to File")
        chooseFile(shownFileDialog(root, "saveVisibleLogDialog"), folder, files[1].name, true)
        verify(setup.fileExists(folder + "/" + files[1].name))
        // Opened again, a save dialog saves under the name typed then, not
        // over its last file.
        clickMenuEntry(root, "loggerMenu", "Save Log to File")
        const again = shownFileDialog(root, "saveLogDialog")
        compare(String(again.currentFolder), String(folder))
        chooseFile(again, folder, "again.dlf", true)
        verify(setup.fileExists(folder + "/again.dlf"))

        for (const file of files) {
            clickMenuEntry(root, "loggerMenu", "Clear Logged Data")
            clickMenuEntry(root, "loggerMenu", "Load Log from File")
            const shown = shownFileDialog(root, "loadLogDialog")
            // It starts in the folder the save dialogs left.
            compare(String(shown.currentFolder), String(folder))
            chooseFile(shown, folder, file.name, false)
            compare(dataLoggerPresenter.lastOpenedLogName, file.name)
            compare(dataLoggerPresenter.loggedStartTimeMs, file.rows[0].time, file.name)
            compare(dataLoggerPresenter.loggedEndTimeMs, file.rows[file.rows.length - 1].time, file.name)
            compare(file.rows.map(row => valueAt(row.time)), file.rows.map(row => row.value), file.name)
        }
        verify(!find(root, "fileErrorPopup").visible)
        setup.grabProgramWindow(0, "log-loaded")
    }

    // A name typed into a save dialog is saved by one click on the accept
    // button, as by Return, both in the folder the dialog opened on and in one
    // the user moved to; the file saved loads back.
    function test_saveDialogSavesTheTypedName_data() {
        return [
            { tag: "click, start folder", file: "click-start.dlf", moved: false, byReturn: false },
            { tag: "click, folder moved to", file: "click-moved.dlf", moved: true, byReturn: false },
            { tag: "Return, start folder", file: "return-start.dlf", moved: false, byReturn: true },
            { tag: "Return, folder moved to", file: "return-moved.dlf", moved: true, byReturn: true },
            // Characters a URL would take as its own: the file keeps the name.
            { tag: "hash", file: "a#b.dlf", moved: false, byReturn: false },
            { tag: "question mark", file: "a?b.dlf", moved: true, byReturn: false },
            { tag: "percent", file: "a%23b.dlf", moved: false, byReturn: true },
            { tag: "spaces", file: "run 2 final.dlf", moved: true, byReturn: false },
        ]
    }
    function test_saveDialogSavesTheTypedName(data) {
        const root = programRoot(0)
        // A folder of each row's own, so that it holds only the file saved.
        const start = setup.scratchFolder("saving/" + data.file.replace(/[^a-z0-9]/g, "-"))
        const folder = data.moved ? setup.scratchFolder("saving/" + data.file.replace(/[^a-z0-9]/g, "-") + "/run2") : start
        logEngineSpeeds([1000, 2000, 3000])
        const rows = loggedRows()
        compare(rows.length, 3)
        // Where the user left the dialogs last time.
        find(root, "saveLogDialog").currentFolder = start

        clickMenuEntry(root, "loggerMenu", "Save Log to File")
        const shown = shownFileDialog(root, "saveLogDialog")
        compare(String(shown.currentFolder), String(start))
        chooseFile(shown, folder, data.file, true, data.byReturn)
        const saved = folder + "/" + encodeURIComponent(data.file)
        verify(setup.fileExists(saved), saved)
        compare(setup.fileNamesIn(folder), [data.file])

        dataLoggerPresenter.clearDataLogger()
        verify(dataLoggerPresenter.loadFromFile(saved))
        compare(loggedRows(), rows)
        verify(!find(root, "fileErrorPopup").visible)
    }

    // A save dialog's accept button says that it saves, a load dialog's that
    // it opens, in the user's language.
    function test_fileDialogsNameTheirAction_data() {
        return [
            { tag: "English", locale: "en", save: "Save", open: "Open" },
            { tag: "German", locale: "de", save: "Speichern", open: "Öffnen" },
        ]
    }
    function test_fileDialogsNameTheirAction(data) {
        const root = programRoot(0)
        settingsPresenter.locale = data.locale
        // The user's next click comes after the events the switch posted
        // (Qt's own buttons take the new language from them).
        wait(50)
        dataLoggerPresenter.paused = true
        const dialogs = [
            ["loggerMenu", "Save Log to File", "saveLogDialog", data.save],
            ["loggerMenu", "Save Visible Window to File", "saveVisibleLogDialog", data.save],
            ["loggerMenu", "Load Log from File", "loadLogDialog", data.open],
            ["viewMenu", "Set Track File", "trackFileDialog", data.open],
            ["viewMenu", "Set GPX File", "gpxFileDialog", data.open],
        ]
        for (const [menu, entry, dialog, accept] of dialogs) {
            clickMenuEntry(root, menu, setup.translate("MainMenu", entry))
            const shown = shownFileDialog(root, dialog)
            compare(acceptButton(shown).text, accept, dialog)
            setup.grabProgramWindow(0, dialog + "-" + data.locale)
            mouseClick(cancelButton(shown))
            tryCompare(shown, "visible", false)
        }
        settingsPresenter.locale = "en"
    }

    // The track map's dialogs of the View menu open in the program's window;
    // the chosen file replaces the other kind and the track page shows it.
    function test_trackFilesGoThroughTheViewDialogs_data() {
        return [
            { tag: "GeoJSON", entry: "Set Track File", dialog: "trackFileDialog", file: "track.geojson",
              setting: "trackMapGeoJsonFilePath", other: "gpxFilePath", otherFile: "markers.gpx" },
            { tag: "GPX", entry: "Set GPX File", dialog: "gpxFileDialog", file: "markers.gpx",
              setting: "gpxFilePath", other: "trackMapGeoJsonFilePath", otherFile: "track.geojson" },
        ]
    }
    function test_trackFilesGoThroughTheViewDialogs(data) {
        const root = programRoot(0)
        settingsPresenter.windowType0 = "track"
        settingsPresenter[data.other] = String(setup.fixture("trackview/" + data.otherFile))
        clickMenuEntry(root, "viewMenu", data.entry)
        chooseFile(shownFileDialog(root, data.dialog), setup.fixture("trackview"), data.file, false)
        compare(settingsPresenter[data.setting], String(setup.fixture("trackview/" + data.file)))
        compare(settingsPresenter[data.other], "")
        // The page's map bounds (not its var properties) come from the file.
        const track = find(root, "pageLoader").item.item
        tryVerify(() => track.minLon < track.maxLon && track.minLat < track.maxLat, 3000, "the map of " + data.file)
        setup.grabProgramWindow(0, "track-" + data.tag)
    }

    // The map bounds the window's track page shows, once it shows a map.
    function shownTrackBounds(root) {
        let track = null
        tryVerify(() => (track = find(root, "pageLoader").item.item) !== null && track.minLon < track.maxLon,
                  3000, "a track map shown")
        return [track.minLon, track.maxLon, track.minLat, track.maxLat]
    }

    // A file of either kind chosen after the other kind's map, which cannot be
    // read: the map shown before comes back with its setting, the unreadable
    // path is not kept, and a page made anew (as after a restart) shows the
    // same map. A GeoJSON title never stays over a GPX map.
    function test_unreadableTrackFileKeepsTheMapShown_data() {
        return [
            { tag: "GeoJSON over a GPX map", shown: "gpxFilePath", shownFile: "markers.gpx",
              entry: "Set Track File", dialog: "trackFileDialog", file: "malformed.geojson",
              chosen: "trackMapGeoJsonFilePath", warning: /^Failed to read GeoJSON file/ },
            { tag: "GPX over a GeoJSON map", shown: "trackMapGeoJsonFilePath", shownFile: "track.geojson",
              entry: "Set GPX File", dialog: "gpxFileDialog", file: "malformed.gpx",
              chosen: "gpxFilePath", warning: /^Failed to load GPX file/ },
        ]
    }
    function test_unreadableTrackFileKeepsTheMapShown(data) {
        const root = programRoot(0)
        settingsPresenter.windowType0 = "track"
        const shownUrl = String(setup.fixture("trackview/" + data.shownFile))
        settingsPresenter[data.shown] = shownUrl
        const before = shownTrackBounds(root)
        const title = find(root, "pageLoader").item.item.trackName

        ignoreWarning(data.warning)
        clickMenuEntry(root, "viewMenu", data.entry)
        chooseFile(shownFileDialog(root, data.dialog), setup.fixture("trackview"), data.file, false)
        tryCompare(settingsPresenter, data.shown, shownUrl)
        compare(settingsPresenter[data.chosen], "")
        tryVerify(() => String(shownTrackBounds(root)) === String(before), 3000, "the map shown before")
        compare(find(root, "pageLoader").item.item.trackName, title)
        setup.grabProgramWindow(0, "track-kept-" + data.shown)

        settingsPresenter.windowType0 = "grid"
        settingsPresenter.windowType0 = "track"
        tryVerify(() => String(shownTrackBounds(root)) === String(before), 3000, "the map after a restart")
    }

    // Set Track File, then Set GPX File: the GPX map is drawn without the
    // GeoJSON file's name over it.
    function test_gpxMapChosenAfterATrackHasNoTitle() {
        const root = programRoot(0)
        settingsPresenter.windowType0 = "track"
        clickMenuEntry(root, "viewMenu", "Set Track File")
        chooseFile(shownFileDialog(root, "trackFileDialog"), setup.fixture("trackview"), "track.geojson", false)
        shownTrackBounds(root)
        tryCompare(find(root, "pageLoader").item.item, "trackName", "Test Ring")
        clickMenuEntry(root, "viewMenu", "Set GPX File")
        chooseFile(shownFileDialog(root, "gpxFileDialog"), setup.fixture("trackview"), "markers.gpx", false)
        const track = find(root, "pageLoader").item.item
        tryVerify(() => track.maxLat < 50.01, 3000, "the GPX map")
        compare(track.trackName, "")
        setup.grabProgramWindow(0, "track-gpx-after-geojson")
        verify(setup.resizeProgramWindow(0, 960, 540))
        tryVerify(() => track.width < 900 && track.trackName === "")
        setup.grabProgramWindow(0, "track-gpx-after-geojson-minimum")
    }

    // The chat window opens 400 x 500, 420 pixels left of the window's right
    // edge and 80 from its top, shorter in a window too low for it; it stays
    // inside the window when that is made smaller and cannot be dragged out.
    function test_chatWindowStaysInsideTheWindow_data() {
        return [
            { tag: "default size", width: 1400, height: 1000, chat: Qt.rect(980, 80, 400, 500) },
            { tag: "minimum size", width: 960, height: 540, chat: Qt.rect(540, 80, 400, 460) },
        ]
    }
    function test_chatWindowStaysInsideTheWindow(data) {
        // A window of its own, new for each size.
        settingsPresenter.windowCount = 2
        const root = programRoot(1)
        verify(setup.resizeProgramWindow(1, data.width, data.height))
        compare(root.width, data.width)
        compare(root.height, data.height)
        const chat = find(root, "chatLoader").item
        verify(chat)
        const inWindow = () => {
            const at = chat.mapToItem(root, 0, 0)
            return Qt.rect(at.x, at.y, chat.width, chat.height)
        }
        const inside = () => {
            const r = inWindow()
            return r.x >= 0 && r.y >= 0 && r.x + r.width <= root.width && r.y + r.height <= root.height
        }
        clickMenuEntry(root, "viewMenu", "Show Chat Console")
        tryCompare(chat, "opacity", 1)
        compare(inWindow(), data.chat)
        setup.grabProgramWindow(1, "chat-" + data.tag.replace(" ", "-"))

        // Made as small as it gets after the chat opened.
        verify(setup.resizeProgramWindow(1, 960, 540))
        verify(inside(), "inside the minimum window: " + inWindow())
        verify(setup.resizeProgramWindow(1, data.width, data.height))

        // Dragged by its title bar far past each corner: its title bar stays
        // in the window.
        const titleBar = find(chat, "titleBar")
        for (const [dx, dy] of [[-2000, -2000], [2000, 2000], [-2000, 2000], [2000, -2000]]) {
            mouseDrag(titleBar, 100, 20, dx, dy)
            verify(inside(), "dragged by " + dx + ", " + dy + ": " + inWindow())
        }
        // Dragged to the top-left corner, folded or not, it stops under the
        // menu row (the 26-pixel title bar and the 30-pixel menu row), whose
        // menus stay in sight.
        const menuBottom = 56
        mouseDrag(titleBar, 100, 20, -2000, -2000)
        compare(inWindow(), Qt.rect(0, menuBottom, chat.width, chat.height))
        setup.grabProgramWindow(1, "chat-dragged-" + data.tag.replace(" ", "-"))
        mouseClick(find(chat, "foldButton"))
        compare(chat.height, 40)
        mouseDrag(titleBar, 100, 20, 300, 300)
        mouseDrag(titleBar, 100, 20, -2000, -2000)
        compare(inWindow(), Qt.rect(0, menuBottom, chat.width, 40))
        setup.grabProgramWindow(1, "chat-dragged-folded-" + data.tag.replace(" ", "-"))
        mouseClick(find(chat, "foldButton"))
        verify(inside(), "unfolded: " + inWindow())
        // Closed and reopened where it was left.
        mouseClick(find(chat, "closeButton"))
        tryCompare(chat, "visible", false)
        mouseClick(find(root, "chatButton"))
        tryCompare(chat, "opacity", 1)
        compare(inWindow(), Qt.rect(0, menuBottom, chat.width, chat.height))
    }

    // A window count that arrives while windows are being built (a click in
    // an open window's menu, an import) is the one that holds: the windows
    // end at the stored count with the indexes 0 to n-1, nothing built twice.
    function test_windowCountChangeWhileWindowsAreBuilt_data() {
        return [
            { tag: "fewer", wanted: 4, meanwhile: 2 },
            { tag: "more", wanted: 2, meanwhile: 3 },
            { tag: "back to one", wanted: 3, meanwhile: 1 },
        ]
    }
    function test_windowCountChangeWhileWindowsAreBuilt(data) {
        setup.queueWindowCount(data.meanwhile)
        settingsPresenter.windowCount = data.wanted
        wait(0)
        compare(settingsPresenter.windowCount, data.meanwhile)
        compare(setup.programWindowCount(), data.meanwhile)
        for (let i = 0; i < data.meanwhile; ++i)
            compare(setup.programWindowIndex(i), i)
    }

    // At the default size every state of the tool bar shows whole, in every
    // language (German the longest).
    function test_toolBarStatesShowWhole_data() {
        return ["en", "de", "es", "fr", "it", "ja", "ko", "pt", "ru", "zh"].map(code => ({ tag: code }))
    }
    function test_toolBarStatesShowWhole(data) {
        const root = programRoot(0)
        settingsPresenter.locale = data.tag
        telemetryClient.username = "car7"
        verify(setup.connectTelemetry())
        tryCompare(telemetryClient, "connected", true)
        for (const connected of [true, false]) {
            // Once the bar has laid out the new texts.
            for (const name of ["telemetryStatus", "voiceStatus", "chatStatus"]) {
                const status = find(root, name)
                tryVerify(() => !status.truncated && status.width >= status.implicitWidth, 1000,
                          data.tag + " " + name + ": " + status.text)
            }
            setup.grabProgramWindow(0, "toolbar-" + data.tag + (connected ? "-connected" : ""))
            setup.disconnectTelemetry()
            tryCompare(telemetryClient, "connected", false)
        }
    }

    function test_pageTypeChoosesThePage() {
        const main = createMain()
        const loader = find(main, "pageLoader")
        settingsPresenter.windowType0 = "nothing known"
        compare(loader.item, null)
        settingsPresenter.windowType0 = "plot+plot"
        verify(loader.item)
        find(main, "type_plot+plot")
        verify(find(main, "type_plot+plot").checked)
        find(main, "type_grid").triggered()
        compare(find(main, "type_grid").checked, true)
        compare(settingsPresenter.windowType0, "grid")
    }

    function test_failedLogLoadIsShown() {
        const popup = find(programRoot(0), "fileErrorPopup")
        verify(!popup.visible)
        verify(!dataLoggerPresenter.loadFromFile("file:///nonexistent/folder/log.dlf"))
        tryCompare(popup, "visible", true)
        verify(popup.message.length > 0)
        popup.close()
    }

    function test_registeredTypes() {
        compare(ConfigurationCommand.Edit, 3)
        compare(ConfigurationPresenter.Client, 3)
        compare(ChannelProperty.NameWithUnits, 2)
        let error = ""
        try {
            Qt.createQmlObject("import Corvak 1.0; ConfigurationPresenter {}", testCase)
        } catch (e) {
            error = e.qmlErrors[0].message
        }
        compare(error, "Can not create this class")
        const color = Qt.createQmlObject("import Corvak 1.0; ColorValue {}", testCase)
        verify(!color.value.valid)
        color.destroy()
    }
}
