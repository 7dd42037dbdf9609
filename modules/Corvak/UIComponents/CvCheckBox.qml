import QtQuick
import QtQuick.Controls.Basic

// A check box with its label first and the box after it.
CheckBox {
    id: control

    property bool showBox: true
    property real labelWidth: text.length > 0 ? labelText.implicitWidth : 0
    property color foregroundColor: hover.hovered ? Style.colorForegroundHover : Style.colorForeground
    readonly property real boxSide: Math.max(Style.dimensionControlImplicitHeight, labelText.implicitHeight + 6)

    Behavior on foregroundColor {
        ColorAnimation { duration: Style.animationDurationNormal }
    }

    implicitHeight: boxSide
    implicitWidth: labelWidth + boxSide + 10
    padding: 0
    spacing: 0

    // Return and Enter toggle as a click does, with the signals of a click.
    function activate() {
        toggle()
        toggled()
        clicked()
    }
    Keys.onReturnPressed: activate()
    Keys.onEnterPressed: activate()

    HoverHandler {
        id: hover
        enabled: control.enabled
    }

    // The control sizes its content item to the whole width; the label inside
    // keeps to labelWidth, so a long one is elided before the box.
    contentItem: Item {
        implicitWidth: control.labelWidth
        implicitHeight: labelText.implicitHeight

        CvText {
            id: labelText
            objectName: "label"
            width: control.labelWidth
            height: parent.height
            text: control.text
            font: control.font
            color: control.foregroundColor
            opacity: control.enabled ? 1 : Style.opacityDisabled
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
        }
    }

    indicator: Rectangle {
        x: control.labelWidth + 5
        y: (control.height - height) / 2
        width: control.boxSide
        height: control.boxSide
        color: Style.colorControl
        border.width: control.showBox ? 1 : 0
        border.color: control.activeFocus ? Style.colorPrimary
                                          : Qt.lighter(control.foregroundColor, Style.lightnessControlBorder)

        Canvas {
            id: mark
            anchors.centerIn: parent
            width: parent.width - 10
            height: parent.height - 10
            opacity: control.checked ? (control.enabled ? 1 : 0.5) : 0
            property color fill: control.foregroundColor
            onFillChanged: requestPaint()
            onWidthChanged: requestPaint()
            onHeightChanged: requestPaint()

            Behavior on opacity {
                NumberAnimation { duration: Style.animationDurationFast }
            }

            onPaint: {
                const ctx = getContext("2d")
                const w = width
                const h = height
                ctx.reset()
                ctx.moveTo(2, h / 2)
                ctx.lineTo(0, h / 2 + 3)
                ctx.lineTo(w / 2 - 3, h)
                ctx.lineTo(w, 2)
                ctx.lineTo(w - 3, 0)
                ctx.lineTo(w / 2 - 3, h - 4)
                ctx.closePath()
                ctx.fillStyle = fill
                ctx.fill()
            }
        }
    }

    background: null
}
