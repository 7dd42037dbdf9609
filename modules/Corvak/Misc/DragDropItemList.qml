import QtQuick
import QtQuick.Controls.Basic
import Corvak 1.0
import Corvak.UIComponents

// A list of the elements of one repeated configuration field (a
// ConfigListModel) with drag-and-drop reordering and a cut, copy, paste and
// delete menu. Every command goes to the root that the list model shows.
ListView {
    id: list

    property var listModel
    property string key: ""
    property bool dragAcrossSections: false
    property string listModelRole: "modelData"
    property alias selectedIndex: list.currentIndex
    readonly property string selectedPath: currentItem ? currentItem.itemPath : ""

    property int uiLayer: 0
    property color tabIdleColor: Style.colorControl
    property color tabSelectedColor: Style.colorPrimary
    property color insertHintColor: Style.colorForegroundActive
    property int insertHintHeight: 1
    property int listViewSpacing: 3

    // The root the listed elements belong to.
    readonly property int rootType: listModel && listModel.root ? listModel.root.type : ConfigurationPresenter.Client

    function labelFetcher(modelItem) { return modelItem[listModelRole] }
    function sublabelFetcher(modelItem) { return "" }

    function itemMoved(oldIndex, newIndex) {
        config.modify(list, ConfigurationCommand.Move, listModel.path + "[" + oldIndex + "]", newIndex, rootType)
        selectedIndex = -1
        selectedIndex = newIndex
    }

    function elementCommand(cmd, row) {
        return config.modify(null, cmd, listModel.path + "[" + row + "]", undefined, rootType)
    }

    model: listModel
    spacing: listViewSpacing
    clip: true
    currentIndex: -1
    boundsBehavior: Flickable.StopAtBounds

    delegate: Item {
        id: row

        required property int index
        required property var model
        readonly property string itemPath: model.path
        readonly property string dragKey: "DragDropItemList/" + list.key
                                          + (list.dragAcrossSections ? "" : "/" + ListView.section)
        readonly property bool dragging: mouse.drag.active

        width: list.width
        height: tab.height
        z: dragging ? 10 : 0

        Rectangle {
            id: tab
            objectName: "rowTab"
            width: row.width
            height: labels.implicitHeight + 2 * Style.dimensionPadding
            opacity: row.dragging ? 0.8 : 1
            color: row.ListView.isCurrentItem ? list.tabSelectedColor : list.tabIdleColor
            border.color: Style.colorBorder

            Drag.active: row.dragging
            Drag.keys: [row.dragKey]
            Drag.source: row
            Drag.hotSpot.x: width / 2
            Drag.hotSpot.y: height / 2

            Column {
                id: labels
                x: Style.dimensionPadding
                y: Style.dimensionPadding
                width: parent.width - 2 * Style.dimensionPadding
                CvText {
                    objectName: "rowLabel"
                    width: parent.width
                    elide: Text.ElideRight
                    text: list.labelFetcher(row.model)
                    // The current row's tab is filled with the active colour: its text
                    // must stand out from it.
                    color: row.ListView.isCurrentItem ? Style.colorForegroundHighlight : Style.colorForeground
                }
                CvText {
                    width: parent.width
                    elide: Text.ElideRight
                    text: list.sublabelFetcher(row.model)
                    visible: text !== ""
                    font.pixelSize: Style.fontSizeNotePx
                }
            }
        }

        MouseArea {
            id: mouse
            anchors.fill: parent
            acceptedButtons: Qt.LeftButton | Qt.RightButton
            drag.target: tab
            drag.axis: Drag.XAndYAxis
            drag.minimumX: -30
            drag.maximumX: 30
            onPressed: function (event) {
                list.currentIndex = row.index
                if (event.button === Qt.RightButton) {
                    rowMenu.row = row.index
                    rowMenu.popup()
                }
            }
            onReleased: {
                if (row.dragging)
                    tab.Drag.drop()
                tab.x = 0
                tab.y = 0
            }
        }

        DropArea {
            id: drop
            anchors.fill: parent
            keys: [row.dragKey]
            readonly property bool upperHalf: drag.y < height / 2
            onDropped: function (event) {
                const from = event.source.index
                let to = upperHalf ? row.index : row.index + 1
                if (from < to)
                    to -= 1
                if (to >= 0)
                    list.itemMoved(from, to)
            }
        }

        Rectangle {
            visible: drop.containsDrag && drop.drag.source !== row
            width: parent.width
            height: list.insertHintHeight
            y: drop.upperHalf ? -Math.ceil(list.spacing / 2) - height : parent.height + Math.floor(list.spacing / 2)
            color: list.insertHintColor
        }
    }

    footer: Item {
        id: footer
        width: list.width
        height: list.count === 0 ? 100 : 0
        visible: list.count === 0

        CvText {
            anchors.centerIn: parent
            text: qsTr("Paste Here")
        }
        MouseArea {
            anchors.fill: parent
            acceptedButtons: Qt.RightButton
            onPressed: footerMenu.popup()
        }
        CvMenu {
            id: footerMenu
            objectName: "footerMenu"
            Action {
                text: qsTr("Paste")
                onTriggered: config.modify(footer, ConfigurationCommand.Paste, list.listModel.path, undefined,
                                           list.rootType)
            }
        }
    }

    CvMenu {
        id: rowMenu
        objectName: "rowMenu"
        property int row: -1
        Action {
            text: qsTr("Cut")
            // A Remove cannot be undone: only what was copied goes.
            onTriggered: {
                if (list.elementCommand(ConfigurationCommand.Copy, rowMenu.row))
                    list.elementCommand(ConfigurationCommand.Remove, rowMenu.row)
            }
        }
        Action {
            text: qsTr("Copy")
            onTriggered: list.elementCommand(ConfigurationCommand.Copy, rowMenu.row)
        }
        Action {
            text: qsTr("Paste")
            onTriggered: list.elementCommand(ConfigurationCommand.Paste, rowMenu.row)
        }
        CvMenuSeparator {}
        Action {
            text: qsTr("Delete")
            onTriggered: list.elementCommand(ConfigurationCommand.Remove, rowMenu.row)
        }
    }
}
