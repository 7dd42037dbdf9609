import QtQuick

// One character of the icon font, drawn as large as fits a centred square.
Item {
    id: icon

    property string codePoint: ""
    property color color: Style.colorForeground
    property real iconRotation: 0

    readonly property real side: Math.min(width, height)

    implicitWidth: Style.dimensionControlImplicitHeight
    implicitHeight: Style.dimensionControlImplicitHeight

    Text {
        anchors.centerIn: parent
        width: icon.side
        height: icon.side
        rotation: icon.iconRotation
        text: icon.codePoint
        color: icon.color
        font.family: Style.iconFontFamily
        font.pixelSize: Math.max(1, icon.side)
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
}
