import QtQuick
import QtQuick.Controls.Basic

// A slider with an optional number field at each end for its range.
Item {
    id: control

    property alias from: slider.from
    property alias to: slider.to
    property alias value: slider.value
    property alias stepSize: slider.stepSize
    property alias snapMode: slider.snapMode
    property alias focusPolicy: slider.focusPolicy
    readonly property alias pressed: slider.pressed
    property bool showTextInput: false
    property alias lowText: lowInput.text
    property alias highText: highInput.text
    readonly property alias slider: slider

    signal moved()
    signal lowTextEditingFinished()
    signal highTextEditingFinished()

    implicitWidth: Style.dimensionControlImplicitWidth
    implicitHeight: Style.dimensionControlImplicitHeight

    CvTextInput {
        id: lowInput
        visible: control.showTextInput
        width: visible ? 50 : 0
        height: parent.height
        text: String(slider.from)
        validator: DoubleValidator {}
        onEditingFinished: control.lowTextEditingFinished()
    }

    Slider {
        id: slider
        x: lowInput.width + (control.showTextInput ? Style.dimensionSpacing : 0)
        width: control.width - x - highInput.width - (control.showTextInput ? Style.dimensionSpacing : 0)
        height: parent.height
        value: 0.5
        onMoved: control.moved()

        HoverHandler {
            id: handleHover
            target: handle
        }

        background: Item {
            x: slider.leftPadding
            y: slider.topPadding + (slider.availableHeight - height) / 2
            width: slider.availableWidth
            height: 2
            Rectangle {
                anchors.fill: parent
                color: Style.colorForegroundDisabled
            }
            Rectangle {
                width: slider.visualPosition * parent.width
                height: parent.height
                color: Style.colorForeground
            }
        }
        handle: Rectangle {
            id: handle
            x: slider.leftPadding + slider.visualPosition * (slider.availableWidth - width)
            y: slider.topPadding + (slider.availableHeight - height) / 2
            width: 16
            height: 16
            radius: 8
            color: handleHover.hovered ? Style.colorForegroundHover : Style.colorForeground
            border.width: 2
            border.color: slider.activeFocus ? Style.colorFocusHint : Style.colorForeground
        }
    }

    CvTextInput {
        id: highInput
        visible: control.showTextInput
        x: control.width - width
        width: visible ? 50 : 0
        height: parent.height
        text: String(slider.to)
        validator: DoubleValidator {}
        onEditingFinished: control.highTextEditingFinished()
    }
}
