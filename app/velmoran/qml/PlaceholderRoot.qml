import QtQuick

// Stands in for the window's root file until the main window exists.
Rectangle {
    color: "#202124"

    Text {
        anchors.centerIn: parent
        text: "Velmoran"
        color: "#e8eaed"
        font.pixelSize: 32
    }
}
