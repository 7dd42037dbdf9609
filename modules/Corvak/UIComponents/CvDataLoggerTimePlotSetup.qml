import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Corvak.UIComponents 1.0

// The older time-plot setup: one channel chooser per slot, and the range options.
ColumnLayout {
    id: setup

    property var plot

    function setSlot(index, channelId) {
        const ids = Array.from(plot.plottedIds).slice(0, 8)
        while (ids.length < 8)
            ids.push(0)
        ids[index] = channelId
        plot.plottedIds = ids
    }

    GridLayout {
        columns: 4
        Repeater {
            model: 8
            delegate: CvComboBox {
                id: chooser
                required property int index
                objectName: "channelChooser" + index
                label: qsTr("Channel %1").arg(index + 1)
                model: channelManager.allChannels
                textRole: "name"
                valueRole: "channelId"
                // The plot and the list both arrive after creation: show the
                // slot's channel whenever either changes.
                readonly property int plotChannel: setup.plot ? (setup.plot.plottedIds[index] || 0) : 0
                function showPlotChannel() {
                    currentIndex = indexOfValue(plotChannel)
                }
                onPlotChannelChanged: showPlotChannel()
                onCountChanged: showPlotChannel()
                // The signal's own argument is the row chosen, not this slot.
                onActivated: setup.setSlot(chooser.index, currentValue)
            }
        }
    }
    CvDataLoggerTimePlotSetupQuickAdd.RangeOptions {
        plot: setup.plot
    }
}
