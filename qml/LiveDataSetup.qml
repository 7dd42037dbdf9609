import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Corvak 1.0
import Corvak.Misc 1.0
import Corvak.UIComponents 1.0

// The logging layout editor: groups, their pages, and each page's plot count.
Item {
    id: setup
    objectName: "liveDataSetup"

    readonly property int maxGroups: 7
    readonly property int maxPages: 8
    // A selection names an element that exists, or nothing.
    readonly property string groupPath: groupList.selectedIndex >= 0 && groupList.selectedIndex < groups.length
                                        ? "loggingGroups[" + groupList.selectedIndex + "]" : ""
    readonly property string pagePath: groupPath !== "" && pageList.selectedIndex >= 0
                                       && pageList.selectedIndex < pages.length
                                       ? groupPath + ".pages[" + pageList.selectedIndex + "]" : ""

    function edit(path, value) {
        config.modify(setup, ConfigurationCommand.Edit, path, value, ConfigurationPresenter.Client)
    }
    function resize(path, length) {
        config.modify(setup, ConfigurationCommand.Resize, path, length, ConfigurationPresenter.Client)
    }
    // n time plots sharing the page's height.
    function setPlotCount(pagePath, count, share) {
        resize(pagePath + ".components", count)
        for (let k = 0; k < count; ++k) {
            edit(pagePath + ".components[" + k + "].type", 7)
            if (share !== undefined)
                edit(pagePath + ".components[" + k + "].splitRatio", share)
        }
    }
    function appendPage(groupPath) {
        config.modify(setup, ConfigurationCommand.Append, groupPath + ".pages", undefined,
                      ConfigurationPresenter.Client)
        edit(groupPath + ".pages[-1].name", qsTr("New Page"))
        setPlotCount(groupPath + ".pages[-1]", 3, 0.333)
    }
    // Removes what path names; the list's selection goes with it.
    function remove(path, list) {
        list.selectedIndex = -1
        config.modify(setup, ConfigurationCommand.Remove, path, undefined, ConfigurationPresenter.Client)
    }
    function addGroup() {
        config.modify(setup, ConfigurationCommand.Append, "loggingGroups", undefined, ConfigurationPresenter.Client)
        edit("loggingGroups[-1].name", qsTr("New Group"))
        resize("loggingGroups[-1].pages", 1)
        edit("loggingGroups[-1].pages[0].name", qsTr("New Page"))
        setPlotCount("loggingGroups[-1].pages[0]", 3, 0.333)
        groupList.selectedIndex = groups.length - 1
    }

    ConfigListModel {
        id: groups
        root: config.clientRoot
        path: "loggingGroups"
    }
    ConfigListModel {
        id: pages
        root: config.clientRoot
        path: setup.groupPath + ".pages"
    }
    ConfigModel {
        id: group
        root: config.clientRoot
        path: setup.groupPath
    }
    ConfigModel {
        id: page
        root: config.clientRoot
        path: setup.pagePath
    }
    ConfigListModel {
        id: pageComponents
        root: config.clientRoot
        path: setup.pagePath + ".components"
    }

    CvText {
        id: heading
        text: qsTr("Live Data Setup")
        font.pixelSize: Style.fontSizeHeaderPx
    }

    RowLayout {
        anchors.top: heading.bottom
        anchors.topMargin: 10
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        spacing: 20

        // The group columns give way in a narrow window, so that the page
        // column keeps the width of its controls; neither takes the whole
        // width while nothing is selected.
        ColumnLayout {
            Layout.preferredWidth: 260
            Layout.maximumWidth: 260
            Layout.minimumWidth: 160
            Layout.fillWidth: true
            Layout.fillHeight: true
            CvText {
                text: qsTr("Groups")
            }
            DragDropItemList {
                id: groupList
                objectName: "groupList"
                Layout.fillWidth: true
                Layout.fillHeight: true
                listModel: groups
                function labelFetcher(modelItem) { return modelItem.name || qsTr("Unnamed Group") }
                // A chosen group shows its first page, or none: the page list's
                // index belongs to the group chosen before.
                onSelectedIndexChanged: pageList.selectedIndex =
                    selectedIndex >= 0 && config.size("loggingGroups[" + selectedIndex + "].pages",
                                                      ConfigurationPresenter.Client) > 0 ? 0 : -1
            }
            CvButton {
                objectName: "addGroupButton"
                text: qsTr("Add Group")
                enabled: groups.length < setup.maxGroups
                onClicked: setup.addGroup()
            }
            LoadConfigButton {
                objectName: "importGroupButton"
                text: qsTr("Import Group")
                enabled: groups.length < setup.maxGroups
                path: "loggingGroups"
                configType: ConfigurationPresenter.Client
                nameFilters: ["Logging Group (*.logginggroup)"]
            }
        }

        ColumnLayout {
            Layout.preferredWidth: 300
            Layout.maximumWidth: 300
            Layout.minimumWidth: 180
            Layout.fillWidth: true
            Layout.fillHeight: true
            visible: setup.groupPath !== ""
            CvTextInput {
                label: qsTr("Group Name")
                Layout.fillWidth: true
                text: group.data.name || ""
                onEditingFinished: setup.edit(setup.groupPath + ".name", text)
            }
            SaveConfigButton {
                objectName: "saveGroupButton"
                text: qsTr("Save Group")
                path: setup.groupPath
                configType: ConfigurationPresenter.Client
                nameFilters: ["Logging Group (*.logginggroup)"]
            }
            CvConfirmButton {
                objectName: "deleteGroupButton"
                text: qsTr("Delete Group")
                onConfirmed: setup.remove(setup.groupPath, groupList)
            }
            CvText {
                text: qsTr("Pages")
            }
            DragDropItemList {
                id: pageList
                objectName: "pageList"
                Layout.fillWidth: true
                Layout.fillHeight: true
                listModel: pages
                function labelFetcher(modelItem) { return modelItem.name || qsTr("Unnamed Page") }
            }
            CvButton {
                objectName: "addPageButton"
                text: qsTr("Add Page")
                enabled: pages.length < setup.maxPages
                onClicked: setup.appendPage(setup.groupPath)
            }
            LoadConfigButton {
                objectName: "importPageButton"
                text: qsTr("Import Page")
                enabled: pages.length < setup.maxPages
                path: setup.groupPath + ".pages"
                configType: ConfigurationPresenter.Client
                nameFilters: ["Logging Page (*.loggingpage)"]
            }
        }

        ColumnLayout {
            Layout.fillWidth: true
            Layout.minimumWidth: implicitWidth
            Layout.fillHeight: true
            visible: setup.pagePath !== ""
            CvTextInput {
                label: qsTr("Page Name")
                Layout.fillWidth: true
                text: page.data.name || ""
                onEditingFinished: setup.edit(setup.pagePath + ".name", text)
            }
            CvComboBox {
                objectName: "plotCount"
                label: qsTr("Plot Count")
                model: [0, 1, 2, 3, 4]
                currentIndex: Math.min(4, pageComponents.length)
                onActivated: index => setup.setPlotCount(setup.pagePath, index)
            }
            SaveConfigButton {
                objectName: "savePageButton"
                text: qsTr("Save Page")
                path: setup.pagePath
                configType: ConfigurationPresenter.Client
                nameFilters: ["Logging Page (*.loggingpage)"]
            }
            CvConfirmButton {
                objectName: "deletePageButton"
                text: qsTr("Delete Page")
                onConfirmed: setup.remove(setup.pagePath, pageList)
            }
            Item {
                Layout.fillHeight: true
            }
        }
        // Keeps the columns at the left while the page column is hidden.
        Item {
            Layout.fillWidth: true
            visible: setup.pagePath === ""
        }
    }
}
