import QtQuick
import QtQuick.Controls.Basic
import Corvak 1.0
import Corvak.UIComponents
import Corvak.Helpers

// Chooses the channel (or event) that a configuration field refers to and writes
// its id through the configuration presenter, so the edit can be undone.
CvFilterComboBox {
    id: picker

    property alias root: configModel.root
    property alias path: configModel.path
    property int configType: ConfigurationPresenter.Function
    property string idName: ""
    property bool eventMode: false
    property bool ignoreLastFilterText: false
    property bool allowsGroups: false
    property bool showGroups: false

    readonly property var modelId: {
        if (!configModel.valid || !configModel.data || idName.length === 0)
            return 0
        const value = configModel.data[idName]
        return value === undefined || value === null || value === "" ? 0 : value
    }

    function syncIndex() {
        currentIndex = indexOfValue(modelId)
    }

    function choose(channelId) {
        config.modify(picker, ConfigurationCommand.Edit, path + "." + idName, channelId, configType)
        // A refused edit leaves the field as it was: show what it holds.
        syncIndex()
    }

    model: eventMode ? channelManager.allEvents : channelManager.allChannels
    valueRole: "channelId"
    textRole: "name"
    label: qsTr("Channel")

    initialFilterText: ignoreLastFilterText ? ""
                                            : eventMode ? CommonComponentsSharedGlobals.lastConfigChannelPickerEventText
                                                        : CommonComponentsSharedGlobals.lastConfigChannelPickerText
    onFinalFilterTextChanged: {
        if (ignoreLastFilterText)
            return
        if (eventMode)
            CommonComponentsSharedGlobals.lastConfigChannelPickerEventText = finalFilterText
        else
            CommonComponentsSharedGlobals.lastConfigChannelPickerText = finalFilterText
    }

    onModelIdChanged: syncIndex()
    onModelChanged: syncIndex()
    Component.onCompleted: syncIndex()
    onValueChanged: function (value) {
        choose(value)
    }

    // The channel list can arrive or change after the picker was made.
    Connections {
        target: picker.model ? picker.model : null
        ignoreUnknownSignals: true
        function onModelReset() { picker.syncIndex() }
        function onRowsInserted() { picker.syncIndex() }
        function onRowsRemoved() { picker.syncIndex() }
        function onRowsMoved() { picker.syncIndex() }
    }

    ConfigModel {
        id: configModel
    }

    toolbarItem: picker.allowsGroups ? groupsButton : null

    Component {
        id: groupsButton
        CvFontIconButton {
            objectName: "groupsButton"
            checkable: true
            checked: picker.showGroups
            onToggled: picker.showGroups = checked
            implicitWidth: Style.dimensionControlImplicitHeight
            implicitHeight: Style.dimensionControlImplicitHeight
            codePoint: FontIcons.category
            foregroundColorOverride: checked ? Style.colorForegroundActive : Style.colorForeground
            toolTipText: qsTr("Show Groups")
        }
    }

    DropArea {
        anchors.fill: parent
        keys: ["CorvakID"]
        onEntered: picker.hasDragDropHover = true
        onExited: picker.hasDragDropHover = false
        onDropped: function (drop) {
            picker.hasDragDropHover = false
            const id = drop.source ? drop.source.draggedChannelID : undefined
            if (typeof id !== "number" || !isFinite(id))
                return
            if (CorvakId.isEvent(id) !== picker.eventMode)
                return
            picker.currentIndex = picker.indexOfValue(id)
            picker.choose(id)
        }
    }
}
