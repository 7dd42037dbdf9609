import QtQuick
import Corvak 1.0

// Loads the cell that a component's type draws: numerical (0) or time plot
// (7); every other type leaves the cell empty.
Item {
    id: loader

    required property string path
    property int uiLayer: 1
    property bool dynamicFontSize: false
    property bool unloadWhenHidden: false
    readonly property int componentType: component.valid && component.data.type !== undefined ? component.data.type : -1
    readonly property Item item: cell.item

    signal buttonClicked(string label)

    ConfigModel {
        id: component
        root: config.clientRoot
        path: loader.path
    }

    Loader {
        id: cell
        anchors.fill: parent
        active: (component.valid && !loader.unloadWhenHidden) || loader.visible
        source: loader.componentType === 0 ? "NumericalGauge.qml"
                                           : loader.componentType === 7 ? "TimePlotComponent.qml" : ""
        onLoaded: {
            if (loader.componentType === 0)
                bindNumerical(item)
            else if (loader.componentType === 7)
                bindTimePlot(item)
        }

        function field(name, fallback) {
            const value = component.valid ? component.data[name] : undefined
            return value === undefined || value === null ? fallback : value
        }
        function bindNumerical(gauge) {
            gauge.channelId = Qt.binding(() => field("numericalConfig_channelId", 0))
            gauge.showSyncIcon = Qt.binding(() => field("numericalConfig_showSyncIcon", false))
            gauge.syncChannelId = Qt.binding(() => field("numericalConfig_syncChannelId", 0))
            gauge.customLabel = Qt.binding(() => field("numericalConfig_customLabel", ""))
            gauge.path = Qt.binding(() => loader.path)
            gauge.uiLayer = Qt.binding(() => loader.uiLayer)
            gauge.dynamicFontSize = Qt.binding(() => loader.dynamicFontSize)
        }
        function bindTimePlot(plot) {
            for (let i = 1; i <= 8; ++i) {
                const name = "channelId" + i
                plot[name] = Qt.binding(() => field("timePlot_" + name, 0))
            }
            plot.yAxisMinimum = Qt.binding(() => field("timePlot_yAxisMinimum", 0))
            plot.yAxisMaximum = Qt.binding(() => field("timePlot_yAxisMaximum", 0))
            plot.autoScaleChannelIndex = Qt.binding(() => field("timePlot_autoScaleChannelIndex", -1))
            plot.path = Qt.binding(() => loader.path + ".timePlot")
        }
    }
}
