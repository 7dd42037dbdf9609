import QtQuick
import QtQuick.Controls.Basic
import Corvak 1.0
import Corvak.Misc
import Corvak.UIComponents

// The settings of one numerical cell: its channel, written through the
// configuration so that the choice can be undone.
CvPopup {
    id: settings

    required property string path

    width: 600
    height: 120
    deferredContentItem: Item {
        ConfigChannelPicker {
            objectName: "channelPicker"
            width: parent.width
            label: qsTr("Channel")
            labelWidth: 200
            root: config.clientRoot
            configType: ConfigurationPresenter.Client
            path: settings.path + ".numericalConfig"
            idName: "channelId"
        }
    }
}
