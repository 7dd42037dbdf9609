import QtQuick
import QtQuick.Controls.Basic

// A radio button in the button look with a drawn circle indicator.
RadioButton {
    id: control

    // The indicator draws a border only with showBox, which stays off.
    property bool showBox: false
    property color foregroundColorOverride: Style.colorForeground
    property color hoverColorOverride: Style.colorForegroundHover
    property color backgroundColorOverride: Style.colorControl
    property color foregroundColor: hover.hovered || activeFocus ? hoverColorOverride : foregroundColorOverride

    Behavior on foregroundColor {
        ColorAnimation { duration: Style.animationDurationNormal }
    }

    implicitHeight: Style.dimensionControlImplicitHeight
    implicitWidth: implicitHeight + 5 + labelText.implicitWidth + 10
    leftPadding: implicitHeight + 10
    opacity: enabled ? Style.opacityEnabled : Style.opacityDisabled

    // Return and Enter act as a click.
    function activate() {
        if (!checked || !autoExclusive) {
            toggle()
            toggled()
        }
        clicked()
    }
    Keys.onReturnPressed: activate()
    Keys.onEnterPressed: activate()

    HoverHandler {
        id: hover
        enabled: control.enabled
    }

    indicator: Rectangle {
        x: 5
        y: (control.height - height) / 2
        width: control.implicitHeight
        height: control.implicitHeight
        color: control.backgroundColorOverride
        border.width: control.showBox ? 1 : 0
        border.color: Qt.lighter(control.foregroundColor, Style.lightnessControlBorder)

        Canvas {
            id: circle
            anchors.centerIn: parent
            width: parent.width - 8
            height: parent.height - 8
            property color stroke: control.foregroundColor
            property bool checked: control.checked
            onStrokeChanged: requestPaint()
            onCheckedChanged: requestPaint()
            onPaint: {
                const ctx = getContext("2d")
                const h = height
                ctx.reset()
                ctx.lineWidth = 2
                ctx.strokeStyle = stroke
                ctx.beginPath()
                ctx.arc(width / 2, h / 2, h / 2 - 1, 0, 2 * Math.PI)
                ctx.stroke()
                if (checked) {
                    ctx.fillStyle = stroke
                    ctx.beginPath()
                    ctx.arc(width / 2, h / 2, h / 2 - 4, 0, 2 * Math.PI)
                    ctx.fill()
                }
            }
        }
    }

    contentItem: CvText {
        id: labelText
        text: control.text
        font: control.font
        color: control.foregroundColor
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }

    background: Rectangle {
        color: control.pressed ? Style.colorControlPressed : hover.hovered ? Style.colorControlHover
                                                                           : control.backgroundColorOverride
        radius: Style.dimensionControlRadius
        border.width: Style.dimensionControlBorderWidth
        border.color: Qt.lighter(control.foregroundColor, Style.lightnessControlBorder)
    }
}
