import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Dialogs
import Corvak 1.0
import Corvak.Misc
import Corvak.UIComponents

// Edits the grid groups, their grids and each grid's layout. Every change is a
// command on the client configuration.
Rectangle {
    id: gridSetup

    property alias selectedGroup: groupList.selectedIndex
    property alias selectedGrid: gridList.selectedIndex
    readonly property string groupPath: "gridGroups[" + selectedGroup + "]"
    readonly property string gridPath: groupPath + ".gridViews[" + selectedGrid + "]"

    function send(cmd, path, value) {
        config.modify(gridSetup, cmd, path, value, ConfigurationPresenter.Client)
    }
    // A grid named "New Grid" of 2 x 2 cells at gridsPath's last element.
    function fillNewGrid(gridsPath) {
        send(ConfigurationCommand.Edit, gridsPath + "[-1].name", qsTr("New Grid"))
        send(ConfigurationCommand.Edit, gridsPath + "[-1].rows", 2)
        send(ConfigurationCommand.Edit, gridsPath + "[-1].columns", 2)
        send(ConfigurationCommand.Resize, gridsPath + "[-1].components", 4)
    }
    function addGroup() {
        send(ConfigurationCommand.Append, "gridGroups")
        send(ConfigurationCommand.Edit, "gridGroups[-1].name", qsTr("New Group"))
        send(ConfigurationCommand.Resize, "gridGroups[-1].gridViews", 1)
        fillNewGrid("gridGroups[-1].gridViews")
        selectedGroup = groups.length - 1
        selectedGrid = 0
    }
    function addGrid() {
        send(ConfigurationCommand.Append, groupPath + ".gridViews")
        fillNewGrid(groupPath + ".gridViews")
        selectedGrid = grids.length - 1
    }
    // The layout choice: the dimension, then as many components as cells.
    function setLayout(field, value) {
        send(ConfigurationCommand.Edit, gridPath + "." + field, value)
        const rows = Math.max(1, Number(gridConfig.data.rows || 1))
        const columns = Math.max(1, Number(gridConfig.data.columns || 1))
        send(ConfigurationCommand.Resize, gridPath + ".components", rows * columns)
    }

    color: Style.colorBackground

    ConfigListModel {
        id: groups
        root: config.clientRoot
        path: "gridGroups"
    }
    ConfigListModel {
        id: grids
        root: config.clientRoot
        path: gridSetup.groupPath + ".gridViews"
    }
    ConfigModel {
        id: groupConfig
        root: config.clientRoot
        path: gridSetup.groupPath
    }
    ConfigModel {
        id: gridConfig
        root: config.clientRoot
        path: gridSetup.gridPath
    }

    CvHeaderBar {
        id: header
        width: parent.width
        title: qsTr("Data Grid Setup")
    }

    Row {
        anchors.top: header.bottom
        anchors.topMargin: Style.dimensionSpacing
        anchors.bottom: parent.bottom
        width: parent.width
        spacing: Style.dimensionSpacing

        // Groups
        Column {
            width: (parent.width - 2 * parent.spacing) / 3
            height: parent.height
            spacing: Style.dimensionSpacing
            CvText { text: qsTr("Groups"); font.bold: true }
            DragDropItemList {
                id: groupList
                objectName: "groupList"
                width: parent.width
                height: parent.height * 0.5
                listModel: groups
                key: "gridGroups"
                function labelFetcher(modelItem) { return modelItem.name || qsTr("Unnamed Group") }
                onSelectedIndexChanged: gridList.selectedIndex = selectedIndex >= 0 && grids.length > 0 ? 0 : -1
            }
            CvButton {
                objectName: "addGroupButton"
                text: qsTr("Add Group")
                onClicked: gridSetup.addGroup()
            }
            LoadConfigButton {
                text: qsTr("Import Group")
                path: "gridGroups"
                configType: ConfigurationPresenter.Client
                nameFilters: [qsTr("Grid Group (*.gridgroup)")]
            }
            CvTextInput {
                objectName: "groupNameField"
                visible: groupConfig.valid
                width: parent.width
                label: qsTr("Group Name")
                text: groupConfig.valid ? groupConfig.data.name || "" : ""
                onEditingFinished: gridSetup.send(ConfigurationCommand.Edit, gridSetup.groupPath + ".name", text)
            }
            SaveConfigButton {
                visible: groupConfig.valid
                text: qsTr("Save Group")
                path: gridSetup.groupPath
                configType: ConfigurationPresenter.Client
                nameFilters: [qsTr("Grid Group (*.gridgroup)")]
            }
            CvConfirmButton {
                objectName: "deleteGroupButton"
                visible: groupConfig.valid
                text: qsTr("Delete Group")
                onConfirmed: {
                    const path = gridSetup.groupPath
                    gridSetup.selectedGroup = -1
                    gridSetup.send(ConfigurationCommand.Remove, path)
                }
            }
        }

        // Grids of the selected group
        Column {
            width: (parent.width - 2 * parent.spacing) / 3
            height: parent.height
            spacing: Style.dimensionSpacing
            visible: groupConfig.valid
            CvText { text: qsTr("Grids"); font.bold: true }
            DragDropItemList {
                id: gridList
                objectName: "gridList"
                width: parent.width
                height: parent.height * 0.5
                listModel: grids
                key: "gridViews"
                function labelFetcher(modelItem) { return modelItem.name || qsTr("Unnamed Grid") }
            }
            CvButton {
                objectName: "addGridButton"
                text: qsTr("Add Grid")
                onClicked: gridSetup.addGrid()
            }
            LoadConfigButton {
                text: qsTr("Import Grid")
                path: gridSetup.groupPath + ".gridViews"
                configType: ConfigurationPresenter.Client
                nameFilters: [qsTr("Data Grid (*.datagrid)")]
            }
            CvTextInput {
                objectName: "gridNameField"
                visible: gridConfig.valid
                width: parent.width
                label: qsTr("Grid Name")
                text: gridConfig.valid ? gridConfig.data.name || "" : ""
                onEditingFinished: gridSetup.send(ConfigurationCommand.Edit, gridSetup.gridPath + ".name", text)
            }
            SaveConfigButton {
                visible: gridConfig.valid
                text: qsTr("Save Grid")
                path: gridSetup.gridPath
                configType: ConfigurationPresenter.Client
                nameFilters: [qsTr("Data Grid (*.datagrid)")]
            }
            CvConfirmButton {
                objectName: "deleteGridButton"
                visible: gridConfig.valid
                text: qsTr("Delete Grid")
                onConfirmed: {
                    const path = gridSetup.gridPath
                    gridSetup.selectedGrid = -1
                    gridSetup.send(ConfigurationCommand.Remove, path)
                }
            }
        }

        // Layout of the selected grid
        Column {
            width: (parent.width - 2 * parent.spacing) / 3
            spacing: Style.dimensionSpacing
            visible: gridConfig.valid
            CvText { text: qsTr("Grid Layout"); font.bold: true }
            CvComboBox {
                objectName: "rowsChoice"
                width: parent.width
                label: qsTr("Rows")
                model: [1, 2, 3, 4, 5, 6, 7, 8, 9]
                currentIndex: Math.max(1, Number(gridConfig.valid ? gridConfig.data.rows || 1 : 1)) - 1
                onActivated: function (index) { gridSetup.setLayout("rows", index + 1) }
            }
            CvComboBox {
                objectName: "columnsChoice"
                width: parent.width
                label: qsTr("Columns")
                model: [1, 2, 3, 4, 5, 6]
                currentIndex: Math.max(1, Number(gridConfig.valid ? gridConfig.data.columns || 1 : 1)) - 1
                onActivated: function (index) { gridSetup.setLayout("columns", index + 1) }
            }
        }
    }
}
