import QtQuick
import QtQuick.Layouts
import Corvak.UIComponents

// A framed group of settings: a header strip with the title and a column that
// holds the user's controls. The panel is drawn in its layer's colour and the
// header in the next layer's.
Rectangle {
    id: panel

    default property alias content: column.data
    property string label: ""
    property font font: Qt.font({ "family": Qt.application.font.family, "pixelSize": Style.fontSizeHeaderPx })
    property int uiLayer: 1
    property bool growToFitContents: true

    readonly property int layerIndex: Math.max(0, Math.min(7, uiLayer))

    color: Style.colorLayers[layerIndex]
    border.width: 1
    border.color: Qt.lighter(Style.colorForeground, Style.lightnessControlBorder)
    opacity: enabled ? 1 : 0.5
    implicitWidth: column.implicitWidth + 2 * Style.dimensionPadding
    // Everything inside (header, gap, column) plus three paddings.
    implicitHeight: header.height + 2 * Style.dimensionPadding + column.implicitHeight + 3 * Style.dimensionPadding

    Rectangle {
        id: header
        objectName: "header"
        x: Style.dimensionPadding
        y: Style.dimensionPadding
        width: parent.width - 2 * Style.dimensionPadding
        height: title.implicitHeight
        color: Style.colorLayers[panel.layerIndex + 1]

        CvText {
            id: title
            anchors.centerIn: parent
            text: panel.label
            font: panel.font
        }
    }

    ColumnLayout {
        id: column
        objectName: "column"
        x: 2 * Style.dimensionPadding
        y: header.y + header.height + 2 * Style.dimensionPadding
        width: parent.width - 4 * Style.dimensionPadding
        height: panel.growToFitContents ? implicitHeight : panel.height - y - 2 * Style.dimensionPadding
    }
}
