import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Dialogs
import QtQuick.Layouts
import Corvak 1.0
import Corvak.UIComponents

// The window's menu bar: services, logger and its files, language, window
// count, this window's page type and the track map's files.
CvMenuBar {
    id: menuBar

    // From the root file: the chat window (null until loaded) and this
    // window's page type, which the root file also stores.
    property var chatOverlay: null
    property string windowType
    signal windowTypeChosen(string type)

    readonly property bool telemetryConnected: telemetryClient.connected
    readonly property bool voiceConnected: voiceClient ? voiceClient.connected : false
    readonly property bool chatConnected: textClient ? textClient.connected : false
    readonly property bool loggerPaused: dataLoggerPresenter.paused

    readonly property var languages: [
        { label: "English", code: "en" },
        { label: "日本語 (Japanese)", code: "ja" },
        { label: "Español (Spanish)", code: "es" },
        { label: "中文 (Mandarin)", code: "zh" },
        { label: "Français (French)", code: "fr" },
        { label: "Deutsch (German)", code: "de" },
        { label: "(Português) Portuguese", code: "pt" },
        { label: "Italiano (Italian)", code: "it" },
        { label: "Russian (Русский)", code: "ru" },
        { label: "Korean (한국어)", code: "ko" }
    ]
    readonly property var pageTypes: [
        { label: qsTr("Grid"), type: "grid" },
        { label: qsTr("Plots"), type: "plots" },
        { label: qsTr("Track"), type: "track" },
        { label: qsTr("Track + Grid"), type: "track+grid" },
        { label: qsTr("Plot + Grid"), type: "plot+grid" },
        { label: qsTr("Plot + Plot"), type: "plot+plot" }
    ]

    function showChat() {
        if (chatOverlay)
            chatOverlay.showChat = true
    }

    CvMenu {
        id: fileMenu
        objectName: "fileMenu"
        title: qsTr("File")

        Action {
            text: qsTr("Connect")
            icon.name: FontIcons.contactless
            enabled: !menuBar.telemetryConnected
            onTriggered: telemetryClient.loginAndConnect()
        }
        Action {
            text: qsTr("Disconnect")
            icon.name: FontIcons.contactless_off
            enabled: menuBar.telemetryConnected
            onTriggered: telemetryClient.disconnect()
        }
        CvMenuSeparator {}
        Action {
            text: qsTr("Connect Voice")
            icon.name: FontIcons.mic
            enabled: voiceClient !== null && !menuBar.voiceConnected
            onTriggered: voiceClient.connectToServer()
        }
        Action {
            text: qsTr("Disconnect Voice")
            icon.name: FontIcons.mic_off
            enabled: menuBar.voiceConnected
            onTriggered: voiceClient.disconnectFromServer()
        }
        CvMenuSeparator {}
        Action {
            text: qsTr("Connect Text Chat")
            icon.name: FontIcons.chat
            enabled: textClient !== null && !menuBar.chatConnected
            onTriggered: textClient.connectToServer()
        }
        Action {
            text: qsTr("Disconnect Text Chat")
            icon.name: FontIcons.comments_disabled
            enabled: menuBar.chatConnected
            onTriggered: textClient.disconnectFromServer()
        }
        CvMenuSeparator {}
        Action {
            text: qsTr("Connection Settings")
            icon.name: FontIcons.settings
            onTriggered: connectionSettingsPopup.open()
        }
        Action {
            text: qsTr("Voice Settings")
            icon.name: FontIcons.mic
            onTriggered: voiceSettingsPopup.open()
        }
        Action {
            text: qsTr("Text Chat Settings")
            icon.name: FontIcons.chat
            onTriggered: textSettingsPopup.open()
        }
        CvMenuSeparator {}
        CvMenu {
            id: languageMenu
            objectName: "languageMenu"
            title: qsTr("Language")

            Instantiator {
                model: menuBar.languages
                delegate: CvMenuItem {
                    required property var modelData
                    objectName: "language_" + modelData.code
                    text: modelData.label
                    checkable: true
                    checked: settingsPresenter.locale.indexOf(modelData.code) >= 0
                    onTriggered: {
                        settingsPresenter.locale = modelData.code
                        checked = Qt.binding(() => settingsPresenter.locale.indexOf(modelData.code) >= 0)
                    }
                }
                onObjectAdded: (index, object) => languageMenu.insertItem(index, object)
                onObjectRemoved: (index, object) => languageMenu.removeItem(object)
            }
        }
        CvMenuSeparator {}
        Action {
            text: qsTr("Exit")
            icon.name: FontIcons.close
            onTriggered: Qt.quit()
        }
    }

    CvMenu {
        id: loggerMenu
        objectName: "loggerMenu"
        title: qsTr("Logger")

        Action {
            objectName: "pauseAction"
            text: menuBar.loggerPaused ? qsTr("Resume Logging") : qsTr("Pause Logging")
            icon.name: menuBar.loggerPaused ? FontIcons.resume : FontIcons.pause
            onTriggered: dataLoggerPresenter.paused = !dataLoggerPresenter.paused
        }
        CvMenuSeparator {}
        Action {
            text: qsTr("Set Default Window (ms): ") + dataLoggerPresenter.defaultRealTimeWindowMs.toFixed(0)
            enabled: menuBar.loggerPaused
            onTriggered: defaultWindowPopup.open()
        }
        Action {
            text: qsTr("Clear Logged Data")
            icon.name: FontIcons.delete_outline
            enabled: menuBar.loggerPaused
            onTriggered: dataLoggerPresenter.clearDataLogger()
        }
        CvMenuSeparator {}
        Action {
            text: qsTr("Save Log to File")
            icon.name: FontIcons.save
            enabled: menuBar.loggerPaused
            onTriggered: menuBar.openSaveDialog(saveDialog)
        }
        Action {
            text: qsTr("Save Visible Window to File")
            icon.name: FontIcons.book_ribbon
            enabled: menuBar.loggerPaused
            onTriggered: menuBar.openSaveDialog(saveVisibleDialog)
        }
        Action {
            text: qsTr("Load Log from File")
            icon.name: FontIcons.folder_open
            enabled: menuBar.loggerPaused
            onTriggered: loadDialog.open()
        }
    }

    CvMenu {
        id: viewMenu
        objectName: "viewMenu"
        title: qsTr("View")

        Action {
            text: qsTr("Show Chat Console")
            icon.name: FontIcons.chat_add_on
            onTriggered: menuBar.showChat()
        }
        CvMenuSeparator {}
        CvMenu {
            id: windowCountMenu
            objectName: "windowCountMenu"
            title: qsTr("Window Count")

            Instantiator {
                model: 4
                delegate: CvMenuItem {
                    required property int index
                    readonly property int count: index + 1
                    objectName: "windowCount_" + count
                    text: String(count)
                    checkable: true
                    checked: settingsPresenter.windowCount === count
                    onTriggered: {
                        settingsPresenter.windowCount = count
                        checked = Qt.binding(() => settingsPresenter.windowCount === count)
                    }
                }
                onObjectAdded: (index, object) => windowCountMenu.insertItem(index, object)
                onObjectRemoved: (index, object) => windowCountMenu.removeItem(object)
            }
        }
        CvMenu {
            id: typeMenu
            objectName: "typeMenu"
            title: qsTr("Type")

            Instantiator {
                model: menuBar.pageTypes
                delegate: CvMenuItem {
                    required property var modelData
                    objectName: "type_" + modelData.type
                    text: modelData.label
                    checkable: true
                    checked: menuBar.windowType === modelData.type
                    onTriggered: {
                        menuBar.windowTypeChosen(modelData.type)
                        checked = Qt.binding(() => menuBar.windowType === modelData.type)
                    }
                }
                onObjectAdded: (index, object) => typeMenu.insertItem(index, object)
                onObjectRemoved: (index, object) => typeMenu.removeItem(object)
            }
        }
        Action {
            text: qsTr("Set Track File")
            icon.name: FontIcons.laps
            onTriggered: trackDialog.open()
        }
        Action {
            text: qsTr("Set GPX File")
            icon.name: FontIcons.route
            onTriggered: gpxDialog.open()
        }
        Action {
            text: qsTr("Connect Waypoints")
            icon.name: FontIcons.route
            checkable: true
            checked: settingsPresenter.connectGpxWaypoints
            onTriggered: {
                settingsPresenter.connectGpxWaypoints = checked
                checked = Qt.binding(() => settingsPresenter.connectGpxWaypoints)
            }
        }
    }

    // Every file dialog opens in this menu bar's window (parentWindow): one
    // declared in a view's root file would otherwise look for its window
    // before the view has put the root item into it, and show nowhere.
    //
    // Log files: the three dialogs share one folder, kept under "logpath".
    readonly property var logNameFilters: ["Data Log File (*.dlf)", "*.*"]
    function storedLogFolder() {
        const folder = settingsPresenter.read("logpath")
        return folder ? folder : ""
    }
    function rememberLogFolder(folder) {
        if (String(folder) !== "")
            settingsPresenter.write("logpath", String(folder))
    }
    // A save dialog opens on its folder with no file chosen, so that the name
    // the user types is the one saved: Qt's own dialog would keep the file of
    // its last save and save over that unless Return took the new name first.
    // (currentFile reaches the shown dialog, selectedFile does not.)
    function openSaveDialog(dialog) {
        const folder = String(dialog.currentFolder)
        if (folder !== "")
            dialog.currentFile = folder.endsWith("/") ? folder : folder + "/"
        dialog.open()
    }
    // A save dialog's folder is stored and is where the load dialog starts.
    function saveFolderChanged(dialog) {
        rememberLogFolder(dialog.currentFolder)
        loadDialog.currentFolder = dialog.currentFolder
    }

    CvFileDialog {
        id: saveDialog
        objectName: "saveLogDialog"
        parentWindow: menuBar.Window.window
        title: qsTr("Save log to file")
        fileMode: FileDialog.SaveFile
        nameFilters: menuBar.logNameFilters
        Component.onCompleted: if (menuBar.storedLogFolder()) currentFolder = menuBar.storedLogFolder()
        onCurrentFolderChanged: menuBar.saveFolderChanged(saveDialog)
        onAccepted: dataLoggerPresenter.saveToFile(chosenFile)
    }
    CvFileDialog {
        id: saveVisibleDialog
        objectName: "saveVisibleLogDialog"
        parentWindow: menuBar.Window.window
        title: qsTr("Save visible window to file")
        fileMode: FileDialog.SaveFile
        nameFilters: menuBar.logNameFilters
        Component.onCompleted: if (menuBar.storedLogFolder()) currentFolder = menuBar.storedLogFolder()
        onCurrentFolderChanged: menuBar.saveFolderChanged(saveVisibleDialog)
        onAccepted: dataLoggerPresenter.saveVisibleWindowToFile(chosenFile)
    }
    FileDialog {
        id: loadDialog
        objectName: "loadLogDialog"
        parentWindow: menuBar.Window.window
        title: qsTr("Load log from file")
        fileMode: FileDialog.OpenFile
        nameFilters: menuBar.logNameFilters
        selectedNameFilter.index: 0
        Component.onCompleted: if (menuBar.storedLogFolder()) currentFolder = menuBar.storedLogFolder()
        onCurrentFolderChanged: menuBar.rememberLogFolder(currentFolder)
        onAccepted: dataLoggerPresenter.loadFromFile(selectedFile)
    }

    // Track map files: a GeoJSON track or a GPX file, never both.
    FileDialog {
        id: trackDialog
        objectName: "trackFileDialog"
        parentWindow: menuBar.Window.window
        title: qsTr("Choose a track map GeoJSON file")
        fileMode: FileDialog.OpenFile
        nameFilters: ["GeoJSON files (*.geojson)", qsTr("All files (*)")]
        selectedNameFilter.index: 0
        currentFolder: {
            const path = String(settingsPresenter.trackMapGeoJsonFilePath)
            return path ? path.substring(0, path.lastIndexOf("/")) : ""
        }
        onAccepted: {
            console.log("Track file selected:", selectedFile)
            const before = menuBar.trackFileSettings()
            settingsPresenter.gpxFilePath = ""
            settingsPresenter.trackMapGeoJsonFilePath = String(selectedFile)
            console.log("Set trackMapGeoJsonFilePath to:", settingsPresenter.trackMapGeoJsonFilePath)
            const chosen = settingsPresenter.trackMapGeoJsonFilePath
            trackFileCheck.readGeoJson(chosen, map => {
                if (!map)
                    menuBar.restoreTrackFileSettings(before, chosen)
            })
        }
    }
    FileDialog {
        id: gpxDialog
        objectName: "gpxFileDialog"
        parentWindow: menuBar.Window.window
        title: qsTr("Choose a GPX file")
        fileMode: FileDialog.OpenFile
        nameFilters: ["GPX files (*.gpx)", qsTr("All files (*)")]
        selectedNameFilter.index: 0
        onAccepted: {
            console.log("GPX file selected:", selectedFile)
            // Read at once (the reader logs why not): a file that cannot be read
            // changes neither setting.
            if (trackFileCheck.readGpx(String(selectedFile)).length === 0)
                return
            settingsPresenter.trackMapGeoJsonFilePath = ""
            settingsPresenter.gpxFilePath = String(selectedFile)
            console.log("Set gpxFilePath to:", settingsPresenter.gpxFilePath)
        }
    }
    // A GeoJSON track replaces the GPX map at once and is read meanwhile; one
    // that turns out unreadable gives both settings back, so that the map shown
    // before stays, after a restart too (the track page logs why it could not
    // read it).
    TrackMapReader {
        id: trackFileCheck
    }
    function trackFileSettings() {
        return {trackMapGeoJsonFilePath: settingsPresenter.trackMapGeoJsonFilePath,
                gpxFilePath: settingsPresenter.gpxFilePath}
    }
    function restoreTrackFileSettings(before, chosen) {
        if (settingsPresenter.trackMapGeoJsonFilePath !== chosen)
            return // chosen again since
        // The GeoJSON path first: it ends the page's read of the unreadable file
        // before a GPX map comes back.
        settingsPresenter.trackMapGeoJsonFilePath = before.trackMapGeoJsonFilePath
        settingsPresenter.gpxFilePath = before.gpxFilePath
    }

    // Settings pop-ups: modal, closed by Escape or their close button only.
    SettingsPopup {
        id: connectionSettingsPopup
        objectName: "connectionSettingsPopup"
        fullHeight: 250
        viewUrl: "qrc:/qml/views/SettingsView.qml"
    }
    SettingsPopup {
        id: voiceSettingsPopup
        objectName: "voiceSettingsPopup"
        fullHeight: 520
        viewUrl: "qrc:/qml/views/VoiceSettingsView.qml"
    }
    SettingsPopup {
        id: textSettingsPopup
        objectName: "textSettingsPopup"
        fullHeight: 650
        viewUrl: "qrc:/qml/views/TextSettingsView.qml"
    }

    // Smaller in a smaller window, centred with its frame and close button
    // (past its right edge) inside; the settings then scroll.
    component SettingsPopup: CvPopup {
        id: settingsPopup
        property url viewUrl
        property int fullWidth: 600
        property int fullHeight
        width: Math.min(fullWidth, parent ? parent.width - 100 : fullWidth)
        height: Math.min(fullHeight, parent ? parent.height - 20 : fullHeight)
        closePolicy: Popup.CloseOnEscape
        deferredContentItem: Component {
            Flickable {
                id: flickable
                clip: true
                focus: true
                contentWidth: width
                contentHeight: Math.max(height, view.item ? view.item.implicitHeight : 0)
                boundsBehavior: Flickable.StopAtBounds
                ScrollBar.vertical: ScrollBar {}
                Loader {
                    id: view
                    width: flickable.width
                    height: flickable.contentHeight
                    focus: true
                    source: settingsPopup.viewUrl
                }
            }
        }
    }

    // The default window length; closes also on a press outside it.
    CvPopup {
        id: defaultWindowPopup
        objectName: "defaultWindowPopup"
        width: 400
        height: 150
        closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside

        deferredContentItem: Component {
            ColumnLayout {
                objectName: "defaultWindowContent"

                function accept() {
                    const value = parseFloat(durationInput.text)
                    // A text that is no positive number would leave the plots no window.
                    if (!isFinite(value) || value <= 0)
                        return
                    dataLoggerPresenter.defaultRealTimeWindowMs = value
                    defaultWindowPopup.close()
                }

                CvText {
                    Layout.leftMargin: 2 * Style.dimensionPadding
                    text: qsTr("Set Default Window (ms)")
                    font.bold: true
                }
                CvTextInput {
                    id: durationInput
                    objectName: "durationInput"
                    Layout.fillWidth: true
                    Layout.margins: 2 * Style.dimensionPadding
                    label: qsTr("Window Duration (ms)")
                    text: dataLoggerPresenter.defaultRealTimeWindowMs.toFixed(0)
                    externalError: !(parseFloat(text) > 0)
                    focus: true
                    onAccepted: parent.accept()
                }
                RowLayout {
                    Layout.alignment: Qt.AlignRight
                    Layout.rightMargin: 2 * Style.dimensionPadding
                    CvButton {
                        objectName: "defaultWindowOk"
                        text: qsTr("OK")
                        onClicked: parent.parent.accept()
                    }
                    CvButton {
                        text: qsTr("Cancel")
                        onClicked: defaultWindowPopup.close()
                    }
                }
            }
        }
    }
}
