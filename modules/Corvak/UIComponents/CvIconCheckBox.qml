import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Controls.impl

// A checkable image icon; unchecked it may show another icon in another tint.
AbstractButton {
    id: control

    property url uncheckedIcon: icon.source
    property color checkedColor: Style.colorForegroundActive
    property color uncheckedColor: Style.colorForeground
    property string toolTipText: ""

    checkable: true
    implicitWidth: Style.dimensionControlImplicitHeight
    implicitHeight: Style.dimensionControlImplicitHeight
    padding: 3
    opacity: enabled ? Style.opacityEnabled : Style.opacityDisabled
    function activate() {
        toggle()
        toggled()
        clicked()
    }
    Keys.onReturnPressed: activate()
    Keys.onEnterPressed: activate()

    contentItem: IconImage {
        source: control.checked ? control.icon.source : control.uncheckedIcon
        sourceSize.width: width
        sourceSize.height: height
        color: control.checked ? control.checkedColor : control.uncheckedColor
        fillMode: Image.PreserveAspectFit
    }
    background: Rectangle {
        color: "transparent"
        border.width: control.hovered ? 1 : 0
        border.color: Style.colorForegroundHover
    }
    CvToolTip {
        visible: control.hovered && control.toolTipText.length > 0
        text: control.toolTipText
    }
}
