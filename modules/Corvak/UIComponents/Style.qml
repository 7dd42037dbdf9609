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
    readonly property color colorControlHover: "#101010"
    readonly property color colorForegroundHover: colorPrimary
    readonly property color colorFocusHint: "#003B75"
    readonly property real lightnessControlBorder: 0.35
    readonly property real opacityDisabled: 0.3
    readonly property int dimensionControlImplicitHeight: 28
    readonly property int dimensionControlImplicitWidth: 180
    readonly property int animationDurationNormal: 100
    readonly property string iconFontFamily: "Material Symbols Outlined"
    readonly property real opacityEnabled: 1
    readonly property int dimensionControlRadius: 0
    readonly property color colorBorderAlt: "#404040"
    readonly property color colorError: "#FF0000"
    readonly property color colorGood: "#00FF00"
}
