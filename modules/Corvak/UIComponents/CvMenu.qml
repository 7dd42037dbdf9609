import QtQuick
import QtQuick.Controls.Basic

// A pop-up menu of CvMenuItems that opens on the entry last highlighted.
Menu {
    id: menu

    property bool rememberPosition: true
    property int lastIndex: 0

    padding: 2
    // Whole pixels, as CvPopup: the menu bar places its menus on whole pixels too.
    width: Math.ceil(implicitWidth)
    height: Math.ceil(implicitHeight)
    delegate: CvMenuItem {}

    onCurrentIndexChanged: if (visible && currentIndex >= 0)
                               lastIndex = currentIndex
    onOpened: if (rememberPosition && lastIndex >= 0 && lastIndex < count)
                  currentIndex = lastIndex

    background: Rectangle {
        implicitWidth: 270
        implicitHeight: 30
        color: Style.menuBackgroundColour
        border.width: 1
        border.color: Style.colorBorder
    }
}
