import QtQuick
import QtQuick.Controls.Basic
import Corvak 1.0
import Corvak.UIComponents

// The drawer's list of live channel values, narrowed by a delayed name filter.
// A row's name can be dragged onto any view that takes channel drops.
Rectangle {
    id: panel

    readonly property var liveModel: typeof liveDataListModel !== "undefined" ? liveDataListModel : null
    readonly property var registry: typeof channelManager !== "undefined" ? channelManager : null

    color: Style.colorBackground
    border.width: 1
    border.color: Style.colorBorder
    implicitWidth: 300
    implicitHeight: 400

    CvHeaderBar {
        id: header
        x: 1
        y: 1
        width: parent.width - 2
        title: qsTr("Data Channels")
    }

    Row {
        id: filterRow
        x: Style.dimensionSpacing
        y: header.y + header.height + Style.dimensionSpacing
        width: parent.width - 2 * Style.dimensionSpacing
        spacing: Style.dimensionSpacing

        CvTextInput {
            id: filterField
            objectName: "filterField"
            width: parent.width - clearButton.width - parent.spacing
            label: qsTr("Filter")
        }
        CvFontIconButton {
            id: clearButton
            objectName: "clearButton"
            implicitWidth: Style.dimensionControlImplicitHeight
            implicitHeight: Style.dimensionControlImplicitHeight
            codePoint: FontIcons.clear
            enabled: filterField.text.length > 0
            onClicked: filterField.text = ""
        }
    }

    SiftModelFilter {
        id: sift
        sourceModel: panel.liveModel
        filterTextRoleName: "name"
        pattern: filterField.text
    }

    LiveListView {
        id: list
        objectName: "channelList"
        x: 1
        y: filterRow.y + filterRow.height + Style.dimensionSpacing
        width: parent.width - 2
        height: parent.height - y - 1
        rows: sift

        delegate: Item {
            id: row

            required property int index
            required property string name
            required property var value
            required property string units
            required property var channelID
            required property int status

            width: ListView.view.width
            height: Math.max(nameSlot.height, valueText.implicitHeight) + 2 * Style.dimensionPadding

            // The name area leaves its slot while dragged and comes back on release.
            Item {
                id: nameSlot
                x: Style.dimensionSpacing
                width: row.width * 0.55 - 2 * Style.dimensionSpacing
                height: nameText.implicitHeight + 2 * Style.dimensionPadding

                Item {
                    id: dragArea
                    objectName: "dragArea"
                    property double draggedChannelID: row.channelID
                    width: nameSlot.width
                    height: nameSlot.height
                    Drag.active: dragHandler.active
                    Drag.keys: ["CorvakID"]
                    Drag.source: dragArea
                    Drag.hotSpot.x: width / 2
                    Drag.hotSpot.y: height / 2

                    CvText {
                        id: nameText
                        y: Style.dimensionPadding
                        width: parent.width
                        text: row.name
                        wrapMode: Text.Wrap
                        // A long name would push every other row out of the drawer.
                        maximumLineCount: 3
                        elide: Text.ElideRight
                    }
                    MouseArea {
                        id: dragHandler
                        property bool active: drag.active
                        anchors.fill: parent
                        drag.target: dragArea
                        onReleased: {
                            dragArea.Drag.drop()
                            dragArea.x = 0
                            dragArea.y = 0
                        }
                    }
                }
            }
            CvText {
                id: valueText
                objectName: "valueText"
                x: nameSlot.x + nameSlot.width
                y: Style.dimensionPadding
                width: row.width * 0.35 - Style.dimensionSpacing
                horizontalAlignment: Text.AlignRight
                text: row.value === undefined ? "" : String(row.value)
                color: Style.channelStatusColor(row.status === 1, row.status === 2, Style.colorOverlay1)
            }
            CvText {
                x: valueText.x + valueText.width + Style.dimensionSpacing
                y: Style.dimensionPadding
                width: row.width * 0.1
                text: row.units
                elide: Text.ElideRight
            }
            Rectangle {
                y: row.height - 1
                width: row.width
                height: 1
                color: Style.colorLayer3
            }
        }
    }

    Connections {
        target: panel.registry
        ignoreUnknownSignals: true
        function onChannelPropertiesChanged() { list.forceLayout() }
    }
}
