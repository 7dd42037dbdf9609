import QtQuick
import QtQuick.Layouts
import Corvak 1.0
import Corvak.UIComponents
import "components"

// One grid of a grid group: its components fill the cells row by row.
Item {
    id: grid

    required property string path
    property bool editing: false
    property int uiLayer: 2

    signal settingsRequested()

    ConfigModel {
        id: gridConfig
        root: config.clientRoot
        path: grid.path
    }
    ConfigListModel {
        id: components
        root: config.clientRoot
        path: grid.path + ".components"
    }

    Row {
        id: editRow
        visible: grid.editing
        height: visible ? implicitHeight : 0
        CvFontIconButton {
            objectName: "gridSettingsButton"
            codePoint: FontIcons.settings
            onClicked: grid.settingsRequested()
        }
    }

    GridLayout {
        id: layout
        objectName: "gridLayout"
        anchors.top: editRow.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        columns: Math.max(1, gridConfig.valid ? Number(gridConfig.data.columns || 1) : 1)
        rowSpacing: Style.dimensionPadding
        columnSpacing: Style.dimensionPadding

        Repeater {
            id: cells
            model: components
            delegate: Rectangle {
                id: cell
                required property int index
                readonly property alias loader: componentLoader
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.preferredWidth: 1
                Layout.preferredHeight: 1
                color: Style.colorBackground

                ComponentLoader {
                    id: componentLoader
                    anchors.fill: parent
                    anchors.margins: 2 * Style.dimensionPadding
                    path: grid.path + ".components[" + cell.index + "]"
                    uiLayer: grid.uiLayer
                    dynamicFontSize: true
                }
            }
        }
    }
}
