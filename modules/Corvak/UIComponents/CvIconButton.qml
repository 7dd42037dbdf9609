import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Controls.impl

// An image icon tinted with the foreground on a transparent background.
AbstractButton {
    id: control

    property string toolTipText: ""
    property color foregroundColor: hovered ? Style.colorForegroundHover : Style.colorForeground

    Behavior on foregroundColor {
        ColorAnimation { duration: Style.animationDurationNormal }
    }

    implicitWidth: Style.dimensionControlImplicitHeight
    implicitHeight: Style.dimensionControlImplicitHeight
    padding: 3
    opacity: enabled ? Style.opacityEnabled : Style.opacityDisabled
    Keys.onReturnPressed: clicked()
    Keys.onEnterPressed: clicked()

    contentItem: IconImage {
        source: control.icon.source
        sourceSize.width: width
        sourceSize.height: height
        color: control.foregroundColor
        fillMode: Image.PreserveAspectFit
    }
    background: Rectangle {
        color: Style.iconButtonBackgroupColour
    }
    CvToolTip {
        visible: control.hovered && control.toolTipText.length > 0
        text: control.toolTipText
    }
}
