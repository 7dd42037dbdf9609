import QtQuick
import QtQuick.Controls.Basic

// A modal dialog with an optional bold title.
Dialog {
    id: dialog

    modal: true
    closePolicy: Popup.CloseOnEscape
    padding: 16
    anchors.centerIn: parent

    header: CvText {
        visible: dialog.title.length > 0
        padding: dialog.title.length > 0 ? 16 : 0
        bottomPadding: 0
        text: dialog.title
        font.bold: true
        font.pixelSize: Style.fontSizeHeaderPx
    }
    background: Rectangle {
        color: Style.colorBackground
        border.width: 1
        border.color: Style.colorBorder
        radius: 4
    }
}
