import QtQuick
import QtQuick.Controls.Basic
import Corvak.UIComponents

// The drawer's list of recent events with how long ago each arrived.
Rectangle {
    id: panel

    readonly property var eventModel: typeof liveEventListModel !== "undefined" ? liveEventListModel : null
    readonly property var registry: typeof channelManager !== "undefined" ? channelManager : null
    // Wall-clock milliseconds; tests replace it to pin "now".
    property var wallClock: function () { return Date.now() }
    property double nowMs: wallClock()

    // The age of a row, in the rounding the list shows.
    function ageText(ageMs) {
        if (ageMs < 1000)
            return qsTr("just now")
        if (ageMs < 60000)
            return qsTr("%n seconds ago", "", Math.round(ageMs / 1000))
        if (ageMs < 3600000)
            return qsTr("%n minutes ago", "", Math.round(ageMs / 60000))
        return qsTr("over an hour ago")
    }

    color: Style.colorBackground
    border.width: 1
    border.color: Style.colorBorder
    implicitWidth: 300
    implicitHeight: 300

    Timer {
        interval: 1000
        repeat: true
        running: true
        onTriggered: panel.nowMs = panel.wallClock()
    }
    onWallClockChanged: nowMs = wallClock()

    CvHeaderBar {
        id: header
        x: 1
        y: 1
        width: parent.width - 2
        title: qsTr("Event List")
    }

    LiveListView {
        id: list
        objectName: "eventList"
        x: 1
        y: header.y + header.height
        width: parent.width - 2
        height: clearButton.y - y - Style.dimensionSpacing
        rows: panel.eventModel

        delegate: Item {
            id: row

            required property string name
            required property var channelID
            required property double timeStamp

            width: ListView.view.width
            height: Math.max(nameText.implicitHeight, ageLabel.implicitHeight) + 2 * Style.dimensionPadding

            Item {
                id: dragArea
                objectName: "dragArea"
                property double draggedChannelID: row.channelID
                x: Style.dimensionSpacing
                width: row.width / 2
                height: row.height
                Drag.active: dragHandler.drag.active
                Drag.keys: ["CorvakID"]
                Drag.source: dragArea
                Drag.hotSpot.x: width / 2
                Drag.hotSpot.y: height / 2

                CvText {
                    id: nameText
                    y: Style.dimensionPadding
                    width: parent.width
                    text: row.name
                    elide: Text.ElideRight
                }
                MouseArea {
                    id: dragHandler
                    anchors.fill: parent
                    drag.target: dragArea
                    onReleased: {
                        dragArea.Drag.drop()
                        dragArea.x = Style.dimensionSpacing
                        dragArea.y = 0
                    }
                }
            }
            CvText {
                id: ageLabel
                objectName: "ageText"
                x: row.width / 2
                y: Style.dimensionPadding
                width: row.width / 2 - Style.dimensionSpacing
                horizontalAlignment: Text.AlignRight
                color: Style.colorOverlay1
                text: panel.ageText(panel.nowMs - row.timeStamp)
            }
            Rectangle {
                y: row.height - 1
                width: row.width
                height: 1
                color: Style.colorLayer3
            }
        }
    }

    CvButton {
        id: clearButton
        objectName: "clearButton"
        x: Style.dimensionSpacing
        y: parent.height - height - Style.dimensionSpacing
        text: qsTr("Clear")
        enabled: panel.eventModel !== null
        onClicked: panel.eventModel.clear()
    }

    Connections {
        target: panel.registry
        ignoreUnknownSignals: true
        function onChannelPropertiesChanged() { list.forceLayout() }
    }
}
