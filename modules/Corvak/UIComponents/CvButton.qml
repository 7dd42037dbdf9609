import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Controls.impl

// A push button in the controls' look; an image icon is tinted with the text colour.
Button {
    id: control

    property bool iconOnly: false
    property color foregroundColorOverride: Style.colorForeground
    property color hoverColorOverride: Style.colorForegroundHover
    property color backgroundColorOverride: Style.colorControl
    property color foregroundColor: hover.hovered || activeFocus ? hoverColorOverride : foregroundColorOverride

    Behavior on foregroundColor {
        ColorAnimation { duration: Style.animationDurationNormal }
    }

    icon.color: foregroundColor
    icon.width: label.implicitHeight
    icon.height: label.implicitHeight
    opacity: enabled ? Style.opacityEnabled : Style.opacityDisabled

    Keys.onReturnPressed: clicked()
    Keys.onEnterPressed: clicked()

    HoverHandler {
        id: hover
        enabled: control.enabled
    }

    contentItem: Item {
        implicitWidth: control.iconOnly && control.icon.source.toString() !== "" ? iconImage.width
                                                                                : label.implicitWidth
        implicitHeight: label.implicitHeight

        CvText {
            id: label
            anchors.fill: parent
            visible: !control.iconOnly || control.icon.source.toString() === ""
            text: control.text
            font: control.font
            color: control.foregroundColor
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
        }
        IconImage {
            id: iconImage
            anchors.centerIn: parent
            width: label.implicitHeight
            height: label.implicitHeight
            visible: control.icon.source.toString() !== "" && (control.iconOnly || control.text === "")
            source: control.icon.source
            sourceSize.width: width
            sourceSize.height: height
            color: control.foregroundColor
        }
    }

    background: Rectangle {
        implicitWidth: 100
        implicitHeight: 40
        color: control.iconOnly ? "transparent"
                                : control.pressed ? Style.colorControlPressed
                                                  : hover.hovered ? Style.colorControlHover
                                                                  : control.backgroundColorOverride
        radius: Style.dimensionControlRadius
        border.width: control.iconOnly ? 0 : Style.dimensionControlBorderWidth
        border.color: control.iconOnly ? "transparent"
                                       : Qt.lighter(control.foregroundColor, Style.lightnessControlBorder)
    }
}
