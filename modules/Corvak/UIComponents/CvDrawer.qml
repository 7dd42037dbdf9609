import QtQuick
import QtQuick.Layouts

// A panel that collapses to a thin bar. A split view holding it binds the
// drawer's minimum and maximum width to currentMinimumWidth and
// currentMaximumWidth, so that a closed drawer shrinks to its bar.
Rectangle {
    id: drawer

    default property alias content: body.data
    property string title: ""
    property bool pullFromLeft: true
    property bool isClosed: false
    readonly property int titleBarHeight: 14
    property real closedWidth: titleBarHeight
    property real minimumContentWidth: 0
    property real maxmimumContentWidth: 10000
    readonly property real currentMinimumWidth: isClosed ? closedWidth : minimumContentWidth
    readonly property real currentMaximumWidth: isClosed ? closedWidth : maxmimumContentWidth
    property string openButtonIcon: pullFromLeft ? "<" : ">"
    property string closeButtonIcon: pullFromLeft ? ">" : "<"

    signal isClosedToggled(bool isClosedValue)

    function toggleDrawer() {
        isClosed = !isClosed
        isClosedToggled(isClosed)
    }

    color: isClosed ? "transparent" : Style.colorBackgroundAlt
    border.width: 1
    border.color: Style.colorBorder

    RowLayout {
        id: topRow
        x: 0
        y: 0
        width: parent.width
        height: drawer.titleBarHeight
        z: 1
        layoutDirection: drawer.pullFromLeft ? Qt.LeftToRight : Qt.RightToLeft
        spacing: Style.dimensionPadding

        Rectangle {
            id: toggleButton
            objectName: "drawerToggle"
            readonly property color textColor: toggleHover.hovered ? Style.colorForegroundHover : Style.colorForeground
            Layout.preferredWidth: 14
            Layout.preferredHeight: 14
            Layout.topMargin: 3
            Layout.leftMargin: drawer.isClosed || !drawer.pullFromLeft ? 0 : 3
            Layout.rightMargin: drawer.isClosed || drawer.pullFromLeft ? 0 : 3
            Layout.alignment: Qt.AlignTop
            color: drawer.color
            radius: 2
            border.width: 1
            border.color: textColor

            CvText {
                anchors.centerIn: parent
                text: drawer.isClosed ? drawer.openButtonIcon : drawer.closeButtonIcon
                color: toggleButton.textColor
                font.pixelSize: 0.8 * 14
            }
            HoverHandler {
                id: toggleHover
            }
            // A closed drawer's bar lies under the button and takes its tap:
            // one handler per tap, or the drawer toggles twice.
            TapHandler {
                enabled: !drawer.isClosed
                onTapped: drawer.toggleDrawer()
            }
        }
        CvText {
            Layout.fillWidth: true
            Layout.topMargin: 3
            // Centred on the bar: scripts with taller lines (Japanese,
            // Chinese, Korean) would otherwise run under the content below.
            Layout.preferredHeight: drawer.titleBarHeight
            verticalAlignment: Text.AlignVCenter
            visible: !drawer.isClosed
            text: drawer.title
            color: Style.colorOnPlotTextNormal
            horizontalAlignment: Text.AlignHCenter
            elide: Text.ElideRight
        }
    }

    Rectangle {
        id: closedBar
        objectName: "closedBar"
        visible: drawer.isClosed
        anchors.fill: parent
        color: closedHover.hovered ? Style.colorForegroundHover : Style.colorBackground

        HoverHandler {
            id: closedHover
        }
        TapHandler {
            onTapped: drawer.toggleDrawer()
        }
    }

    Item {
        id: body
        visible: !drawer.isClosed
        anchors.fill: parent
        anchors.topMargin: drawer.titleBarHeight + 3
    }
}
