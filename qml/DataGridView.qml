import QtQuick
import QtQuick.Controls.Basic
import Corvak 1.0
import Corvak.UIComponents

// The grid page: a tab per grid group, a tab per grid of the chosen group and
// that grid below; the chosen tabs are kept in the settings.
Item {
    id: view

    readonly property int groupIndex: groupTabs.currentIndex
    readonly property int gridIndex: gridTabs.currentIndex
    readonly property bool hasGrid: groups.length > 0 && groupIndex >= 0 && grids.length > 0 && gridIndex >= 0

    ConfigListModel {
        id: groups
        root: config.clientRoot
        path: "gridGroups"
    }
    ConfigListModel {
        id: grids
        root: config.clientRoot
        path: "gridGroups[" + view.groupIndex + "].gridViews"
    }

    Row {
        id: topRow
        width: parent.width
        CvTabBar {
            id: groupTabs
            objectName: "groupTabs"
            width: parent.width - editButton.width
            // The tab bar moves its index as tabs come and go; the stored one wins.
            readonly property int storedIndex: settingsPresenter.currentGridGroupIndex
            function restore() {
                if (storedIndex >= 0 && storedIndex < count)
                    setCurrentIndex(storedIndex)
            }
            onStoredIndexChanged: restore()
            onCountChanged: restore()
            Repeater {
                model: groups
                delegate: CvTabButton {
                    required property int index
                    required property string name
                    width: 100
                    text: name
                    onClicked: {
                        if (settingsPresenter.currentGridGroupIndex !== index) {
                            settingsPresenter.currentGridGroupIndex = index
                            settingsPresenter.currentGridViewIndex = 0
                            gridTabs.setCurrentIndex(0)
                        }
                    }
                }
            }
        }
        CvFontIconButton {
            id: editButton
            objectName: "editGridSettingsButton"
            codePoint: FontIcons.edit
            toolTipText: qsTr("Edit Grid Settings")
            onClicked: setupPopup.open()
        }
    }

    CvTabBar {
        id: gridTabs
        objectName: "gridTabs"
        anchors.top: topRow.bottom
        width: parent.width
        visible: groups.length > 0 && grids.length > 0
        readonly property int storedIndex: settingsPresenter.currentGridViewIndex
        function restore() {
            if (storedIndex >= 0 && storedIndex < count)
                setCurrentIndex(storedIndex)
        }
        onStoredIndexChanged: restore()
        onCountChanged: restore()
        Repeater {
            model: grids
            delegate: CvTabButton {
                required property int index
                required property string name
                width: 100
                text: name
                onClicked: settingsPresenter.currentGridViewIndex = index
            }
        }
    }

    Loader {
        objectName: "gridLoader"
        anchors.top: gridTabs.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        active: view.hasGrid
        sourceComponent: DataGrid {
            path: "gridGroups[" + view.groupIndex + "].gridViews[" + view.gridIndex + "]"
            onSettingsRequested: setupPopup.open()
        }
    }

    CvPopup {
        id: setupPopup
        objectName: "gridSetupPopup"
        width: 900
        height: 600
        deferredContentItem: DataGridSetup {}
    }
}
