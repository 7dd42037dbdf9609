import QtQuick
import QtQuick.Controls.Basic
import Corvak 1.0
import Corvak.UIComponents 1.0

// The "plots" page: a tab per logging group, the chosen group's pages below,
// and the logging setup behind the edit button.
FocusScope {
    id: loggingView

    // The view holding the focus takes Ctrl+R: a "plot+plot" window holds two
    // views, and two enabled shortcuts for one key would leave it to neither.
    property bool active: activeFocus
    property int uiLayer: 0
    property string settingsExtraKey: ""

    readonly property string groupKey: "dataLoggingTabIndex" + windowIndex + settingsExtraKey

    Rectangle {
        anchors.fill: parent
        color: Style.colorBackground
    }

    ConfigListModel {
        id: groups
        root: config.clientRoot
        path: "loggingGroups"
    }

    CvTabBar {
        id: groupTabs
        objectName: "groupTabs"
        anchors.left: parent.left
        anchors.right: editButton.left
        visible: groups.valid
        uiLayer: loggingView.uiLayer
        // The tab bar moves its index as tabs come and go; the stored one wins.
        readonly property int storedIndex: Number(settingsPresenter.custom[loggingView.groupKey] || 0)
        function restore() {
            if (storedIndex < count)
                setCurrentIndex(storedIndex)
        }
        onStoredIndexChanged: restore()
        onCountChanged: restore()
        Repeater {
            model: groups
            delegate: CvTabButton {
                required property int index
                required property string name
                width: 170
                text: name
                onClicked: settingsPresenter.write(loggingView.groupKey, index)
            }
        }
    }

    CvFontIconButton {
        id: editButton
        objectName: "editLoggingButton"
        anchors.right: parent.right
        width: 40
        height: 40
        codePoint: FontIcons.edit
        onClicked: setupPopup.open()
    }

    Loader {
        id: groupLoader
        anchors.top: editButton.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        active: groups.valid && groupTabs.currentIndex >= 0
        sourceComponent: LoggingGroupView {
            groupIndex: groupTabs.currentIndex
            settingsExtraKey: loggingView.settingsExtraKey
        }
        // The page takes the window's keys, but not from a pop-up holding them:
        // Add Group loads the first page under the open set-up, which would
        // then miss its Escape.
        onLoaded: takeFocus()
        function takeFocus() {
            for (let holder = loggingView.Window.activeFocusItem; holder; holder = holder.parent) {
                if (holder === loggingView.Overlay.overlay)
                    return
            }
            if (item)
                item.forceActiveFocus()
        }
    }

    Shortcut {
        sequence: "Ctrl+R"
        enabled: loggingView.active
        onActivated: settingsPresenter.loggingRuntimeViewVisible = !settingsPresenter.loggingRuntimeViewVisible
    }

    CvPopup {
        id: setupPopup
        objectName: "loggingSetupPopup"
        deferredContentItem: LiveDataSetup {}
    }
}
