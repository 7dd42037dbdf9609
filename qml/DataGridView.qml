import QtQuick
import QtQuick.Controls.Basic
import Corvak 1.0
import Corvak.UIComponents

// The grid page: a tab per grid group, a tab per grid of the chosen group and
// that grid below. Each window keeps its own choice of tabs in the settings;
// the shared indexes hold the last choice of any window, where a window
// without its own starts.
Item {
    id: view

    readonly property string groupKey: "dataGridGroupIndex" + windowIndex
    readonly property string gridKey: "dataGridViewIndex" + windowIndex
    property int chosenGroup: 0
    property int chosenGrid: 0
    // The shown tabs: the chosen ones, or the first while those are gone.
    readonly property int groupIndex: chosenGroup >= 0 && chosenGroup < groups.length ? chosenGroup
                                                                                     : groups.length > 0 ? 0 : -1
    readonly property int gridIndex: chosenGrid >= 0 && chosenGrid < grids.length ? chosenGrid
                                                                                 : grids.length > 0 ? 0 : -1
    readonly property bool hasGrid: groupIndex >= 0 && gridIndex >= 0

    // Read once, not bound: another window's choice must not move this one.
    Component.onCompleted: {
        chosenGroup = storedOr(groupKey, settingsPresenter.currentGridGroupIndex)
        chosenGrid = storedOr(gridKey, settingsPresenter.currentGridViewIndex)
    }
    function storedOr(key, shared) {
        const stored = settingsPresenter.read(key)
        return stored === undefined ? shared : Number(stored)
    }
    function chooseGroup(index) {
        if (index === chosenGroup)
            return
        chosenGroup = index
        settingsPresenter.write(groupKey, index)
        settingsPresenter.currentGridGroupIndex = index
        chooseGrid(0)
    }
    function chooseGrid(index) {
        chosenGrid = index
        settingsPresenter.write(gridKey, index)
        settingsPresenter.currentGridViewIndex = index
    }

    ConfigListModel {
        id: groups
        root: config.clientRoot
        path: "gridGroups"
    }
    ConfigListModel {
        id: grids
        root: config.clientRoot
        path: view.groupIndex >= 0 ? "gridGroups[" + view.groupIndex + "].gridViews" : ""
    }

    Row {
        id: topRow
        width: parent.width
        CvTabBar {
            id: groupTabs
            objectName: "groupTabs"
            width: parent.width - editButton.width
            // The tab bar moves its index as tabs come and go; once they have
            // settled it shows the page's. Setting it while they come and go
            // would loop through the bar's own binding.
            readonly property int shownIndex: view.groupIndex
            function restore() {
                if (currentIndex !== shownIndex)
                    setCurrentIndex(shownIndex)
            }
            onCountChanged: Qt.callLater(restore)
            onShownIndexChanged: Qt.callLater(restore)
            Repeater {
                model: groups
                delegate: CvTabButton {
                    required property int index
                    required property string name
                    width: 100
                    text: name
                    onClicked: view.chooseGroup(index)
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
        readonly property int shownIndex: view.gridIndex
        function restore() {
            if (currentIndex !== shownIndex)
                setCurrentIndex(shownIndex)
        }
        onCountChanged: Qt.callLater(restore)
        onShownIndexChanged: Qt.callLater(restore)
        Repeater {
            model: grids
            delegate: CvTabButton {
                required property int index
                required property string name
                width: 100
                text: name
                onClicked: view.chooseGrid(index)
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
        // Smaller in a smaller window, its lists giving way first: centred,
        // its frame and close button (past its right edge) stay inside.
        width: Math.min(900, parent ? parent.width - 100 : 900)
        height: Math.min(600, parent ? parent.height - 20 : 600)
        deferredContentItem: DataGridSetup {}
    }
}
