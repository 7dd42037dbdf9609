import QtQuick

// A list row showing the model's name; the current row is lit with a bar at its left.
Rectangle {
    id: row

    required property int index
    required property var model
    property int uiLayer: 0
    readonly property bool current: ListView.isCurrentItem

    width: ListView.view ? ListView.view.width : 200
    height: 25
    color: current ? Style.colorLayers[Math.min(8, uiLayer + 1)] : "transparent"

    Rectangle {
        visible: row.current
        width: 10
        height: parent.height
        color: Style.colorForegroundActive
    }
    CvText {
        x: 10 + Style.dimensionSpacing
        width: parent.width - x
        height: parent.height
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
        text: row.model.name !== undefined ? row.model.name : ""
    }
    TapHandler {
        onTapped: if (row.ListView.view)
                      row.ListView.view.currentIndex = row.index
    }
}
