import QtQuick
import QtQuick.Controls.Basic

// A line between groups of menu entries.
MenuSeparator {
    id: separator

    property color colorOverride: Style.colorForegroundDisabled

    contentItem: Rectangle {
        implicitWidth: 200
        implicitHeight: 1
        color: separator.colorOverride
    }
}
