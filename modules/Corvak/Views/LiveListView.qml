import QtQuick
import QtQuick.Controls.Basic
import Corvak.UIComponents

// A drawer list that lets go of its rows while hidden (the drawer closed), so
// that the values and events that keep arriving cost no delegate work and no
// frame; shown again, it takes them back at the place it was scrolled to.
ListView {
    id: list

    // What the list shows while it is visible.
    property var rows: null

    property bool holdsRows: true
    property real keptContentY: 0

    model: holdsRows ? rows : null
    clip: true
    boundsBehavior: Flickable.StopAtBounds
    ScrollBar.vertical: CvScrollBar {}

    onVisibleChanged: {
        if (!visible) {
            keptContentY = contentY
            holdsRows = false
            return
        }
        holdsRows = true
        forceLayout()
        contentY = Math.max(originY, Math.min(keptContentY, originY + contentHeight - height))
    }
}
