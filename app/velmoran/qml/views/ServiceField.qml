import QtQuick
import QtQuick.Controls.Basic
import Corvak.UIComponents

// One labelled field of a service settings panel. edited(text) fires when an
// edit finishes with a text that differs from the bound one.
Row {
    id: root

    property alias label: labelText.text
    property string text
    property bool password: false
    property int labelWidth: 120
    signal edited(string text)

    spacing: Style.dimensionPadding
    opacity: enabled ? Style.opacityEnabled : Style.opacityDisabled

    CvText {
        id: labelText
        width: root.labelWidth
        height: field.height
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }
    TextField {
        id: field
        objectName: root.objectName + "Input"
        width: Style.dimensionControlImplicitWidth + 60
        height: Style.dimensionControlImplicitHeight
        text: root.text
        echoMode: root.password ? TextInput.Password : TextInput.Normal
        color: Style.colorForeground
        background: Rectangle {
            color: Style.colorControl
            border.color: field.activeFocus ? Style.colorPrimary : Style.colorBorder
        }
        onEditingFinished: {
            if (text !== root.text)
                root.edited(text)
        }
    }
}
