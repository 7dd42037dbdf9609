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
        width: parent.width
        height: 40
        color: Style.colorLayers[Math.min(gauge.uiLayer, 8)]

        CvText {
            id: nameText
            objectName: "nameText"
            anchors.left: parent.left
            anchors.leftMargin: Style.dimensionSpacing
            anchors.right: unitsText.left
            anchors.verticalCenter: parent.verticalCenter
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
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(implicitWidth, parent.width / 2)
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
        font.pixelSize: gauge.dynamicFontSize ? Math.max(1, gauge.height / 2) : 48
        color: Style.channelStatusColor(valueModel.stale, valueModel.timedOut, Style.colorForeground)
        text: !valueModel.valid ? "-"
                                : valueModel.displayValue + (gauge.showUnits ? " " + valueModel.units : "")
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
