import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Corvak 1.0
import Corvak.UIComponents 1.0

// Picks up to eight channels for a time plot from a filtered list of all
// channels, orders them, and sets the value range and the autoscale channel.
Item {
    id: setup

    property var plot
    readonly property int maxChannels: 8
    property var selected: []

    // Rewrites the plot's slots from the selection, padded to eight.
    function apply() {
        if (!plot)
            return
        const ids = selected.slice(0, maxChannels)
        while (ids.length < maxChannels)
            ids.push(0)
        plot.plottedIds = ids
    }
    function add(channelId) {
        if (!channelId || selected.length >= maxChannels || selected.indexOf(channelId) >= 0)
            return
        selected = selected.concat([channelId])
        apply()
    }
    function remove(index) {
        const s = selected.slice()
        s.splice(index, 1)
        selected = s
        apply()
    }
    function move(from, to) {
        if (to < 0 || to >= selected.length)
            return
        const s = selected.slice()
        const id = s.splice(from, 1)[0]
        s.splice(to, 0, id)
        selected = s
        apply()
    }
    function reload() {
        if (!plot)
            return
        selected = Array.from(plot.plottedIds).filter(id => id !== 0).slice(0, maxChannels)
        autoscale.currentIndex = plot.autoscaleIndex + 1
        minField.text = plot.valueMin
        maxField.text = plot.valueMax
    }
    Component.onCompleted: reload()

    // The value range and autoscale controls, shared with the older setup.
    component RangeOptions: RowLayout {
        id: options

        property var plot
        property alias minField: minField
        property alias maxField: maxField
        property alias autoscale: autoscale

        spacing: 10

        CvTextInput {
            id: minField
            objectName: "yAxisMin"
            label: qsTr("Y Axis Min")
            text: options.plot ? options.plot.valueMin : ""
            validator: DoubleValidator {}
            onEditingFinished: {
                const v = Number(text)
                if (isFinite(v) && v <= options.plot.valueMax)
                    options.plot.valueMin = v
                text = options.plot.valueMin
            }
        }
        CvTextInput {
            id: maxField
            objectName: "yAxisMax"
            label: qsTr("Y Axis Max")
            text: options.plot ? options.plot.valueMax : ""
            validator: DoubleValidator {}
            onEditingFinished: {
                const v = Number(text)
                if (isFinite(v) && v >= options.plot.valueMin)
                    options.plot.valueMax = v
                text = options.plot.valueMax
            }
        }
        CvComboBox {
            id: autoscale
            objectName: "autoscale"
            label: qsTr("Autoscale")
            model: [qsTr("Off")].concat([1, 2, 3, 4, 5, 6, 7, 8].map(n => qsTr("Channel %1").arg(n)))
            currentIndex: options.plot ? options.plot.autoscaleIndex + 1 : 0
            onActivated: index => options.plot.autoscaleIndex = index - 1
        }
    }

    component ArrowButton: AbstractButton {
        property string arrow
        implicitWidth: 28
        implicitHeight: 28
        opacity: enabled ? 1 : Style.opacityDisabled
        contentItem: Image {
            source: "qrc:/assets/button-arrow-" + parent.arrow + ".png"
            fillMode: Image.PreserveAspectFit
        }
    }

    ColumnLayout {
        anchors.fill: parent
        RowLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: 10

            ColumnLayout {
                Layout.preferredWidth: setup.width / 2
                Layout.fillHeight: true
                CvText {
                    text: qsTr("Available Channels:")
                }
                CvTextInput {
                    id: filterField
                    objectName: "channelFilter"
                    Layout.fillWidth: true
                    label: qsTr("Filter")
                    onTextEdited: available.currentIndex = 0
                    Keys.onUpPressed: available.decrementCurrentIndex()
                    Keys.onDownPressed: available.incrementCurrentIndex()
                    onAccepted: if (available.currentItem)
                                    setup.add(available.currentItem.channelId)
                }
                ListView {
                    id: available
                    objectName: "availableChannels"
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    clip: true
                    model: SiftModelFilter {
                        sourceModel: channelManager.allChannels
                        idRoleName: "channelId"
                        filterTextRoleName: "name"
                        pattern: filterField.text
                        removedIds: setup.selected
                    }
                    delegate: Item {
                        id: availableRow
                        required property string name
                        required property var channelId
                        required property int index
                        // Already chosen channels and the empty placeholder row are not offered.
                        readonly property bool offered: channelId !== 0 && setup.selected.indexOf(channelId) < 0
                        width: ListView.view.width
                        height: offered ? 30 : 0
                        visible: offered
                        Rectangle {
                            anchors.fill: parent
                            color: availableRow.ListView.isCurrentItem ? Style.colorLayer3 : "transparent"
                        }
                        CvText {
                            anchors.verticalCenter: parent.verticalCenter
                            x: 5
                            text: availableRow.name
                        }
                        ArrowButton {
                            objectName: "addChannel"
                            anchors.right: parent.right
                            anchors.verticalCenter: parent.verticalCenter
                            arrow: "right"
                            enabled: setup.selected.length < setup.maxChannels
                            onClicked: setup.add(availableRow.channelId)
                        }
                    }
                }
            }

            ColumnLayout {
                Layout.preferredWidth: setup.width / 2
                Layout.fillHeight: true
                CvText {
                    text: qsTr("Selected Channels:")
                }
                ListView {
                    objectName: "selectedChannels"
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    model: setup.selected
                    delegate: Item {
                        id: selectedRow
                        required property var modelData
                        required property int index
                        width: ListView.view.width
                        height: 30
                        HoverHandler {
                            id: rowHover
                        }
                        ArrowButton {
                            id: removeButton
                            anchors.verticalCenter: parent.verticalCenter
                            arrow: "left"
                            onClicked: setup.remove(selectedRow.index)
                        }
                        CvText {
                            anchors.left: removeButton.right
                            anchors.leftMargin: 5
                            anchors.verticalCenter: parent.verticalCenter
                            ChannelProperty on text {
                                channelId: selectedRow.modelData
                                property: ChannelProperty.Name
                            }
                        }
                        Row {
                            anchors.right: parent.right
                            anchors.verticalCenter: parent.verticalCenter
                            visible: rowHover.hovered
                            ArrowButton {
                                arrow: "up"
                                onClicked: setup.move(selectedRow.index, selectedRow.index - 1)
                            }
                            ArrowButton {
                                arrow: "down"
                                onClicked: setup.move(selectedRow.index, selectedRow.index + 1)
                            }
                        }
                    }
                }
            }
        }
        CvText {
            Layout.topMargin: 10
            text: qsTr("Options")
        }
        RangeOptions {
            id: options
            plot: setup.plot
        }
    }

    property alias minField: options.minField
    property alias maxField: options.maxField
    property alias autoscale: options.autoscale
}
