import QtQuick
import QtQuick.Controls.Basic
import Corvak 1.0
import Corvak.UIComponents 1.0

// A GPU time plot of up to eight channels with a legend of the values at the
// cursor, channels dropped onto it from the channel lists, and a setup pop-up.
GpuTimePlot {
    id: plot

    property bool quickAddMode: false
    property bool hasSettings: true
    property font font: Qt.font({family: "Inter", pixelSize: fontSize})
    property font captionFont: Qt.font({family: "Inter", pixelSize: Style.fontSizeNormalPx})
    property int fontSize: Style.fontSizeExtraLargePx

    // The legend's values: read again on every presenter update.
    property int legendRevision: 0

    signal settingsChanged()

    function getSettings() {
        return {
            "plottedIds": Array.from(plottedIds),
            "valueMin": valueMin,
            "valueMax": valueMax,
            "autoscaleIndex": autoscaleIndex
        }
    }
    function loadSettings(settings) {
        plottedIds = settings.plottedIds
        valueMin = settings.valueMin
        valueMax = settings.valueMax
        autoscaleIndex = settings.autoscaleIndex
    }

    // The slots padded with empty ones to eight entries.
    function slotsOf(ids) {
        const out = Array.from(ids).slice(0, 8)
        while (out.length < 8)
            out.push(0)
        return out
    }

    // A dropped channel takes the first empty slot; with none nothing changes.
    function addChannel(channelId) {
        const ids = slotsOf(plottedIds)
        const free = ids.indexOf(0)
        if (free < 0 || !channelId)
            return false
        ids[free] = channelId
        plottedIds = ids
        return true
    }

    plottedIds: [0, 0, 0, 0, 0, 0, 0, 0]
    plottedColors: Style.colorsOnPlot
    gridlineColor: Style.colorLayer5
    valueMin: 0
    valueMax: 16000

    Connections {
        target: plot.presenter
        function onUpdated() { plot.legendRevision++ }
    }

    DropArea {
        anchors.fill: parent
        keys: ["CorvakID"]
        onDropped: drop => {
            if (drop.source && drop.source.draggedChannelID !== undefined)
                plot.addChannel(drop.source.draggedChannelID)
        }
    }

    Rectangle {
        id: legend
        objectName: "legend"
        x: 5
        y: 5
        width: 400
        height: legendColumn.implicitHeight + 8
        visible: legendRepeater.count > 0 && Array.from(plot.plottedIds).some(id => id !== 0)
        opacity: 0.7
        color: Style.colorBackground
        border.color: Style.colorBorder
        Column {
            id: legendColumn
            x: 4
            y: 4
            Repeater {
                id: legendRepeater
                model: plot.slotsOf(plot.plottedIds)
                // Placed by hand, not by a Row: a value whose width changes
                // with every batch must not lay the legend out again, which
                // the software scene graph answers with a frame of its own.
                delegate: Item {
                    id: legendRow
                    required property int index
                    required property var modelData
                    readonly property color slotColor: index < plot.plottedColors.length ? plot.plottedColors[index]
                                                                                            : "white"
                    visible: modelData !== 0
                    width: 392
                    height: visible ? legendName.implicitHeight : 0
                    Text {
                        id: legendName
                        width: 320
                        elide: Text.ElideRight
                        color: legendRow.slotColor
                        font: plot.captionFont
                        ChannelProperty on text {
                            channelId: legendRow.modelData
                            property: ChannelProperty.NameWithUnits
                        }
                    }
                    Text {
                        objectName: "legendValue" + legendRow.index
                        x: legendName.width + 6
                        color: legendRow.slotColor
                        font: plot.captionFont
                        text: {
                            plot.legendRevision
                            if (!plot.presenter || legendRow.modelData === 0)
                                return ""
                            return channelManager.displayValue(legendRow.modelData,
                                                               plot.presenter.getCursorValue(0, legendRow.modelData),
                                                               false)
                        }
                    }
                }
            }
        }
    }

    Text {
        objectName: "divisionLabel"
        anchors.left: parent.left
        anchors.bottom: parent.bottom
        anchors.margins: 5
        opacity: 0.5
        color: Style.colorForeground
        font: plot.captionFont
        // The division drawn; String() keeps a large one from reading as 2.5e+07.
        text: qsTr("%1ms/div").arg(String(plot.gridDivisionMs))
    }

    CvFontIconButton {
        objectName: "editPlotButton"
        anchors.top: parent.top
        anchors.right: parent.right
        anchors.margins: 5
        visible: plot.hasSettings
        codePoint: FontIcons.edit
        toolTipText: qsTr("Edit Plot Settings")
        onClicked: (plot.quickAddMode ? quickAddPopup : setupPopup).open()
    }

    component SetupPopup: CvPopup {
        // Inside the set-ups' own bindings "plot" names their property, not this plot.
        readonly property Item timePlot: plot
        onClosed: plot.settingsChanged()
    }

    SetupPopup {
        id: quickAddPopup
        objectName: "quickAddPopup"
        // Smaller in a smaller window, its channel lists shrinking first:
        // centred, it keeps its close button (past its right edge) and every
        // control inside the window.
        width: Math.min(900, parent ? parent.width - 100 : 900)
        height: Math.min(800, parent ? parent.height - 20 : 800)
        deferredContentItem: CvDataLoggerTimePlotSetupQuickAdd {
            plot: quickAddPopup.timePlot
        }
    }

    SetupPopup {
        id: setupPopup
        objectName: "setupPopup"
        width: 1300
        height: 200
        deferredContentItem: CvDataLoggerTimePlotSetup {
            plot: setupPopup.timePlot
        }
    }
}
