import QtQuick

// One of the title bar's window buttons: a 12 × 12 icon on a hover-lit square.
Rectangle {
    id: button

    property url icon
    property color hoverColor: Style.colorBackgroundAlt
    readonly property alias containsMouse: mouse.containsMouse

    signal activated()

    color: mouse.containsMouse ? hoverColor : Style.colorAppBackground

    Image {
        anchors.centerIn: parent
        width: 12
        height: 12
        source: button.icon
        sourceSize.width: 12
        sourceSize.height: 12
        fillMode: Image.PreserveAspectFit
        smooth: true
    }

    MouseArea {
        id: mouse
        anchors.fill: parent
        hoverEnabled: true
        onClicked: button.activated()
    }
}
