import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Controls.impl

// A button that asks before it acts: a click opens the question, Yes emits confirmed().
Button {
    id: control

    property color foregroundColorOverride: Style.colorForeground
    property color hoverColorOverride: Style.colorForegroundHover
    property string confirmMessage: qsTr("Are you sure?")
    property string yesText: qsTr("Yes")
    property string noText: qsTr("No")
    property color foregroundColor: hover.hovered ? hoverColorOverride : foregroundColorOverride
    readonly property alias confirmPopup: popup

    signal confirmed()

    function confirmKey() {
        if (popup.opened)
            popup.accept()
        else
            popup.open()
    }

    Behavior on foregroundColor {
        ColorAnimation { duration: Style.animationDurationNormal }
    }

    implicitHeight: Style.dimensionControlImplicitHeight
    opacity: enabled ? Style.opacityEnabled : Style.opacityDisabled
    onClicked: popup.open()
    Keys.onReturnPressed: confirmKey()
    Keys.onEnterPressed: confirmKey()

    HoverHandler {
        id: hover
        enabled: control.enabled
    }

    // The content's implicit width comes from the text itself, not from the
    // width the button already has, so a longer text (another language) widens
    // the button instead of being elided to the background's 100 pixels.
    contentItem: Item {
        implicitWidth: (iconImage.visible ? iconImage.width + Style.dimensionPadding : 0) + label.implicitWidth
        implicitHeight: label.implicitHeight

        Row {
            anchors.fill: parent
            spacing: Style.dimensionPadding

            IconImage {
                id: iconImage
                visible: control.icon.source.toString() !== ""
                anchors.verticalCenter: parent.verticalCenter
                width: control.availableHeight * 0.6
                height: width
                sourceSize.width: width
                sourceSize.height: height
                source: control.icon.source
                color: control.foregroundColor
            }
            CvText {
                id: label
                objectName: "label"
                anchors.verticalCenter: parent.verticalCenter
                width: Math.min(implicitWidth,
                                parent.width - (iconImage.visible ? iconImage.width + parent.spacing : 0))
                text: control.text
                font: control.font
                color: control.foregroundColor
                elide: Text.ElideRight
            }
        }
    }

    background: Rectangle {
        implicitWidth: 100
        implicitHeight: Style.dimensionControlImplicitHeight
        color: control.pressed ? Style.colorControlPressed : hover.hovered ? Style.colorControlHover
                                                                           : Style.colorControl
        radius: Style.dimensionControlRadius
        border.width: Style.dimensionControlBorderWidth
        border.color: control.activeFocus ? Style.colorFocusHint
                                          : Qt.lighter(control.foregroundColor, Style.lightnessControlBorder)
    }

    CvConfirmPopup {
        id: popup
        message: control.confirmMessage
        yesText: control.yesText
        noText: control.noText
        onAccepted: control.confirmed()
        onClosed: control.forceActiveFocus()
    }
}
