import QtQuick
import QtQuick.Controls.Basic

// A 16 × 16 expander: "+" while collapsed, "-" otherwise.
AbstractButton {
    id: control

    property bool isCollapsed: true

    implicitWidth: 16
    implicitHeight: 16
    padding: 0
    onPressed: isCollapsed = !isCollapsed

    contentItem: CvText {
        text: control.isCollapsed ? "+" : "-"
        font.family: Style.iconFontFamily
        font.pixelSize: 16
        color: control.hovered ? Style.colorForegroundHover : Style.colorForeground
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
    background: null
}
