import QtQuick
import QtQuick.Controls.Basic

// A tree with single-row selection, scroll bars and a hover highlight.
TreeView {
    id: tree

    property int selectedRow: -1

    signal clicked(int row)
    signal doubleClicked(int row)

    function selectSingleItem(index) {
        selectedRow = typeof index === "number" ? index : rowAtIndex !== undefined ? rowAtIndex(index) : -1
    }

    clip: true
    boundsBehavior: Flickable.StopAtBounds
    ScrollBar.vertical: CvScrollBar {}
    ScrollBar.horizontal: CvScrollBar {}

    delegate: Rectangle {
        id: node
        required property TreeView treeView
        required property bool isTreeNode
        required property bool expanded
        required property bool hasChildren
        required property int depth
        required property int row
        required property var model

        implicitWidth: tree.width
        implicitHeight: 25
        color: row === tree.selectedRow ? Style.colorOnButtonSelected
                                       : hover.hovered ? Style.colorHoverHighlight : "transparent"

        HoverHandler {
            id: hover
        }
        TapHandler {
            onTapped: {
                tree.selectedRow = node.row
                tree.clicked(node.row)
            }
            onDoubleTapped: {
                if (node.hasChildren)
                    tree.toggleExpanded(node.row)
                tree.doubleClicked(node.row)
            }
        }
        CvFontIcon {
            id: expander
            x: node.depth * Style.dimensionIndent
            width: 20
            height: node.height
            visible: node.isTreeNode && node.hasChildren
            codePoint: node.expanded ? "\uE5CF" : "\uE5CC"
        }
        CvText {
            x: expander.x + expander.width + Style.dimensionPadding
            width: node.width - x
            height: node.height
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
            text: node.model.display !== undefined ? node.model.display : ""
        }
    }
}
