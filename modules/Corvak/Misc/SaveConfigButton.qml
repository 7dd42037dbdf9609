import QtQuick
import QtQuick.Dialogs
import Corvak 1.0

// Saves the configuration part at path to a file (FileSave).
ConfigFileButton {
    command: ConfigurationCommand.FileSave
    fileMode: FileDialog.SaveFile
}
