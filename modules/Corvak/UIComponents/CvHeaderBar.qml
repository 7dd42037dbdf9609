import QtQuick

// A header strip: a plain prefix and a bold title, with optional borders per side.
Rectangle {
    id: bar

    property string prefix: ""
    property string title: ""
    property bool borderTop: false
    property bool borderBottom: true
    property bool borderLeft: false
    property bool borderRight: false
    property color borderColor: Style.colorBorder

    implicitHeight: Math.max(Style.dimensionControlImplicitHeight, titleText.implicitHeight + 6)
    implicitWidth: row.implicitWidth + 2 * Style.dimensionIndent
    color: Style.colorBackgroundAlt

    Row {
        id: row
        x: Style.dimensionIndent
        anchors.verticalCenter: parent.verticalCenter
        spacing: Style.dimensionSpacing
        CvText {
            visible: text.length > 0
            text: bar.prefix
            font.pixelSize: Style.fontSizeHeaderPx
        }
        CvText {
            id: titleText
            text: bar.title
            font.pixelSize: Style.fontSizeHeaderPx
            font.bold: true
        }
    }
    Rectangle { visible: bar.borderTop; width: parent.width; height: 1; color: bar.borderColor }
    Rectangle { visible: bar.borderBottom; y: parent.height - 1; width: parent.width; height: 1; color: bar.borderColor }
    Rectangle { visible: bar.borderLeft; width: 1; height: parent.height; color: bar.borderColor }
    Rectangle { visible: bar.borderRight; x: parent.width - 1; width: 1; height: parent.height; color: bar.borderColor }
}
