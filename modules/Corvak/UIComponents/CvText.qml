import QtQuick

// A text label in the controls' look.
Text {
    color: Style.colorForeground
    font.pixelSize: Style.fontPixelSize
    elide: Text.ElideRight
    verticalAlignment: Text.AlignVCenter
}
