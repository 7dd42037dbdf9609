import QtQuick
import QtQuick.Controls.Basic

// A row of CvTabButtons.
TabBar {
    id: bar

    property int uiLayer: 0
    property color backgroundColor: Style.colorBackground
    property real tabSpacing: 4

    clip: true
    spacing: tabSpacing
    // The bar would add a pixel to its buttons' 28 otherwise.
    contentHeight: 28

    background: Rectangle {
        color: bar.backgroundColor
    }
}
