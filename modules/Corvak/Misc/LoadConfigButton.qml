import QtQuick
import QtQuick.Dialogs
import Corvak 1.0

// Loads a configuration part file into path (FileLoad).
ConfigFileButton {
    command: ConfigurationCommand.FileLoad
    fileMode: FileDialog.OpenFile
}
