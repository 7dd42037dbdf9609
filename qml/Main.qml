import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Corvak 1.0
import Corvak.UIComponents

// The root of every window: the drawn title bar, the menu and tool bar row,
// the page of this window's type beside the Live Data drawer, and the chat
// window over everything.
Rectangle {
    id: root

    // The chat window once loaded; null before.
    property var chatOverlay: chatLoader.item

    // Windows 0 to 3 keep their page type as settings of their own; the ones
    // above keep it as a custom value, "plots" until one is chosen.
    readonly property int typedWindowCount: 4
    readonly property string windowType: windowIndex < typedWindowCount
                                         ? settingsPresenter["windowType" + windowIndex]
                                         : (settingsPresenter.custom["windowType" + windowIndex] || "plots")
    function setWindowType(type) {
        if (windowIndex < typedWindowCount)
            settingsPresenter["windowType" + windowIndex] = type
        else
            settingsPresenter.write("windowType" + windowIndex, type)
    }

    readonly property bool windowMaximised: quickView.visibility === Window.Maximized

    color: Style.colorAppBackground
    focus: true

    // A pop-up that closes leaves the focus on the window's content item: the
    // page takes it back, down to the view that held it before (whose Ctrl+R
    // follows its focus).
    Connections {
        target: quickView
        function onActiveFocusItemChanged() {
            if (quickView.activeFocusItem === quickView.contentItem)
                pageLoader.forceActiveFocus()
        }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        CvTitleBar {
            id: titleBar
            Layout.fillWidth: true
            Layout.preferredHeight: 26
            Layout.topMargin: root.windowMaximised ? quickView.maximizedTopMargin : 0
            title: Qt.application.organization + " " + Qt.application.name + qsTr(" - ") + Qt.application.version
            icon: "qrc:/assets/velmoran-icon.png"
        }

        RowLayout {
            id: menuRow
            Layout.fillWidth: true
            Layout.maximumHeight: 30
            Layout.preferredHeight: 30
            spacing: 0

            MainMenu {
                id: mainMenu
                objectName: "mainMenu"
                chatOverlay: root.chatOverlay
                windowType: root.windowType
                onWindowTypeChosen: type => root.setWindowType(type)
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.preferredWidth: 1
            }

            MainToolBar {
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.preferredWidth: 1
            }
        }

        CvSplitView {
            id: mainSplit
            Layout.fillWidth: true
            Layout.fillHeight: true
            orientation: Qt.Horizontal

            Rectangle {
                SplitView.fillWidth: true
                color: Style.colorBackground
                clip: true

                Loader {
                    id: pageLoader
                    objectName: "pageLoader"
                    anchors.fill: parent
                    sourceComponent: pageFor(root.windowType)
                }
            }

            CvDrawer {
                id: drawer
                objectName: "liveDrawer"
                title: qsTr("Live Data")
                pullFromLeft: false
                minimumContentWidth: 350
                maxmimumContentWidth: 500
                SplitView.minimumWidth: currentMinimumWidth
                SplitView.maximumWidth: currentMaximumWidth
                // Read once: a drag in another window stores its width, and
                // this drawer keeps its own.
                Component.onCompleted: SplitView.preferredWidth = settingsPresenter.liveDrawerWidth

                onIsClosedToggled: isClosedValue => settingsPresenter.liveDrawerClosed = isClosedValue
                onWidthChanged: {
                    if (mainSplit.resizing && !isClosed)
                        settingsPresenter.liveDrawerWidth = width
                }

                SplitView {
                    id: drawerSplit
                    anchors.fill: parent
                    orientation: Qt.Vertical
                    // The Basic style's handle between the panels.
                    readonly property int handleHeight: 6

                    // The value panel gives way to the event panel's minimum in
                    // a short drawer, down to its own; the height the user gave
                    // it comes back where it fits.
                    Loader {
                        id: liveDataPanel
                        objectName: "liveDataPanel"
                        SplitView.minimumHeight: 200
                        SplitView.maximumHeight: Math.max(SplitView.minimumHeight, drawerSplit.height
                                                          - eventPanel.SplitView.minimumHeight
                                                          - drawerSplit.handleHeight)
                        SplitView.preferredHeight: settingsPresenter.liveValuesListHeight
                        source: "qrc:/modules/Corvak/Views/LiveDataPanel.qml"
                        onHeightChanged: {
                            if (drawerSplit.resizing)
                                settingsPresenter.liveValuesListHeight = height
                        }
                    }
                    Loader {
                        id: eventPanel
                        objectName: "liveEventPanel"
                        SplitView.minimumHeight: 200
                        SplitView.fillHeight: true
                        source: "qrc:/modules/Corvak/Views/LiveEventPanel.qml"
                    }
                }
            }
        }
    }

    // The drawer takes the shared state in every window, also after its own
    // toggle has assigned it, which a plain property binding would not survive.
    Binding {
        target: drawer
        property: "isClosed"
        value: settingsPresenter.liveDrawerClosed
    }

    // Page types and what they show; anything else shows nothing.
    function pageFor(type) {
        switch (type) {
        case "grid": return gridPage
        case "plots": return plotsPage
        case "track": return trackPage
        case "track+grid": return trackPlusGrid
        case "plot+grid": return plotPlusGrid
        case "plot+plot": return plotPlusPlot
        }
        return null
    }

    readonly property url gridUrl: "qrc:/qml/DataGridView.qml"
    readonly property url plotsUrl: "qrc:/qml/DataLoggingView.qml"
    readonly property url trackUrl: "qrc:/qml/TrackView.qml"

    Component {
        id: gridPage
        Loader { source: root.gridUrl }
    }
    Component {
        id: plotsPage
        Loader { source: root.plotsUrl }
    }
    Component {
        id: trackPage
        Loader { source: root.trackUrl }
    }
    Component {
        id: trackPlusGrid
        SplitPage {
            widthKey: "TrackPlusGridLeftWidth"
            leftUrl: root.trackUrl
            rightUrl: root.gridUrl
        }
    }
    Component {
        id: plotPlusGrid
        SplitPage {
            widthKey: "PlotPlusGridLeftWidth"
            leftUrl: root.plotsUrl
            rightUrl: root.gridUrl
        }
    }
    Component {
        id: plotPlusPlot
        SplitPage {
            widthKey: "PlotPlusPlotLeftWidth"
            leftUrl: root.plotsUrl
            rightUrl: root.plotsUrl
            rightProperties: ({ settingsExtraKey: "plot+plot" })
        }
    }

    // Two pages side by side; the left width is kept per window and page type,
    // stored only while the user drags the splitter.
    component SplitPage: CvSplitView {
        id: split
        property string widthKey
        property url leftUrl
        property url rightUrl
        property var rightProperties: ({})
        readonly property string customKey: "windowType" + windowIndex + widthKey
        orientation: Qt.Horizontal

        Loader {
            objectName: "leftPage"
            SplitView.preferredWidth: settingsPresenter.custom[split.customKey] || split.width / 2
            Component.onCompleted: setSource(split.leftUrl)
            onWidthChanged: {
                if (split.resizing)
                    settingsPresenter.write(split.customKey, width)
            }
        }
        Loader {
            objectName: "rightPage"
            SplitView.fillWidth: true
            Component.onCompleted: setSource(split.rightUrl, split.rightProperties)
        }
    }

    // Tool bar: logger pause, the three connection states and the data rate.
    component MainToolBar: Rectangle {
        id: toolBar
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: "black" }
            GradientStop { position: 1; color: Style.colorLayer2 }
        }

        readonly property bool telemetryConnected: telemetryClient.connected
        readonly property bool voiceConnected: voiceClient ? voiceClient.connected : false
        readonly property bool chatConnected: textClient ? textClient.connected : false

        RowLayout {
            anchors.fill: parent
            anchors.margins: Style.dimensionPadding
            spacing: Style.dimensionPadding

            Item { Layout.fillWidth: true }
            Item { Layout.preferredWidth: 10 * Style.dimensionPadding }

            CvFontIconButton {
                objectName: "pauseButton"
                Layout.preferredWidth: 40
                Layout.fillHeight: true
                Layout.rightMargin: 5
                codePoint: dataLoggerPresenter.paused ? FontIcons.resume : FontIcons.pause
                onClicked: dataLoggerPresenter.paused = !dataLoggerPresenter.paused
            }

            CvText {
                objectName: "telemetryStatus"
                text: toolBar.telemetryConnected
                      ? qsTr("Telemetry [%1] %2 kbit/s").arg(telemetryClient.username)
                        .arg((telemetryClient.dataRateBitPerSecond / 1000).toFixed(2))
                      : qsTr("Telemetry Disconnected")
                color: toolBar.telemetryConnected ? Style.colorGood : Style.colorForegroundDisabled
            }
            CvFontIcon {
                Layout.preferredWidth: 24
                Layout.preferredHeight: 24
                Layout.rightMargin: 3
                codePoint: FontIcons.cell_tower
                color: toolBar.telemetryConnected ? Style.colorGood : Style.colorForegroundDisabled
            }

            CvText {
                objectName: "voiceStatus"
                // At the window's minimum width the half-width tool bar cannot hold
                // every state in every language: the voice and chat states give
                // way, elided, so that the data rate stays whole. Whole pixels:
                // the layout rounds a fractional limit down, which elides the text.
                Layout.fillWidth: true
                Layout.maximumWidth: Math.ceil(implicitWidth)
                elide: Text.ElideRight
                text: toolBar.voiceConnected ? qsTr("Voice Connected [%1]").arg(voiceClient.voiceUsername)
                                                   : qsTr("Voice Disconnected")
                color: toolBar.voiceConnected ? Style.colorGood : Style.colorForegroundDisabled
            }
            CvFontIcon {
                Layout.preferredWidth: 24
                Layout.preferredHeight: 24
                codePoint: FontIcons.mic
                color: voiceClient && voiceClient.voiceActivityDetected ? Style.colorGood
                                                                        : Style.colorForegroundDisabled
            }

            CvText {
                objectName: "chatStatus"
                Layout.fillWidth: true
                Layout.maximumWidth: Math.ceil(implicitWidth)
                elide: Text.ElideRight
                text: toolBar.chatConnected ? qsTr("Chat Connected [%1]").arg(textClient.textUsername)
                                                  : qsTr("Chat Disconnected")
                color: toolBar.chatConnected ? Style.colorGood : Style.colorForegroundDisabled
            }
            CvFontIcon {
                Layout.preferredWidth: 24
                Layout.preferredHeight: 24
                codePoint: FontIcons.chat
                color: toolBar.chatConnected ? Style.colorGood : Style.colorForegroundDisabled
            }

            CvFontIconButton {
                objectName: "chatButton"
                Layout.preferredWidth: 40
                Layout.fillHeight: true
                codePoint: FontIcons.chat_add_on
                toolTipText: qsTr("Open Chat Console")
                onClicked: root.showChat()
            }
        }
    }

    function showChat() {
        if (chatOverlay)
            chatOverlay.showChat = true
    }

    // Sized by the chat window, not the root (a loader gives its own size to
    // the item); the window keeps to the root's area below the menu row, so
    // that it never hides the title bar or the menus, and starts 420 pixels
    // left of its right edge, also when the root gets its size after loading.
    Loader {
        id: chatLoader
        objectName: "chatLoader"
        source: "qrc:/qml/views/ChatOverlay.qml"
        onLoaded: {
            item.showChat = false
            item.areaTop = Qt.binding(() => menuRow.y + menuRow.height)
            item.areaWidth = Qt.binding(() => root.width)
            item.areaHeight = Qt.binding(() => root.height)
            item.initialX = Qt.binding(() => root.width - 420)
            item.initialY = 80
            item.textClient = textClient
            console.log("[Main] ChatOverlay loaded, textClient set to: " + textClient)
        }
    }

    // A log save or load that failed says so; the menus stay as they are.
    Connections {
        target: dataLoggerPresenter
        function onFileError(message) { fileErrorPopup.show(message) }
    }

    CvPopup {
        id: fileErrorPopup
        objectName: "fileErrorPopup"
        property string message
        function show(text) {
            message = text
            open()
        }
        width: 440
        height: 140
        deferredContentItem: Component {
            CvText {
                anchors.margins: 2 * Style.dimensionPadding
                wrapMode: Text.WordWrap
                text: fileErrorPopup.message
            }
        }
    }

    // A frameless window has no system border to resize it by.
    ResizeEdge { edges: Qt.LeftEdge; anchors { left: parent.left; top: parent.top; bottom: parent.bottom } width: 4 }
    ResizeEdge { edges: Qt.RightEdge; anchors { right: parent.right; top: parent.top; bottom: parent.bottom } width: 4 }
    ResizeEdge { edges: Qt.BottomEdge; anchors { left: parent.left; right: parent.right; bottom: parent.bottom } height: 4 }
    ResizeEdge { edges: Qt.TopEdge; anchors { left: parent.left; right: parent.right; top: parent.top } height: 2 }
    ResizeEdge {
        edges: Qt.RightEdge | Qt.BottomEdge
        anchors { right: parent.right; bottom: parent.bottom }
        width: 10
        height: 10
        cursorShape: Qt.SizeFDiagCursor
    }
    ResizeEdge {
        edges: Qt.LeftEdge | Qt.BottomEdge
        anchors { left: parent.left; bottom: parent.bottom }
        width: 10
        height: 10
        cursorShape: Qt.SizeBDiagCursor
    }

    component ResizeEdge: MouseArea {
        property int edges
        enabled: !root.windowMaximised
        cursorShape: (edges & (Qt.LeftEdge | Qt.RightEdge)) ? Qt.SizeHorCursor : Qt.SizeVerCursor
        onPressed: quickView.startSystemResize(edges)
    }
}
