import QtQuick
import QtQuick.Controls.Basic

// A line between groups of menu entries.
MenuSeparator {
    padding: 2
    contentItem: Rectangle {
        implicitWidth: 140
        implicitHeight: 1
        color: Style.colorBorder
    }
}
