import QtQuick
import Corvak 1.0

// Two plots on a grey page: presses that a plot does not take reach the page's area.
Rectangle {
    id: page
    width: 400
    height: 560
    color: "#202020"
    property alias timePlot: timePlot
    property alias xyPlot: xyPlot
    property int pagePresses: 0

    MouseArea {
        anchors.fill: parent
        onPressed: page.pagePresses++
    }
    GpuTimePlot {
        id: timePlot
        x: 50
        y: 50
        width: 300
        height: 200
        backgroundColor: "#000080"
        gridlineColor: "#00ff00"
        plottedColors: ["#ff0000"]
        valueMin: 0
        valueMax: 20
        autoscaleIndex: -1
    }
    GpuXyPlot {
        id: xyPlot
        x: 50
        y: 300
        width: 200
        height: 200
        backgroundColor: "#000000"
        gridlineColor: "#404040"
        plottedColors: ["#00ff00"]
        xValueMin: 0
        xValueMax: 10
        valueMin: 0
        valueMax: 10
        autoscaleIndex: -1
    }
}
