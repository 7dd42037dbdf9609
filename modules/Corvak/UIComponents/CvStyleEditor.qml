import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Basic

// Lists the style's colours for editing. Saving and resetting go through the
// context property `serializer`, which this program does not set.
Item {
    id: editor

    readonly property var colorNames: [
        "colorAppBackground", "colorBackground", "colorBackgroundAlt", "colorForeground", "colorBorder",
        "colorBorderAlt", "colorTitleBarBg", "colorHoverHighlight", "colorPrimary", "colorSecondary",
        "colorError", "colorWarning", "colorGood", "colorSafe", "colorDanger", "colorFocusHint",
        "colorLayer1", "colorLayer2", "colorLayer3", "colorLayer4", "colorLayer5", "colorLayer6",
        "colorLayer7", "colorLayer8", "colorControl", "colorForegroundActive", "colorForegroundHighlight",
        "colorForegroundDisabled", "colorControlHover", "colorControlPressed"]
    readonly property var edits: ({})
    readonly property var serializerObject: typeof serializer !== "undefined" ? serializer : null

    implicitWidth: Style.dimensionWideControlImplicitWidth + 2 * Style.dimensionIndent
    implicitHeight: 600

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: Style.dimensionPadding
        spacing: Style.dimensionPadding

        ListView {
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            spacing: Style.dimensionPadding
            model: editor.colorNames
            ScrollBar.vertical: CvScrollBar {}
            delegate: CvColorEdit {
                required property var modelData
                width: ListView.view.width
                label: modelData
                labelWidth: 200
                color: Style[modelData]
                onAccepted: editor.edits[modelData] = color.toString()
            }
        }
        RowLayout {
            CvButton {
                text: qsTr("Save")
                enabled: editor.serializerObject !== null
                implicitHeight: Style.dimensionControlImplicitHeight
                onClicked: editor.serializerObject.saveStyle(editor.edits)
            }
            CvButton {
                text: qsTr("Reset (restart software after clicking)")
                enabled: editor.serializerObject !== null
                implicitHeight: Style.dimensionControlImplicitHeight
                onClicked: editor.serializerObject.clearStyle()
            }
        }
    }
}
