import QtQuick
import QtQuick.Controls.Basic

// A transparent menu bar whose entries light up in the primary colour.
MenuBar {
    id: bar

    padding: 2

    delegate: MenuBarItem {
        id: entry
        // Whole pixels, so that the menus open on whole pixels (see CvMenu).
        implicitWidth: Math.ceil(Math.max(40, contentItem.implicitWidth + leftPadding + rightPadding))
        implicitHeight: bar.height - 2

        contentItem: CvText {
            text: entry.text
            font: entry.font
            horizontalAlignment: Text.AlignLeft
            verticalAlignment: Text.AlignVCenter
            color: entry.highlighted ? Style.colorPrimary : Style.colorForeground
            opacity: entry.enabled ? 1 : 0.3
        }
        background: Rectangle {
            implicitWidth: 40
            implicitHeight: bar.height - 2
            color: entry.highlighted ? Style.menuHighlightColour : "transparent"
        }
    }

    background: Item {}
}
