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

    // The dialog reads the name in its field as a URL's path, which "#", "?"
    // and "%" would cut or change: it is handed the name encoded, and the
    // field shows it as typed again.
    function takeTypedName() {
        if (!visible || !nameField || nameField.text === "")
            return
        const typed = nameField.text
        const cursor = nameField.cursorPosition
        nameField.text = typed.split("/").map(encodeURIComponent).join("/")
        nameField.editingFinished()
        nameField.text = typed
        nameField.cursorPosition = cursor
    }
    // The field follows the chosen file no longer once it was written to: a
    // dialog shown again starts with the name of the file it is given.
    function showChosenName() {
        const file = String(selectedFile)
        nameField.text = file.endsWith("/") ? "" : decodeURIComponent(file.substring(file.lastIndexOf("/") + 1))
    }

    acceptLabel: saving ? qsTr("Save") : ""
    onCurrentFolderChanged: takeTypedName()
    onVisibleChanged: if (visible && saving && nameField) showChosenName()

    Connections {
        target: dialog.saving ? dialog.parentWindow : null
        function onActiveFocusItemChanged() {
            const item = dialog.parentWindow.activeFocusItem
            if (dialog.visible && item && item.objectName === "fileNameTextField" && dialog.nameField !== item)
                dialog.nameField = item
        }
    }
    Connections {
        target: dialog.nameField
        function onTextEdited() { dialog.takeTypedName() }
    }
}
