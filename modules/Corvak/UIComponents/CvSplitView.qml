import QtQuick
import QtQuick.Controls.Basic

// A split view whose handle shows only while hovered or dragged.
SplitView {
    id: split

    property color inactiveColor: "transparent"

    handle: Rectangle {
        implicitWidth: 4
        implicitHeight: 4
        color: SplitHandle.pressed ? Style.colorForegroundPressed
                                   : SplitHandle.hovered ? Style.colorForegroundHover : split.inactiveColor
    }
}
