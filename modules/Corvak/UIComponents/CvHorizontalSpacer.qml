import QtQuick

// A 2-pixel line over 80 percent of the width, centred.
Item {
    implicitWidth: 100
    implicitHeight: 2 * Style.dimensionSpacing + 2

    Rectangle {
        anchors.centerIn: parent
        width: parent.width * 0.8
        height: 2
        color: "#606060"
    }
}
