import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts

// A modal yes/no question centred in its parent.
Popup {
    id: popup

    property string message: qsTr("Are you sure?")
    property string yesText: qsTr("Yes")
    property string noText: qsTr("No")

    signal accepted()
    signal rejected()

    function accept() {
        accepted()
        close()
    }
    function reject() {
        rejected()
        close()
    }

    modal: true
    focus: true
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    padding: 3
    // Centred on whole pixels, as CvPopup.
    width: Math.ceil(implicitWidth)
    height: Math.ceil(implicitHeight)
    x: parent ? Math.round((parent.width - width) / 2) : 0
    y: parent ? Math.round((parent.height - height) / 2) : 0

    background: Rectangle {
        color: Style.colorBackground
        border.width: 1
        border.color: Style.colorLayer4
    }

    contentItem: ColumnLayout {
        spacing: Style.dimensionSpacing
        // The buttons take no focus: Return and Enter answer Yes from here.
        focus: true
        Keys.onReturnPressed: popup.accept()
        Keys.onEnterPressed: popup.accept()

        CvText {
            Layout.fillWidth: true
            Layout.margins: Style.dimensionPadding
            text: popup.message
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: Style.dimensionSpacing

            CvButton {
                objectName: "yesButton"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                implicitHeight: Style.dimensionControlImplicitHeight
                focusPolicy: Qt.NoFocus
                text: popup.yesText
                onClicked: popup.accept()
            }
            CvButton {
                objectName: "noButton"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                implicitHeight: Style.dimensionControlImplicitHeight
                focusPolicy: Qt.NoFocus
                text: popup.noText
                onClicked: popup.reject()
            }
        }
    }
}
