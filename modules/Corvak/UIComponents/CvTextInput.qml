import QtQuick
import QtQuick.Controls.Basic

// A labelled one-line text field. Alt+X turns the hexadecimal digits before the
// cursor into their character, or the character before the cursor into its
// code point, as word processors do.
FocusScope {
    id: control

    property string label: ""
    property real labelWidth: label.length > 0 ? labelText.implicitWidth : 0
    property alias labelAlignment: labelText.horizontalAlignment
    property alias text: input.text
    property alias displayText: input.displayText
    property alias validator: input.validator
    property alias font: input.font
    property alias verticalAlignment: input.verticalAlignment
    property alias horizontalAlignment: input.horizontalAlignment
    property alias wrapMode: input.wrapMode
    property alias selectByMouse: input.selectByMouse
    property alias readOnly: input.readOnly
    property alias echoMode: input.echoMode
    property alias cursorPosition: input.cursorPosition
    property alias acceptableInput: input.acceptableInput
    readonly property alias textInput: input
    property bool noBorder: false
    property bool roundedEdges: true
    property bool highlightOnFocus: true
    property bool externalError: false

    readonly property color foregroundColor: {
        if (externalError || !input.acceptableInput)
            return Style.colorError
        if (input.readOnly)
            return Style.colorForeground
        if (hover.hovered || input.cursorVisible)
            return Style.colorForegroundHover
        return Style.colorForeground
    }

    signal accepted()
    signal editingFinished()
    signal textEdited()

    function selectAll() { input.selectAll() }

    function convertCodePoint() {
        const text = input.text
        const cursor = input.cursorPosition
        let start = cursor
        while (start > 0 && /[0-9A-Fa-f]/.test(text.charAt(start - 1)))
            --start
        const digits = cursor - start
        if (digits >= 1 && digits <= 8) {
            const value = parseInt(text.substring(start, cursor), 16)
            if (value <= 0x10FFFF) {
                replaceText(start, cursor, String.fromCodePoint(value))
                return
            }
        }
        if (cursor === 0)
            return
        let from = cursor - 1
        const low = text.charCodeAt(from)
        if (from > 0 && low >= 0xDC00 && low <= 0xDFFF) {
            const high = text.charCodeAt(from - 1)
            if (high >= 0xD800 && high <= 0xDBFF)
                --from
        }
        const codePoint = text.codePointAt(from)
        let hex = codePoint.toString(16).toUpperCase()
        while (hex.length < 4)
            hex = "0" + hex
        replaceText(from, cursor, hex)
    }

    function replaceText(from, to, replacement) {
        const text = input.text
        input.text = text.substring(0, from) + replacement + text.substring(to)
        input.cursorPosition = from + replacement.length
        control.textEdited()
    }

    implicitHeight: Math.max(Style.dimensionControlImplicitHeight, input.implicitHeight + 6)
    implicitWidth: Style.dimensionControlImplicitWidth
    activeFocusOnTab: true

    HoverHandler {
        id: hover
        enabled: control.enabled
    }

    Text {
        id: labelText
        width: control.labelWidth
        anchors.verticalCenter: parent.verticalCenter
        visible: control.label.length > 0
        text: control.label
        font: input.font
        color: Style.colorForeground
        opacity: control.enabled ? 1 : 0.5
        elide: Text.ElideRight
    }

    Rectangle {
        id: field
        x: control.label.length > 0 ? control.labelWidth + 6 : 0
        width: control.width - x
        height: control.height
        color: Style.colorControl
        clip: true
        radius: control.roundedEdges ? Style.dimensionControlRadius : 0
        border.width: control.noBorder || input.readOnly ? 0 : input.activeFocus ? 2 : 1
        border.color: Qt.lighter(control.foregroundColor, Style.lightnessControlBorder)

        TapHandler {
            onTapped: input.forceActiveFocus()
        }

        TextInput {
            id: input
            objectName: "textInput"
            x: 6
            width: parent.width - 9
            anchors.verticalCenter: parent.verticalCenter
            focus: true
            color: control.foregroundColor
            selectionColor: Qt.darker(Style.colorPrimary, 2)
            selectedTextColor: Style.colorForeground
            selectByMouse: true
            clip: true

            onAccepted: control.accepted()
            onEditingFinished: control.editingFinished()
            onTextEdited: control.textEdited()
            // Selecting at once is sometimes undone by the click that gave the focus.
            onActiveFocusChanged: if (activeFocus && control.highlightOnFocus)
                                      Qt.callLater(input.selectAll)

            Keys.onPressed: function (event) {
                if (event.key === Qt.Key_X && event.modifiers === Qt.AltModifier) {
                    if (!input.readOnly)
                        control.convertCodePoint()
                    event.accepted = true
                }
            }
        }
    }
}
