import QtQuick
import QtQuick.Controls.Basic

// A file tree over a file model with the roles fileName, isFolder and
// dateModified. A file can be renamed inline (1 to 20 letters, digits,
// underscores and blanks), cloned, deleted and exported from its menu.
TreeView {
    id: explorer

    property bool hideExtensions: false
    property bool showDetails: true
    property int selectedRow: -1

    signal fileSelected(int row, string fileName)
    signal fileRenamed(int row, string oldName, string newName)
    signal fileDeleted(int row, string fileName)
    signal fileCloned(int row, string fileName)
    signal fileExportStarted(int row, string fileName)
    signal fileExported(int row, string fileName)

    function shownName(name, isFolder) {
        if (!hideExtensions || isFolder)
            return name
        const dot = name.lastIndexOf(".")
        return dot > 0 ? name.substring(0, dot) : name
    }

    clip: true
    boundsBehavior: Flickable.StopAtBounds
    ScrollBar.vertical: CvScrollBar {}

    delegate: Rectangle {
        id: node
        required property TreeView treeView
        required property bool isTreeNode
        required property bool expanded
        required property bool hasChildren
        required property int depth
        required property int row
        required property var model
        readonly property string fileName: model.fileName !== undefined ? String(model.fileName) : ""
        readonly property bool isFolder: model.isFolder === true
        property bool renaming: false

        implicitWidth: explorer.width
        implicitHeight: 25
        color: row === explorer.selectedRow ? Style.colorOnButtonSelected
                                           : hover.hovered ? Style.colorHoverHighlight : "transparent"

        HoverHandler {
            id: hover
        }
        TapHandler {
            acceptedButtons: Qt.LeftButton
            onTapped: {
                explorer.selectedRow = node.row
                if (node.isFolder)
                    explorer.toggleExpanded(node.row)
                else
                    explorer.fileSelected(node.row, node.fileName)
            }
        }
        TapHandler {
            acceptedButtons: Qt.RightButton
            onTapped: if (!node.isFolder)
                          fileMenu.popup()
        }

        Row {
            x: node.depth * Style.dimensionIndent
            height: parent.height
            spacing: Style.dimensionPadding

            CvFontIcon {
                width: 16
                height: node.height
                visible: node.isFolder
                codePoint: node.expanded ? "\uE5CF" : "\uE5CC"
            }
            CvFontIcon {
                width: 18
                height: node.height
                codePoint: !node.isFolder ? "\uE873" : node.expanded ? "\uE2C8" : "\uE2C7"
            }
            CvText {
                visible: !node.renaming
                height: node.height
                verticalAlignment: Text.AlignVCenter
                text: explorer.shownName(node.fileName, node.isFolder)
            }
            CvTextInput {
                id: renameField
                visible: node.renaming
                width: 160
                height: node.height
                validator: RegularExpressionValidator { regularExpression: /[A-Za-z0-9_ ]{1,20}/ }
                onAccepted: {
                    node.renaming = false
                    if (acceptableInput && text !== node.fileName)
                        explorer.fileRenamed(node.row, node.fileName, text)
                }
                Keys.onEscapePressed: node.renaming = false
            }
            CvText {
                visible: explorer.showDetails && !node.isFolder && node.model.dateModified !== undefined
                height: node.height
                verticalAlignment: Text.AlignVCenter
                color: Style.colorForegroundDisabled
                text: visible ? Qt.formatDateTime(node.model.dateModified, Qt.DefaultLocaleShortDate) : ""
            }
        }

        CvMenu {
            id: fileMenu
            Action {
                text: qsTr("Rename")
                onTriggered: {
                    renameField.text = explorer.shownName(node.fileName, false)
                    node.renaming = true
                    renameField.forceActiveFocus()
                }
            }
            Action {
                text: qsTr("Clone")
                onTriggered: explorer.fileCloned(node.row, node.fileName)
            }
            Action {
                text: qsTr("Export")
                onTriggered: {
                    explorer.fileExportStarted(node.row, node.fileName)
                    explorer.fileExported(node.row, node.fileName)
                }
            }
            CvMenuSeparator {}
            Action {
                text: qsTr("Delete")
                onTriggered: explorer.fileDeleted(node.row, node.fileName)
            }
        }
    }
}
