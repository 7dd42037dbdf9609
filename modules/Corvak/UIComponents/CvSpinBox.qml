import QtQuick
import QtQuick.Controls.Basic

// A labelled spin box with "-" at the left and "+" at the right; the value can be
// typed and shows in the error colour while it is not acceptable.
SpinBox {
    id: control

    property string label: ""
    property real labelWidth: label.length > 0 ? labelText.implicitWidth + 6 : 0
    property color foregroundColor: hover.hovered ? Style.colorForegroundHover : Style.colorForeground

    Behavior on foregroundColor {
        ColorAnimation { duration: Style.animationDurationNormal }
    }

    value: 50
    editable: true
    implicitWidth: Style.dimensionControlImplicitWidth
    implicitHeight: Style.dimensionControlImplicitHeight
    leftPadding: labelWidth + Style.dimensionControlImplicitHeight
    rightPadding: Style.dimensionControlImplicitHeight
    opacity: enabled ? Style.opacityEnabled : Style.opacityDisabled

    HoverHandler {
        id: hover
        enabled: control.enabled
    }

    contentItem: TextInput {
        objectName: "spinText"
        text: control.displayText
        font: control.font
        color: acceptableInput ? control.foregroundColor : Style.colorError
        selectionColor: Qt.darker(Style.colorPrimary, 2)
        selectedTextColor: Style.colorForeground
        horizontalAlignment: Qt.AlignHCenter
        verticalAlignment: Qt.AlignVCenter
        readOnly: !control.editable
        validator: control.validator
        inputMethodHints: Qt.ImhFormattedNumbersOnly
        selectByMouse: true
    }

    down.indicator: Rectangle {
        x: control.labelWidth
        width: control.height
        height: control.height
        color: control.down.pressed ? Style.colorControlPressed : Style.colorControl
        border.width: 1
        border.color: Qt.lighter(control.foregroundColor, Style.lightnessControlBorder)
        CvText {
            anchors.centerIn: parent
            text: "-"
            color: control.down.hovered ? Style.colorForegroundHover : Style.colorForeground
        }
    }
    up.indicator: Rectangle {
        x: control.width - width
        width: control.height
        height: control.height
        color: control.up.pressed ? Style.colorControlPressed : Style.colorControl
        border.width: 1
        border.color: Qt.lighter(control.foregroundColor, Style.lightnessControlBorder)
        CvText {
            anchors.centerIn: parent
            text: "+"
            color: control.up.hovered ? Style.colorForegroundHover : Style.colorForeground
        }
    }
    background: Item {
        CvText {
            id: labelText
            height: parent.height
            visible: control.label.length > 0
            text: control.label
            font: control.font
            verticalAlignment: Text.AlignVCenter
            opacity: control.enabled ? 1 : 0.5
        }
        Rectangle {
            x: control.labelWidth
            width: parent.width - x
            height: parent.height
            color: Style.colorControl
            border.width: 1
            border.color: Qt.lighter(control.foregroundColor, Style.lightnessControlBorder)
        }
    }
}
