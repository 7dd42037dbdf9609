import QtQuick
import QtQuick.Dialogs
import QtQuick.Window
import QtCore
import Corvak 1.0
import Corvak.UIComponents

// The common body of LoadConfigButton and SaveConfigButton: a button that asks
// for a file and then loads or saves the configuration part at path.
CvButton {
    id: button

    property string path
    property int configType: ConfigurationPresenter.Function
    property var acceptedHook: null
    property alias nameFilters: dialog.nameFilters
    property alias currentFolder: dialog.currentFolder
    // Set by the two buttons.
    property int command: ConfigurationCommand.FileLoad
    property alias fileMode: dialog.fileMode
    readonly property alias dialog: dialog

    function acceptFile(fileUrl) {
        if (acceptedHook)
            acceptedHook(fileUrl)
        else if (!config.modify(null, command, path, fileUrl, configType))
            failedPopup.open()
    }

    // A save or import that failed says so at the button, as the window's
    // file-error pop-up does (the log says why); wide enough for the text in
    // every language.
    CvPopup {
        id: failedPopup
        objectName: "configFileFailedPopup"
        readonly property string message: button.command === ConfigurationCommand.FileSave ? qsTr("Save failed")
                                                                                           : qsTr("Import failed")
        parent: button
        x: 0
        y: button.height + 4
        width: Math.max(160, Math.ceil(failedMetrics.advanceWidth) + 2 * (padding + Style.dimensionPadding) + 4)
        height: 48
        deferredContentItem: Component {
            CvText {
                leftPadding: Style.dimensionPadding
                verticalAlignment: Text.AlignVCenter
                text: failedPopup.message
            }
        }

        TextMetrics {
            id: failedMetrics
            text: failedPopup.message
        }
    }

    onClicked: {
        dialog.selectedNameFilter.index = 0
        dialog.open()
    }

    CvFileDialog {
        id: dialog
        title: button.text
        // Found only at creation otherwise, when the button may have no window yet.
        parentWindow: button.Window.window
        currentFolder: StandardPaths.standardLocations(StandardPaths.DocumentsLocation)[0]
        onAccepted: button.acceptFile(chosenFile)
    }
}
