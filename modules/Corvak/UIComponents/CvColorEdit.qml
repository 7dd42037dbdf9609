import QtQuick
import QtQuick.Dialogs
import Corvak 1.0

// A colour field: "#" and 6 or 8 hexadecimal digits, with a preview that opens
// a colour dialog.
Item {
    id: control

    property string label: ""
    property real labelWidth: label.length > 0 ? labelText.implicitWidth : 0
    property alias color: colorValue.value
    readonly property alias colorValue: colorValue

    signal accepted()

    function setFromText(text) {
        if (/^#([0-9A-Fa-f]{6}|[0-9A-Fa-f]{8})$/.test(text)) {
            colorValue.value = text
            accepted()
        }
    }

    implicitWidth: Style.dimensionControlImplicitWidth
    implicitHeight: Style.dimensionControlImplicitHeight

    // Holds the colour, invalid until one is set.
    ColorValue {
        id: colorValue
    }

    CvText {
        id: labelText
        width: control.labelWidth
        height: parent.height
        visible: control.label.length > 0
        text: control.label
        verticalAlignment: Text.AlignVCenter
        opacity: control.enabled ? 1 : 0.5
    }
    CvTextInput {
        id: input
        objectName: "colorInput"
        x: control.label.length > 0 ? control.labelWidth + 6 : 0
        width: control.width - x - preview.width - 6
        height: parent.height
        text: colorValue.value.valid ? colorValue.value.toString().toUpperCase() : ""
        validator: RegularExpressionValidator { regularExpression: /#([0-9A-Fa-f]{6}|[0-9A-Fa-f]{8})/ }
        onEditingFinished: control.setFromText(text)
    }
    Rectangle {
        id: preview
        objectName: "colorPreview"
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        width: 22
        height: 22
        color: colorValue.value.valid ? colorValue.value : "transparent"
        border.width: 1
        border.color: Style.colorBorder

        TapHandler {
            onTapped: dialog.open()
        }
    }
    ColorDialog {
        id: dialog
        title: qsTr("Please choose a color")
        parentWindow: typeof quickView !== "undefined" && quickView ? quickView : control.Window.window
        selectedColor: colorValue.value
        onAccepted: {
            colorValue.value = selectedColor
            control.accepted()
        }
    }
}
