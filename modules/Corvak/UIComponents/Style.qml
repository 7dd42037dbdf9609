pragma Singleton
import QtQuick

// The look of the controls: dark theme colours and spacing.
QtObject {
    readonly property color colorBackground: "#1b1d21"
    readonly property color colorControl: "#2a2d33"
    readonly property color colorBorder: "#3d414a"
    readonly property color colorForeground: "#c9ccd2"
    readonly property color colorForegroundActive: "#ffffff"
    readonly property color colorPrimary: "#2f7dd1"
    readonly property int dimensionPadding: 6
    readonly property int fontPixelSize: 13
}
