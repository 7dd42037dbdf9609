import QtQuick
import LoggerTest 1.0

// What a time plot and its legend do with the data logger presenter.
Item {
    id: root
    width: 320
    height: 160

    property real legendValue: NaN
    property int lastReason: -1
    readonly property string divisionText: dataLoggerPresenter.timePerDivisionMs + " ms/div"

    function placeCursor(time) {
        dataLoggerDataSource.setCursorFromTimeValue(PlotDataSource.INDEX_REALTIME_FIXED_WINDOW, time)
    }
    function showWindow(start, end) {
        dataLoggerPresenter.setWindow(start, end)
    }
    function zoomIn() {
        dataLoggerPresenter.zoom(1)
    }

    PlotProbe {
        id: probe
        objectName: "probe"
        anchors.fill: parent
        channel: 1
        source: dataLoggerDataSource
    }

    Connections {
        target: dataLoggerDataSource
        function onUpdated(reason) {
            root.lastReason = reason
            root.legendValue = dataLoggerDataSource.getCursorValue(PlotDataSource.INDEX_REALTIME_FIXED_WINDOW,
                                                                   probe.channel)
        }
    }
}
