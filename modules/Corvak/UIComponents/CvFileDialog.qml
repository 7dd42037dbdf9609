import QtQuick
import QtQuick.Dialogs

// Qt Quick's file dialog, whose save mode saves by one click on its accept
// button in any folder, as Return does. Qt 6.4's own dialog takes the name
// typed into its name field only when the field finishes editing, and enables
// the button only while it holds a chosen file, which every change of folder
// drops: in a folder the user moved to the button stays disabled. Here the
// typed name is handed to the dialog as it is typed, and again in each folder
// the dialog moves to.
FileDialog {
    id: dialog

    readonly property bool saving: fileMode === FileDialog.SaveFile
    // The dialog's own name field, found once it has the keyboard focus.
    property Item nameField: null

    // The chosen file as a file URL: a typed name comes back as a bare path.
    readonly property url chosenFile: {
        const file = String(selectedFile)
        return file.startsWith("/") ? "file://" + file : selectedFile
    }

    function takeTypedName() {
        if (visible && nameField && nameField.text !== "")
            nameField.editingFinished()
    }

    acceptLabel: saving ? qsTr("Save") : ""
    onCurrentFolderChanged: takeTypedName()

    Connections {
        target: dialog.saving ? dialog.parentWindow : null
        function onActiveFocusItemChanged() {
            const item = dialog.parentWindow.activeFocusItem
            if (dialog.visible && item && item.objectName === "fileNameTextField")
                dialog.nameField = item
        }
    }
    Connections {
        target: dialog.nameField
        function onTextEdited() { dialog.takeTypedName() }
    }
}
