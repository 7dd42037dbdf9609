import QtQuick
import QtQuick.Controls.Basic

// A pop-up menu of Action entries, opened with popup().
Menu {
    id: menu
    padding: 2

    delegate: MenuItem {
        id: item
        implicitHeight: 26
        contentItem: CvText {
            leftPadding: Style.dimensionPadding
            text: item.text
            color: item.enabled ? (item.highlighted ? Style.colorForegroundActive : Style.colorForeground)
                                : Style.colorBorder
        }
        background: Rectangle {
            implicitWidth: 140
            color: item.highlighted ? Style.colorPrimary : "transparent"
        }
    }

    background: Rectangle {
        implicitWidth: 140
        color: Style.colorControl
        border.color: Style.colorBorder
        radius: 2
    }
}
