import QtQuick

// Stands in for the window's root file until the main window exists.
Rectangle {
    color: "#202124"

    Column {
        anchors.centerIn: parent
        spacing: 12

        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: "Velmoran"
            color: "#e8eaed"
            font.pixelSize: 32
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: settingsPresenter.locale
            color: "#9aa0a6"
        }
    }
}
