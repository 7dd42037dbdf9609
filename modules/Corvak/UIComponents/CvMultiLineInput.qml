import QtQuick
import QtQuick.Controls.Basic

// A labelled, scrolling text area. Ctrl+Return ends editing; each override is a
// function of the key event that returns true to consume it. Tab and Shift+Tab
// move the focus.
FocusScope {
    id: control

    property string label: ""
    property real labelWidth: label.length > 0 ? labelText.implicitWidth : 0
    property alias text: area.text
    property alias font: area.font
    property alias readOnly: area.readOnly
    property alias wrapMode: area.wrapMode
    property alias textArea: area
    property var tabOverride: null
    property var returnOverride: null
    property var upOverride: null
    property var downOverride: null
    property var escapeOverride: null

    signal editingFinished()

    function intercept(handler, event) {
        if (handler && handler(event))
            event.accepted = true
    }

    implicitWidth: Style.dimensionWideControlImplicitWidth
    implicitHeight: 4 * Style.dimensionControlImplicitHeight
    activeFocusOnTab: true

    CvText {
        id: labelText
        width: control.labelWidth
        visible: control.label.length > 0
        text: control.label
        font: area.font
        opacity: control.enabled ? 1 : 0.5
    }

    ScrollView {
        id: scroll
        x: control.label.length > 0 ? control.labelWidth + 6 : 0
        width: control.width - x
        height: control.height
        clip: true
        ScrollBar.vertical: CvScrollBar { parent: scroll; x: scroll.width - width; height: scroll.height }

        TextArea {
            id: area
            objectName: "textArea"
            focus: true
            color: Style.colorForeground
            selectionColor: Qt.darker(Style.colorPrimary, 2)
            selectedTextColor: Style.colorForeground
            selectByMouse: true
            wrapMode: TextEdit.Wrap
            background: Rectangle {
                color: Style.colorControl
                border.width: area.activeFocus ? 2 : 1
                border.color: Qt.lighter(area.activeFocus ? Style.colorForegroundHover : Style.colorForeground,
                                         Style.lightnessControlBorder)
            }
            onEditingFinished: control.editingFinished()

            Keys.onPressed: function (event) {
                switch (event.key) {
                case Qt.Key_Tab:
                    control.intercept(control.tabOverride, event)
                    if (!event.accepted) {
                        control.nextItemInFocusChain(true).forceActiveFocus(Qt.TabFocusReason)
                        event.accepted = true
                    }
                    break
                case Qt.Key_Backtab:
                    control.nextItemInFocusChain(false).forceActiveFocus(Qt.BacktabFocusReason)
                    event.accepted = true
                    break
                case Qt.Key_Return:
                case Qt.Key_Enter:
                    control.intercept(control.returnOverride, event)
                    if (!event.accepted && (event.modifiers & Qt.ControlModifier)) {
                        area.focus = false
                        control.editingFinished()
                        event.accepted = true
                    }
                    break
                case Qt.Key_Up:
                    control.intercept(control.upOverride, event)
                    break
                case Qt.Key_Down:
                    control.intercept(control.downOverride, event)
                    break
                case Qt.Key_Escape:
                    control.intercept(control.escapeOverride, event)
                    break
                }
            }
        }
    }
}
