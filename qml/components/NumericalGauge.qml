import QtQuick
import QtQuick.Controls.Basic
import Corvak 1.0
import Corvak.UIComponents

// A grid cell showing one channel's name, units and current display value.
// The hover edit button is the one way to choose the cell's channel.
Rectangle {
    id: gauge

    property int channelId: 0
    property int syncChannelId: 0
    property bool showSyncIcon: false
    property string customLabel: ""
    property bool showUnits: false
    property string path: ""
    property int uiLayer: 1
    property bool dynamicFontSize: false
    property int decimalPlaces: 0
    readonly property alias settings: settingsPopup
    readonly property bool hovered: hover.hovered || settingsPopup.opened
    readonly property int headerFontPx: dynamicFontSize ? (width > height ? 0.3 * height : 0.15 * width) : 24
    // A cell lower than two headers gives the value half of itself.
    readonly property real headerHeight: Math.min(40, height / 2)

    clip: true

    implicitWidth: 300
    implicitHeight: 100
    color: hovered && path.length > 0 ? Style.colorLayers[Math.min(uiLayer + 1, 8)] : "transparent"

    ChannelProperty on decimalPlaces {
        channelId: gauge.channelId
        property: ChannelProperty.DecPlaces
    }

    RealtimeChannelValueModel {
        id: valueModel
        realTimeDataSource: typeof realtimeChannelData !== "undefined" ? realtimeChannelData : null
        channelId: gauge.channelId
    }
    RealtimeChannelValueModel {
        id: syncModel
        realTimeDataSource: valueModel.realTimeDataSource
        channelId: gauge.syncChannelId
    }

    HoverHandler {
        id: hover
    }

    Rectangle {
        id: header
        objectName: "header"
        width: parent.width
        height: gauge.headerHeight
        color: Style.colorLayers[Math.min(gauge.uiLayer, 8)]

        CvText {
            id: nameText
            objectName: "nameText"
            anchors.left: parent.left
            anchors.leftMargin: Style.dimensionSpacing
            anchors.right: unitsText.left
            anchors.rightMargin: Style.dimensionSpacing // never run into the units
            height: parent.height
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
            fontSizeMode: Text.Fit
            font.pixelSize: gauge.headerFontPx
            text: gauge.customLabel.length > 0 ? gauge.customLabel : channelName
            property string channelName: ""
            ChannelProperty on channelName {
                channelId: gauge.channelId
                property: ChannelProperty.Name
            }
        }
        CvText {
            id: unitsText
            objectName: "unitsText"
            anchors.right: parent.right
            anchors.rightMargin: Style.dimensionSpacing
            width: Math.min(implicitWidth, parent.width / 2)
            height: parent.height
            // The fitted text is narrower than its unshrunk width: it keeps to the right.
            horizontalAlignment: Text.AlignRight
            verticalAlignment: Text.AlignVCenter
            opacity: 0.5
            elide: Text.ElideRight
            fontSizeMode: Text.Fit
            font.pixelSize: gauge.headerFontPx
            text: valueModel.units
        }
    }

    CvText {
        id: valueText
        objectName: "valueText"
        anchors.top: header.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.rightMargin: Style.dimensionSpacing
        horizontalAlignment: Text.AlignRight
        verticalAlignment: Text.AlignVCenter
        font.family: "Jetbrains Mono"
        font.bold: true
        // The largest size up to the preferred one at which the text fits the
        // area under the header; the font is monospaced, so its length and the
        // advance tell its width without laying it out at each size. A line's
        // ascent and descent each round up to a whole pixel.
        font.pixelSize: Math.max(1, Math.floor(Math.min(gauge.dynamicFontSize ? gauge.height / 2 : 48,
                                                        (height - 2) / valueMetrics.lineRatio,
                                                        width / (textLength * valueMetrics.advanceRatio))))
        // Sizes follow the length, which changes far less often than the text.
        readonly property int textLength: text.length
        color: Style.channelStatusColor(valueModel.stale, valueModel.timedOut, Style.colorForeground)
        text: !valueModel.valid ? "-"
                                : valueModel.displayValue + (gauge.showUnits ? " " + valueModel.units : "")
    }

    FontMetrics {
        id: valueMetrics
        readonly property real lineRatio: height / font.pixelSize
        readonly property real advanceRatio: averageCharacterWidth / font.pixelSize
        font.family: valueText.font.family
        font.bold: true
        font.pixelSize: 100
    }

    CvFontIconButton {
        id: editButton
        objectName: "editButton"
        visible: gauge.hovered && gauge.path.length > 0
        anchors.top: parent.top
        anchors.right: parent.right
        anchors.margins: 4
        width: 40
        height: 40
        codePoint: FontIcons.edit
        onClicked: settingsPopup.open()
    }

    NumericalGaugeSettings {
        id: settingsPopup
        path: gauge.path
    }
}
