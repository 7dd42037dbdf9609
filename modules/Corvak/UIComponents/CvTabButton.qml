import QtQuick
import QtQuick.Controls.Basic

// A tab with an optional icon and, while hovered, move and close buttons.
TabButton {
    id: tab

    property int uiLayer: 0
    property color tabIdleColor: Style.colorBackgroundAlt
    property color tabSelectedColor: Style.colorBorderAlt
    property bool closeButton: false
    property bool canMove: false
    property bool showIcon: false
    property string iconCodePoint: "\uE8D8"
    property color foregroundColor: hover.hovered ? Style.colorForegroundHover : Style.colorForeground

    Behavior on foregroundColor {
        ColorAnimation { duration: Style.animationDurationNormal }
    }

    signal closeClicked()
    signal moveLeftClicked()
    signal moveRightClicked()

    implicitWidth: row.implicitWidth + 15
    implicitHeight: 28
    opacity: enabled ? Style.opacityEnabled : Style.opacityDisabled

    // Return and Enter act as a click.
    function activate() {
        if (!checked || !autoExclusive) {
            toggle()
            toggled()
        }
        clicked()
    }
    Keys.onReturnPressed: activate()
    Keys.onEnterPressed: activate()

    HoverHandler {
        id: hover
        enabled: tab.enabled
    }

    contentItem: Item {
        Row {
            id: row
            anchors.centerIn: parent
            height: parent.height
            spacing: 3

            CvFontIcon {
                visible: tab.showIcon
                width: tab.height / 2
                height: parent.height
                codePoint: tab.iconCodePoint
                color: tab.foregroundColor
            }
            CvText {
                height: parent.height
                text: tab.text
                font: tab.font
                color: tab.foregroundColor
                verticalAlignment: Text.AlignBottom
                bottomPadding: 4
            }
            CvFontIconButton {
                objectName: "moveLeftButton"
                visible: hover.hovered && tab.canMove
                anchors.verticalCenter: parent.verticalCenter
                width: tab.height / 2
                height: tab.height / 2
                noIconPadding: true
                borderWidth: 0
                focusPolicy: Qt.NoFocus
                codePoint: "\uE5CB"
                onClicked: tab.moveLeftClicked()
            }
            CvFontIconButton {
                objectName: "moveRightButton"
                visible: hover.hovered && tab.canMove
                anchors.verticalCenter: parent.verticalCenter
                width: tab.height / 2
                height: tab.height / 2
                noIconPadding: true
                borderWidth: 0
                focusPolicy: Qt.NoFocus
                codePoint: "\uE5CC"
                onClicked: tab.moveRightClicked()
            }
            CvFontIconButton {
                objectName: "closeTabButton"
                visible: hover.hovered && tab.closeButton
                anchors.verticalCenter: parent.verticalCenter
                width: tab.height / 2
                height: tab.height / 2
                noIconPadding: true
                borderWidth: 0
                focusPolicy: Qt.NoFocus
                codePoint: "\uE5CD"
                onClicked: tab.closeClicked()
            }
        }
    }

    background: Rectangle {
        color: tab.checked ? tab.tabSelectedColor : tab.tabIdleColor
        border.width: tab.activeFocus ? 1 : 0
        border.color: Style.colorPrimary

        Rectangle {
            visible: tab.checked
            width: parent.width
            height: 4
            color: Style.colorForegroundActive
        }
    }
}
