import QtQuick

// A list of tabs, horizontal or vertical, from a model of tab properties:
// name, leftIcon / rightIcon (image URLs) or leftCodePoint / rightCodePoint,
// iconSize, tabWidth, tabHeight. The current tab carries the selection bar.
ListView {
    id: view

    property bool vertical: false
    property int defaultTabWidth: 120
    property int defaultTabHeight: Style.tabHeight

    signal tabSelectionChanged(int index)

    orientation: vertical ? ListView.Vertical : ListView.Horizontal
    spacing: vertical ? Style.tabVerticalSpacing : Style.tabHorizontalSpacing
    clip: true
    boundsBehavior: Flickable.StopAtBounds
    implicitWidth: vertical ? defaultTabWidth : 400
    implicitHeight: vertical ? 400 : defaultTabHeight

    delegate: Rectangle {
        id: tab
        required property int index
        required property var model
        readonly property bool current: ListView.isCurrentItem
        readonly property var entry: model.modelData !== undefined ? model.modelData : model
        readonly property color textColor: hover.hovered ? Style.colorForegroundHover : Style.colorForeground

        width: entry.tabWidth !== undefined ? entry.tabWidth : view.defaultTabWidth
        height: entry.tabHeight !== undefined ? entry.tabHeight : view.defaultTabHeight
        color: current ? Style.colorBorderAlt : Style.colorBackgroundAlt

        HoverHandler {
            id: hover
        }
        TapHandler {
            onTapped: {
                view.currentIndex = tab.index
                view.tabSelectionChanged(tab.index)
            }
        }
        Row {
            anchors.centerIn: parent
            spacing: Style.dimensionSpacing
            Image {
                visible: tab.entry.leftIcon !== undefined && tab.entry.leftIcon !== ""
                source: visible ? tab.entry.leftIcon : ""
                width: tab.entry.iconSize !== undefined ? tab.entry.iconSize : 16
                height: width
                anchors.verticalCenter: parent.verticalCenter
            }
            CvFontIcon {
                visible: tab.entry.leftCodePoint !== undefined && tab.entry.leftCodePoint !== ""
                codePoint: visible ? tab.entry.leftCodePoint : ""
                color: tab.textColor
                width: tab.entry.iconSize !== undefined ? tab.entry.iconSize : 16
                height: width
                anchors.verticalCenter: parent.verticalCenter
            }
            CvText {
                text: tab.entry.name !== undefined ? tab.entry.name : ""
                color: tab.textColor
                anchors.verticalCenter: parent.verticalCenter
            }
            CvFontIcon {
                visible: tab.entry.rightCodePoint !== undefined && tab.entry.rightCodePoint !== ""
                codePoint: visible ? tab.entry.rightCodePoint : ""
                color: tab.textColor
                width: tab.entry.iconSize !== undefined ? tab.entry.iconSize : 16
                height: width
                anchors.verticalCenter: parent.verticalCenter
            }
            Image {
                visible: tab.entry.rightIcon !== undefined && tab.entry.rightIcon !== ""
                source: visible ? tab.entry.rightIcon : ""
                width: tab.entry.iconSize !== undefined ? tab.entry.iconSize : 16
                height: width
                anchors.verticalCenter: parent.verticalCenter
            }
        }
        Rectangle {
            visible: tab.current
            width: view.vertical ? Style.tabNormalSelectIndicatorThickness : parent.width
            height: view.vertical ? parent.height : Style.tabNormalSelectIndicatorThickness
            color: Style.colorForegroundActive
        }
    }
}
