import QtQuick
import QtQuick.Controls.Basic

// A scroll bar that takes no room while the content fits, unless it is always on.
ScrollBar {
    id: bar

    property real gutterSize: 12

    readonly property bool contentTooLong: {
        const flickable = parent
        if (!flickable)
            return false
        if (orientation === Qt.Vertical)
            return flickable.contentHeight !== undefined && flickable.contentHeight > flickable.height
        return flickable.contentWidth !== undefined && flickable.contentWidth > flickable.width
    }
    readonly property bool shown: policy === ScrollBar.AlwaysOn
                                  || (policy !== ScrollBar.AlwaysOff && contentTooLong)

    visible: shown
    implicitWidth: orientation === Qt.Vertical ? (shown ? gutterSize : 0) : 0
    implicitHeight: orientation === Qt.Horizontal ? (shown ? gutterSize : 0) : 0
    padding: 0

    HoverHandler {
        id: hover
    }

    contentItem: Rectangle {
        implicitWidth: bar.orientation === Qt.Vertical ? bar.gutterSize : 0
        implicitHeight: bar.orientation === Qt.Horizontal ? bar.gutterSize : 0
        radius: 2
        color: hover.hovered || bar.pressed ? Style.colorPrimary : Qt.darker(Style.colorForeground, 2)
    }
    background: Rectangle {
        radius: 2
        color: Qt.lighter(Style.colorBackground, 2)
    }
}
