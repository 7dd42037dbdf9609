import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Templates as T

// A split view whose handle shows only while hovered or dragged.
SplitView {
    id: split

    property color inactiveColor: "transparent"

    handle: Rectangle {
        implicitWidth: 4
        implicitHeight: 4
        color: T.SplitHandle.pressed ? Style.colorForegroundPressed
                                   : T.SplitHandle.hovered ? Style.colorForegroundHover : split.inactiveColor
    }
}
