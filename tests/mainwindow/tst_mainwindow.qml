import QtQuick
import QtQuick.Controls.Basic
import QtTest
import Corvak 1.0

// The root file and its menus over the program's real objects. Window-level
// behaviour (sizes, dialogs, several windows) is tested in the program's own
// windows (setup.programWindowRoot and the other program-window helpers); the
// Loader below serves the rest.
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

    function init() {
        // The program's first window at its default size, the only one open.
        settingsPresenter.windowCount = 1
        verify(setup.resizeProgramWindow(0, 1400, 1000))
        settingsPresenter.locale = "en"
        dataLoggerPresenter.paused = false
        settingsPresenter.liveDrawerClosed = false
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

    function test_drawerStateIsSharedAndStored() {
        const first = createMain()
        const second = createMain()
        const firstDrawer = find(first, "liveDrawer")
        const secondDrawer = find(second, "liveDrawer")
        verify(!secondDrawer.isClosed)

        firstDrawer.toggleDrawer()
        verify(firstDrawer.isClosed)
        verify(secondDrawer.isClosed)
        compare(setup.storedSetting("settings/liveDrawerClosed"), true)
        // A closed drawer shrinks to its bar.
        compare(secondDrawer.currentMaximumWidth, secondDrawer.closedWidth)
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
