import QtQuick
import Corvak 1.0
import Corvak.UIComponents 1.0

// A time-plot cell of a logging page: its channels, range and autoscale slot
// come from the page's configuration, and a closed setup writes them back.
CvDataLoggerTimePlot {
    id: timePlot

    property int channelId1: 0
    property int channelId2: 0
    property int channelId3: 0
    property int channelId4: 0
    property int channelId5: 0
    property int channelId6: 0
    property int channelId7: 0
    property int channelId8: 0
    property real yAxisMinimum: 0
    property real yAxisMaximum: 0
    property int autoScaleChannelIndex: 0
    // The component's path followed by ".timePlot".
    property string path: ""

    quickAddMode: true
    backgroundColor: Style.colorBackground
    presenter: dataLoggerPresenter
    plottedIds: [channelId1, channelId2, channelId3, channelId4, channelId5, channelId6, channelId7, channelId8]
    valueMin: yAxisMinimum
    valueMax: yAxisMaximum
    autoscaleIndex: autoScaleChannelIndex

    function store(field, value) {
        config.modify(timePlot, ConfigurationCommand.Edit, path + "." + field, value, ConfigurationPresenter.Client)
    }

    onSettingsChanged: {
        const ids = slotsOf(plottedIds)
        for (let i = 0; i < 8; ++i)
            store("channelId" + (i + 1), ids[i])
        store("yAxisMinimum", valueMin)
        store("yAxisMaximum", valueMax)
        store("autoScaleChannelIndex", autoscaleIndex)
    }
}
