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
    // -1 is "nothing selected": as a path index it would name the last element.
    readonly property string groupPath: selectedGroup >= 0 ? "gridGroups[" + selectedGroup + "]" : ""
    readonly property string gridPath: hasGroup && selectedGrid >= 0 ? groupPath + ".gridViews[" + selectedGrid + "]" : ""
    readonly property bool hasGroup: selectedGroup >= 0 && groupConfig.valid
    readonly property bool hasGrid: gridPath !== "" && gridConfig.valid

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
        if (!hasGroup)
            return
        send(ConfigurationCommand.Append, groupPath + ".gridViews")
        fillNewGrid(groupPath + ".gridViews")
        selectedGrid = grids.length - 1
    }
    // The layout choice: the dimension, then as many components as cells.
    function setLayout(field, value) {
        if (!hasGrid)
            return
        send(ConfigurationCommand.Edit, gridPath + "." + field, value)
        const rows = Math.max(1, Number(gridConfig.data.rows || 1))
        const columns = Math.max(1, Number(gridConfig.data.columns || 1))
        send(ConfigurationCommand.Resize, gridPath + ".components", rows * columns)
    }

    // The height a column's list may take beside the column's other shown
    // items: up to half the column, less in a short window, so that the
    // buttons under it stay inside the set-up.
    function listHeight(column, list) {
        let taken = 0
        let shown = 0
        for (let i = 0; i < column.children.length; ++i) {
            const child = column.children[i]
            if (!child.visible)
                continue
            ++shown
            if (child !== list)
                taken += child.height
        }
        const room = column.height - taken - Math.max(0, shown - 1) * column.spacing
        return Math.max(60, Math.min(column.height * 0.5, room))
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
                height: gridSetup.listHeight(parent, groupList)
                listModel: groups
                key: "gridGroups"
                function labelFetcher(modelItem) { return modelItem.name || qsTr("Unnamed Group") }
                // The grid list may still show the group chosen before.
                onSelectedIndexChanged: gridList.selectedIndex =
                    selectedIndex >= 0 && config.size("gridGroups[" + selectedIndex + "].gridViews",
                                                      ConfigurationPresenter.Client) > 0 ? 0 : -1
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
                visible: gridSetup.hasGroup
                width: parent.width
                label: qsTr("Group Name")
                text: gridSetup.hasGroup ? groupConfig.data.name || "" : ""
                onEditingFinished: gridSetup.send(ConfigurationCommand.Edit, gridSetup.groupPath + ".name", text)
            }
            SaveConfigButton {
                visible: gridSetup.hasGroup
                text: qsTr("Save Group")
                path: gridSetup.groupPath
                configType: ConfigurationPresenter.Client
                nameFilters: [qsTr("Grid Group (*.gridgroup)")]
            }
            CvConfirmButton {
                objectName: "deleteGroupButton"
                visible: gridSetup.hasGroup
                text: qsTr("Delete Group")
                onConfirmed: {
                    if (!gridSetup.hasGroup)
                        return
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
            visible: gridSetup.hasGroup
            CvText { text: qsTr("Grids"); font.bold: true }
            DragDropItemList {
                id: gridList
                objectName: "gridList"
                width: parent.width
                height: gridSetup.listHeight(parent, gridList)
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
                visible: gridSetup.hasGrid
                width: parent.width
                label: qsTr("Grid Name")
                text: gridSetup.hasGrid ? gridConfig.data.name || "" : ""
                onEditingFinished: gridSetup.send(ConfigurationCommand.Edit, gridSetup.gridPath + ".name", text)
            }
            SaveConfigButton {
                visible: gridSetup.hasGrid
                text: qsTr("Save Grid")
                path: gridSetup.gridPath
                configType: ConfigurationPresenter.Client
                nameFilters: [qsTr("Data Grid (*.datagrid)")]
            }
            CvConfirmButton {
                objectName: "deleteGridButton"
                visible: gridSetup.hasGrid
                text: qsTr("Delete Grid")
                onConfirmed: {
                    if (!gridSetup.hasGrid)
                        return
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
            visible: gridSetup.hasGrid
            CvText { text: qsTr("Grid Layout"); font.bold: true }
            CvComboBox {
                objectName: "rowsChoice"
                width: parent.width
                label: qsTr("Rows")
                model: [1, 2, 3, 4, 5, 6, 7, 8, 9]
                currentIndex: Math.max(1, Number(gridSetup.hasGrid ? gridConfig.data.rows || 1 : 1)) - 1
                onActivated: function (index) { gridSetup.setLayout("rows", index + 1) }
            }
            CvComboBox {
                objectName: "columnsChoice"
                width: parent.width
                label: qsTr("Columns")
                model: [1, 2, 3, 4, 5, 6]
                currentIndex: Math.max(1, Number(gridSetup.hasGrid ? gridConfig.data.columns || 1 : 1)) - 1
                onActivated: function (index) { gridSetup.setLayout("columns", index + 1) }
            }
        }
    }
}
