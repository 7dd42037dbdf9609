import QtQuick
import QtQuick.Controls.Basic

// A button showing one icon-font character, optionally with a label beside it.
// With `confirm` it asks first: clicked is emitted on every click, confirmed()
// only after Yes.
AbstractButton {
    id: control

    property string codePoint: ""
    property string label: ""
    property string toolTipText: ""
    property bool largeMode: false
    property bool noIconPadding: false
    property color backgroundColor: Style.colorControl
    property color backgroundColorOverride: backgroundColor
    property int borderWidth: Style.dimensionControlBorderWidth
    property color foregroundColorOverride: Style.colorForeground
    property color hoverColorOverride: Style.colorForegroundHover
    property bool confirm: false
    property string confirmMessage: qsTr("Are you sure?")
    property string yesText: qsTr("Yes")
    property string noText: qsTr("No")
    property color foregroundColor: hover.hovered ? hoverColorOverride : foregroundColorOverride
    readonly property alias confirmPopup: popup

    signal confirmed()

    function confirmKey() {
        if (!confirm)
            clicked()
        else if (popup.opened)
            popup.accept()
        else
            clicked()
    }

    Behavior on foregroundColor {
        ColorAnimation { duration: Style.animationDurationNormal }
    }

    implicitWidth: 40
    implicitHeight: 40
    padding: 0
    opacity: enabled ? Style.opacityEnabled : Style.opacityDisabled
    onClicked: {
        if (confirm)
            popup.open()
        else
            confirmed()
    }
    Keys.onReturnPressed: confirmKey()
    Keys.onEnterPressed: confirmKey()

    HoverHandler {
        id: hover
        enabled: control.enabled
    }

    contentItem: Item {
        readonly property bool hasLabel: control.label.length > 0
        readonly property real iconSide: !hasLabel ? Math.min(width, height)
                                                   : control.largeMode ? height : width / 3

        CvFontIcon {
            id: glyph
            x: parent.hasLabel ? 0 : (parent.width - width) / 2
            y: (parent.height - height) / 2
            width: parent.iconSide
            height: parent.hasLabel ? parent.height : parent.iconSide
            anchors.margins: 0
            codePoint: control.codePoint
            color: control.foregroundColor
            transform: Scale {
                readonly property real inset: control.noIconPadding ? 0 : 3
                origin.x: glyph.width / 2
                origin.y: glyph.height / 2
                xScale: glyph.width > 2 * inset ? (glyph.width - 2 * inset) / glyph.width : 1
                yScale: glyph.height > 2 * inset ? (glyph.height - 2 * inset) / glyph.height : 1
            }
        }
        CvText {
            visible: parent.hasLabel
            x: glyph.width
            width: parent.width - x
            height: parent.height
            text: control.label
            color: control.foregroundColor
            font.pixelSize: control.largeMode ? Math.max(1, 0.7 * parent.height) : control.font.pixelSize
            wrapMode: Text.Wrap
            fontSizeMode: Text.Fit
            minimumPixelSize: 6
            verticalAlignment: Text.AlignVCenter
        }
    }

    background: Rectangle {
        implicitWidth: 40
        implicitHeight: 40
        color: control.backgroundColorOverride
        radius: Style.dimensionControlRadius
        border.width: control.borderWidth
        border.color: control.activeFocus ? Style.colorFocusHint
                                          : Qt.lighter(control.foregroundColor, Style.lightnessControlBorder)
    }

    CvToolTip {
        visible: hover.hovered && control.toolTipText.length > 0
        text: control.toolTipText
    }

    CvConfirmPopup {
        id: popup
        message: control.confirmMessage
        yesText: control.yesText
        noText: control.noText
        onAccepted: control.confirmed()
        onClosed: control.forceActiveFocus()
    }
}
