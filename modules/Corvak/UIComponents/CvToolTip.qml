import QtQuick
import QtQuick.Controls.Basic

// A tool tip in the controls' look.
ToolTip {
    id: tip
    delay: 250

    contentItem: CvText {
        text: tip.text
        wrapMode: Text.Wrap
    }
    background: Rectangle {
        color: Style.colorBackground
        border.width: 1
        border.color: Style.colorBorderAlt
    }
}
