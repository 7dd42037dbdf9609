import QtQuick

// A 2-pixel line over 80 percent of the height, centred.
Item {
    implicitWidth: 2 * Style.dimensionSpacing + 2
    implicitHeight: 100

    Rectangle {
        anchors.centerIn: parent
        width: 2
        height: parent.height * 0.8
        color: "#606060"
    }
}
