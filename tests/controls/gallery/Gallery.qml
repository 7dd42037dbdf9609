import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Corvak.UIComponents
import Corvak.Misc

// Every control a window reaches, in its states, for a look under a real display.
Rectangle {
    id: gallery
    width: 1280
    height: 860
    color: Style.colorAppBackground

    ListModel {
        id: channels
        ListElement { name: "Engine Speed"; channelId: 1 }
        ListElement { name: "Oil Pressure"; channelId: 2 }
        ListElement { name: "Coolant Temperature"; channelId: 3 }
    }

    // Opens the pop-ups for the second picture.
    function openPopups() {
        filterCombo.popup.open()
        confirmButton.confirmPopup.open()
    }

    CvTitleBar {
        id: titleBar
        width: parent.width
        height: 30
        title: "Velmoran — control gallery"
        icon: "qrc:/assets/velmoran-icon.png"
        hamburgerDelegate: Component {
            CvFontIconButton { codePoint: FontIcons.settings; borderWidth: 0; noIconPadding: true }
        }
        menuDelegate: Component {
            CvMenuBar {
                Menu { title: "File" }
                Menu { title: "View" }
            }
        }
    }

    RowLayout {
        x: 10
        y: titleBar.height + 10
        width: parent.width - 20
        height: parent.height - y - 10
        spacing: 12

        ColumnLayout {
            Layout.preferredWidth: 300
            Layout.alignment: Qt.AlignTop
            spacing: 8

            CvText { text: "CvText"; font.pixelSize: Style.fontSizeHeaderPx }
            RowLayout {
                CvButton { text: "Button"; implicitHeight: 28 }
                CvButton { text: "Disabled"; enabled: false; implicitHeight: 28 }
                CvButton { icon.source: "qrc:/assets/play.png"; iconOnly: true; implicitWidth: 28; implicitHeight: 28 }
            }
            RowLayout {
                CvFontIconButton { codePoint: FontIcons.save; toolTipText: "Save" }
                CvFontIconButton { codePoint: FontIcons._delete; confirm: true }
                CvFontIconButton { codePoint: FontIcons.mic_off; foregroundColorOverride: Style.colorError }
                CvFontIconButton { codePoint: FontIcons.folder_open; label: "Open"; implicitWidth: 120 }
                CvFontIconButton { codePoint: FontIcons.settings; enabled: false }
            }
            CvConfirmButton { id: confirmButton; text: "Clear log"; implicitWidth: 140 }
            CvCheckBox { text: "Checked"; checked: true }
            CvCheckBox { text: "Unchecked" }
            CvCheckBox { text: "Disabled"; checked: true; enabled: false }
            RowLayout {
                CvRadioButton { text: "Grid"; checked: true; implicitWidth: 100 }
                CvRadioButton { text: "Plots"; implicitWidth: 100 }
            }
            CvSlider { Layout.fillWidth: true; value: 0.3 }
            CvSlider { Layout.fillWidth: true; showTextInput: true; from: 0; to: 10; value: 7 }
            Flow {
                Layout.fillWidth: true
                spacing: 4
                Repeater {
                    model: ["button-arrow-down.png","button-arrow-left.png","button-arrow-right.png","button-arrow-up.png","button-close.png","chevron-down.png","chevron-left.png","chevron-right.png","chevron-up.png","content-duplicate.png","cursor-move.png","export.png","eye-off-outline.png","eye-outline.png","file-multiple.png","format-list-bulleted-square.png","history.png","icon-file.png","icon-folder-outline.png","icon-folder.png","icon-hamburger.png","icon-pencil.png","marker.png","menu-close.png","menu-maximise.png","menu-minimise.png","menu-restore.png","pencil-off-outline.png","pencil-outline.png","play.png","point-scan.png","stop.png","timeline-clock-outline.png","timeline-clock.png","trash-can-outline.png","window-close.png","window-maximize.png","window-minimize.png","window-restore.png"]
                    delegate: Rectangle {
                        required property var modelData
                        width: 26
                        height: 26
                        color: Style.colorLayer2
                        Image { anchors.centerIn: parent; width: 24; height: 24; fillMode: Image.PreserveAspectFit; source: "qrc:/assets/" + parent.modelData }
                    }
                }
            }
            RowLayout {
                spacing: 6
                Repeater {
                    model: [FontIcons.pause, FontIcons.resume, FontIcons.cell_tower, FontIcons.mic, FontIcons.chat,
                        FontIcons.contactless, FontIcons.language, FontIcons.route, FontIcons.laps, FontIcons.edit]
                    delegate: CvFontIcon { required property var modelData; codePoint: modelData; width: 24; height: 24 }
                }
            }
        }

        ColumnLayout {
            Layout.preferredWidth: 320
            Layout.alignment: Qt.AlignTop
            spacing: 8

            CvTextInput { Layout.fillWidth: true; label: "Host"; text: "telemetry.local" }
            CvTextInput { Layout.fillWidth: true; label: "Port"; text: "80x"; validator: IntValidator {} }
            CvTextInput { Layout.fillWidth: true; label: "Read only"; text: "fixed"; readOnly: true }
            CvTextInput { Layout.fillWidth: true; label: "Disabled"; text: "off"; enabled: false }
            CvComboBox { objectName: "galleryCombo"; Layout.fillWidth: true; label: "Type"; model: ["grid", "plots", "track"] }
            CvComboBox { Layout.fillWidth: true; label: "Editable"; model: ["Lap 1", "Lap 2"]; editableString: true }
            CvFilterComboBox {
                id: filterCombo
                Layout.fillWidth: true
                label: "Channel"
                model: channels
                textRole: "name"
                valueRole: "channelId"
                currentIndex: 1
            }
            CvFilterComboBox { Layout.fillWidth: true; showAsButton: true; buttonLabel: "Add channel" }
            CvTabBar {
                Layout.fillWidth: true
                CvTabButton { text: "Grid"; showIcon: true }
                CvTabButton { text: "Plots"; closeButton: true }
                CvTabButton { text: "Track"; canMove: true }
            }
            Rectangle {
                Layout.fillWidth: true
                implicitHeight: 120
                color: Style.colorBackground
                ListView {
                    id: scrolled
                    anchors.fill: parent
                    clip: true
                    model: 20
                    delegate: CvText { required property int index; text: "Row " + index }
                    ScrollBar.vertical: CvScrollBar { policy: ScrollBar.AlwaysOn }
                }
            }
        }

        ColumnLayout {
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignTop
            spacing: 8

            SettingsPanel {
                Layout.fillWidth: true
                label: "Connection Settings"
                CvTextInput { Layout.fillWidth: true; label: "Host"; labelWidth: 120; text: "127.0.0.1" }
                CvTextInput { Layout.fillWidth: true; label: "User"; labelWidth: 120; text: "car-7" }
                CvCheckBox { text: "Use TLS"; labelWidth: 120 }
            }
            SettingsPanel {
                Layout.fillWidth: true
                label: "Disabled panel, layer 2"
                uiLayer: 2
                enabled: false
                CvTextInput { Layout.fillWidth: true; label: "Key"; labelWidth: 120; text: "F13" }
            }
            CvSplitView {
                Layout.fillWidth: true
                implicitHeight: 200
                CvDrawer {
                    SplitView.preferredWidth: 220
                    SplitView.minimumWidth: currentMinimumWidth
                    SplitView.maximumWidth: currentMaximumWidth
                    title: "Live Data"
                    CvText { x: 6; y: 6; text: "drawer content" }
                }
                Rectangle { SplitView.fillWidth: true; color: Style.colorLayer1; CvText { anchors.centerIn: parent; text: "page" } }
                CvDrawer {
                    SplitView.preferredWidth: 14
                    SplitView.minimumWidth: currentMinimumWidth
                    SplitView.maximumWidth: currentMaximumWidth
                    pullFromLeft: false
                    isClosed: true
                    title: "Closed"
                }
            }
            Rectangle {
                Layout.fillWidth: true
                implicitHeight: 150
                color: Style.colorLayer1
                CvMenu {
                    id: menu
                    Action { text: "Save"; icon.name: FontIcons.save }
                    Action { text: "Checkable"; checkable: true; checked: true }
                    CvMenuSeparator {}
                    Action { text: "Disabled"; enabled: false }
                    CvMenu { title: "More"; Action { text: "Inner" } }
                }
                Timer { running: true; interval: 50; onTriggered: menu.popup(10, 10) }
            }
        }
    }
}
