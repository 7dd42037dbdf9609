pragma Singleton
import QtQuick

// The program's look: every colour, size, font and animation time the QML uses.
// Some names keep their historic spelling (iconButtonBackgroupColour,
// menuForgroundEnabled, menuForgroundDisabled): other files refer to them so.
QtObject {
    id: style

    // Base colours
    readonly property color colorAppBackground: "black"
    readonly property color colorBackground: "#080808"
    readonly property color colorBackgroundAlt: "#202020"
    readonly property color colorForeground: "white"
    readonly property color colorBorder: "#606060"
    readonly property color colorBorderAlt: "#404040"
    readonly property color colorTitleBarBg: colorBackground
    readonly property color colorHoverHighlight: "#10FFFFFF"
    readonly property color colorPrimary: "#0080FF"
    readonly property color colorSecondary: "#80FF00"
    readonly property color colorError: "#FF0000"
    readonly property color colorWarning: "#FF6600"
    readonly property color colorGood: "#00FF00"
    readonly property color colorSafe: "#60FF60"
    readonly property color colorDanger: "#FF6060"
    readonly property color colorFocusHint: "#003B75"

    // Layers: a panel of layer n is drawn in colorLayers[n]. Writable only so
    // that adjustColorGradient can shift them.
    property color colorLayer1: "#161616"
    property color colorLayer2: "#1c1c1c"
    property color colorLayer3: "#222222"
    property color colorLayer4: "#282828"
    property color colorLayer5: "#2e2e2e"
    property color colorLayer6: "#343434"
    property color colorLayer7: "#3a3a3a"
    property color colorLayer8: "#404040"
    readonly property var colorLayers: [colorBackground, colorLayer1, colorLayer2, colorLayer3, colorLayer4,
        colorLayer5, colorLayer6, colorLayer7, colorLayer8]

    // Controls
    readonly property color colorControl: "#181818"
    readonly property color colorForegroundActive: colorPrimary
    readonly property color colorForegroundHighlight: "#FFFFFF"
    readonly property color colorForegroundDisabled: "#606060"
    readonly property color colorControlHover: "#101010"
    readonly property color colorForegroundHover: colorPrimary
    readonly property color colorControlPressed: "#000000"
    readonly property color colorForegroundPressed: "#60AAFF"
    readonly property color colorOnButtonSelected: "#3f3f3f"
    readonly property color colorOnButtonNormal: "#1f1f1f"
    readonly property color colorHighlightedListItemBar: "#505050"
    readonly property color colorCommsConnectorLine: "#400080FF"

    // Tables
    readonly property color colorTableHeader: "#AAAAAA"
    readonly property color colorTableCellBorder: "#303030"
    readonly property color colorTableHeaderBorder: "#202020"
    readonly property color colorTableCellBackground: "black"
    readonly property color colorTableHeaderBackground: colorTableCellBorder
    readonly property color colorTableGradient0: "#7F00FF"
    readonly property color colorTableGradient1: "aqua"
    readonly property color colorTableGradient2: "lime"
    readonly property color colorTableGradient3: "yellow"
    readonly property color colorTableGradient4: "red"
    readonly property var tableColorGradient: [colorTableGradient0, colorTableGradient1, colorTableGradient2,
        colorTableGradient3, colorTableGradient4]

    // Plots
    readonly property color colorPlotBackground: "black"
    readonly property color colorPlotForeground: colorForeground
    readonly property color colorOnPlot: colorForeground
    readonly property color colorOnPlotPointer: "#FFFF00"
    readonly property color colorOnPlotElementHighlight: colorPrimary
    readonly property color colorOnPlotElementNormal: "#606060"
    readonly property color colorOnPlotTextHighlight: colorPrimary
    readonly property color colorOnPlotTextNormal: colorForeground
    readonly property color colorOnPlotTextError: colorError
    readonly property color colorOnPlot1: "#00FFCC"
    readonly property color colorOnPlot2: "#FF3366"
    readonly property color colorOnPlot3: "#AA33FF"
    readonly property color colorOnPlot4: "#bfef45"
    readonly property color colorOnPlot5: "#FF9900"
    readonly property color colorOnPlot6: "#00FF00"
    readonly property color colorOnPlot7: "#FF3399"
    readonly property color colorOnPlot8: "#3399FF"
    readonly property var colorsOnPlot: [colorOnPlot1, colorOnPlot2, colorOnPlot3, colorOnPlot4, colorOnPlot5,
        colorOnPlot6, colorOnPlot7, colorOnPlot8]

    // Overlays and markers
    readonly property color colorOverlay1: "#fcfcfc"
    readonly property color colorOverlay2: "#b06989"
    readonly property color colorOverlay3: "#c7b862"
    readonly property var colorsOverlay: [colorOverlay1, colorOverlay2, colorOverlay3]
    readonly property color colorEventMarkerOverlay1: "#d16f1f"
    readonly property color colorEventMarkerOverlay2: colorOverlay2
    readonly property color colorEventMarkerOverlay3: colorOverlay3
    readonly property var colorsEventMarkerOverlay: [colorEventMarkerOverlay1, colorEventMarkerOverlay2,
        colorEventMarkerOverlay3]

    // Channel freshness and signalling
    readonly property color colorChannelStale: "#AAAAAA"
    readonly property color colorChannelTimedOut: "#555555"
    readonly property color colorGoodHighlightBackground: "#0c8c00"
    readonly property color colorGoodHighlightOutline: colorGood

    // Dimensions (pixels)
    readonly property int dimensionControlRadius: 0
    readonly property int dimensionControlBorderWidth: 1
    readonly property int dimensionPadding: 3
    readonly property int dimensionSpacing: 5
    readonly property int dimensionIndent: 10
    readonly property int dimensionControlImplicitHeight: 28
    readonly property int dimensionControlImplicitWidth: 180
    readonly property int dimensionWideControlImplicitWidth: 280
    readonly property int gaugeLabelWidth: 120
    readonly property int interLayerMarginThickness: 10
    readonly property int dimensionScrollGutter: 16

    // Font sizes (pixels)
    readonly property int fontSizeNotePx: 12
    readonly property int fontSizeNormalPx: 14
    readonly property int fontSizeNormal: 14
    readonly property int fontSizeMediumPx: 15
    readonly property int fontSizeHeaderPx: 16
    readonly property int fontSizeExtraLargePx: 18
    readonly property int fontSizeCodePx: 16

    // Animation (milliseconds)
    readonly property int animationDurationNormal: 100
    readonly property int animationDurationFast: 33
    readonly property int animationDurationSlow: 400

    // Opacity and lightness
    readonly property real opacityDisabled: 0.3
    readonly property real opacityEnabled: 1
    readonly property real opacityOnButtonSelected: 0.6
    readonly property real opacityOnButtonNormal: 0.4
    readonly property real opacityOnButtonHover: 0.2
    readonly property real lightnessOnButtonHover: 1.5
    readonly property real lightnessControlBorder: 0.35

    // Tabs
    readonly property int tabVerticalSpacing: 5
    readonly property int tabHorizontalSpacing: 5
    readonly property int tabNormalSelectIndicatorThickness: 5
    readonly property int tabBigSelectIndicatorThickness: 7
    readonly property int tabHeight: 38
    readonly property int tabBigFontSize: fontSizeExtraLargePx

    // Fonts. `font` is the application font (Inter) at the normal size.
    readonly property string codeEditingFontFamily: "B612 Mono"
    readonly property int codeEditingFontWeight: Font.Normal
    readonly property string iconFontFamily: "Material Symbols Outlined"
    readonly property font font: Qt.font({ "family": "Inter", "pixelSize": fontSizeNormalPx })

    // Buttons and menus
    readonly property color buttonBackgroundColour: colorControl
    readonly property color iconButtonBackgroupColour: "transparent"
    readonly property color buttonBorderColor: colorBorder
    readonly property color menuBackgroundColour: colorBackground
    readonly property color menuBorderColour: colorBorder
    readonly property color menuForgroundEnabled: colorForeground
    readonly property color menuForgroundDisabled: colorForegroundDisabled
    readonly property color menuHighlightColour: "#200080FF"

    // The colour of a live value text: timed out wins over stale.
    function channelStatusColor(isStale, isTimedOut, activeColor) {
        if (isTimedOut)
            return colorChannelTimedOut
        if (isStale)
            return colorChannelStale
        return activeColor
    }

    // Spreads the layer colours evenly above the background, step/255 apart.
    function adjustColorGradient(step) {
        for (let i = 1; i <= 8; ++i) {
            const offset = i * step / 255
            style["colorLayer" + i] = Qt.rgba(colorBackground.r + offset, colorBackground.g + offset,
                                              colorBackground.b + offset, 1)
        }
    }
}
