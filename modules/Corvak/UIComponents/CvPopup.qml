import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Templates as T

// A modal pop-up centred in the window with a close button at its top right.
// deferredContentItem is loaded asynchronously and only while it is open.
Popup {
    id: popup

    property Component deferredContentItem: null

    parent: T.Overlay.overlay
    modal: true
    focus: true
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    padding: 6
    // On whole pixels: over a page that redraws, the software scene graph
    // loses the edges of an opaque pop-up that lie inside a pixel.
    width: parent ? Math.round(parent.width * 0.75) : 0
    height: parent ? Math.round(parent.height * 0.75) : 0
    x: parent ? Math.round((parent.width - width) / 2) : 0
    y: parent ? Math.round((parent.height - height) / 2) : 0

    contentItem: Loader {
        asynchronous: true
        active: popup.opened || popup.visible
        sourceComponent: popup.deferredContentItem
        focus: true
    }

    background: Rectangle {
        // Reaches past the right edge, where the close button sits.
        width: popup.width + 40
        height: popup.height
        color: Style.colorBackground
        border.width: 1
        border.color: Style.colorForegroundActive

        CvFontIconButton {
            objectName: "popupCloseButton"
            anchors.top: parent.top
            anchors.right: parent.right
            anchors.margins: 3
            width: 34
            height: 34
            codePoint: FontIcons.close
            onClicked: popup.close()
        }
    }
}
