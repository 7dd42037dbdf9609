import QtQuick

// A horizontal spacer line broken in the middle by a text.
Item {
    id: spacer

    property string text: ""

    implicitWidth: 200
    implicitHeight: Math.max(2, label.implicitHeight)

    readonly property real lineLength: width * 0.8
    readonly property real gap: label.implicitWidth + 2 * Style.dimensionSpacing

    Rectangle {
        x: (spacer.width - spacer.lineLength) / 2
        anchors.verticalCenter: parent.verticalCenter
        width: Math.max(0, (spacer.lineLength - spacer.gap) / 2)
        height: 2
        color: "#606060"
    }
    CvText {
        id: label
        anchors.centerIn: parent
        text: spacer.text
    }
    Rectangle {
        x: spacer.width - (spacer.width - spacer.lineLength) / 2 - width
        anchors.verticalCenter: parent.verticalCenter
        width: Math.max(0, (spacer.lineLength - spacer.gap) / 2)
        height: 2
        color: "#606060"
    }
}
