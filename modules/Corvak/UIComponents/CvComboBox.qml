import QtQuick
import QtQuick.Controls.Basic

// A labelled combo box. With `editableString` the chosen text can be edited in
// place; the edited text arrives once, as stringValueFinishedEditing.
ComboBox {
    id: control

    property bool roundedEdges: true
    property bool editableString: false
    property string stringValue: ""
    property string label: ""
    property real labelWidth: label.length > 0 ? labelText.implicitWidth : 0
    property color foregroundColor: hover.hovered ? Style.colorForegroundHover : Style.colorForeground
    readonly property real fieldX: labelWidth > 0 ? labelWidth + 5 : 0
    // A Return or Enter pressed on the closed combo itself, until its release.
    property bool returnPressedClosed: false

    signal stringValueFinishedEditing(string value)

    function entryText(index) {
        if (index < 0 || !model)
            return ""
        return control.textAt(index)
    }

    Behavior on foregroundColor {
        ColorAnimation { duration: Style.animationDurationNormal }
    }

    implicitWidth: Style.dimensionControlImplicitWidth
    implicitHeight: Math.max(Style.dimensionControlImplicitHeight, labelText.implicitHeight + 6)
    leftPadding: fieldX
    rightPadding: 12 + 2 * Style.dimensionSpacing
    activeFocusOnTab: true
    opacity: enabled ? Style.opacityEnabled : Style.opacityDisabled

    // Space opens the list as the combo box does itself; Return and Enter open
    // it on release, where the combo box would otherwise only close it. Only a
    // key pressed on the closed combo itself opens it: the Return that ends an
    // edit hands the focus here before its release arrives.
    Keys.onPressed: function (event) {
        if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter)
            returnPressedClosed = !popup.visible && !event.isAutoRepeat
        event.accepted = false
    }
    Keys.onReleased: function (event) {
        if (event.key !== Qt.Key_Return && event.key !== Qt.Key_Enter)
            return
        const open = returnPressedClosed && !popup.visible
        returnPressedClosed = false
        if (open) {
            popup.open()
            event.accepted = true
        }
    }
    onActivated: function (index) {
        if (!editableString)
            return
        editor.text = textAt(index)
        editor.forceActiveFocus()
    }

    HoverHandler {
        id: hover
        enabled: control.enabled
    }

    background: Item {
        implicitWidth: Style.dimensionControlImplicitWidth
        implicitHeight: Style.dimensionControlImplicitHeight

        CvText {
            id: labelText
            width: control.labelWidth
            height: parent.height
            visible: control.labelWidth > 0
            text: control.label
            font: control.font
            opacity: control.enabled ? 1 : 0.5
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
        }
        Rectangle {
            id: ring
            x: control.fieldX
            width: parent.width - x
            height: parent.height
            color: Style.colorControl
            radius: control.roundedEdges ? Style.dimensionControlRadius : 0
            border.width: Style.dimensionControlBorderWidth
            border.color: control.activeFocus || control.visualFocus || editor.activeFocus
                          ? Style.colorPrimary
                          : Qt.lighter(control.foregroundColor, Style.lightnessControlBorder)
        }
    }

    indicator: Canvas {
        id: triangle
        x: control.width - width - Style.dimensionSpacing
        y: (control.height - height) / 2
        width: 12
        height: 8
        property color fill: control.foregroundColor
        onFillChanged: requestPaint()
        Connections {
            target: control
            function onPressedChanged() { triangle.requestPaint() }
        }
        onPaint: {
            const ctx = getContext("2d")
            ctx.reset()
            ctx.moveTo(0, 0)
            ctx.lineTo(width, 0)
            ctx.lineTo(width / 2, height)
            ctx.closePath()
            ctx.fillStyle = fill
            ctx.fill()
        }
    }

    contentItem: Item {
        implicitHeight: shown.implicitHeight

        CvText {
            id: shown
            anchors.fill: parent
            anchors.leftMargin: 5
            visible: !control.editableString
            text: control.displayText
            font: control.font
            color: control.foregroundColor
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight

            HoverHandler {
                id: shownHover
            }
            CvToolTip {
                visible: shownHover.hovered && shown.truncated
                delay: 500
                text: shown.text
            }
        }

        TextInput {
            id: editor
            objectName: "stringEditor"
            anchors.fill: parent
            anchors.leftMargin: 5
            visible: control.editableString
            text: control.displayText
            font: control.font
            color: control.foregroundColor
            verticalAlignment: Text.AlignVCenter
            selectionColor: Qt.darker(Style.colorPrimary, 2)
            selectedTextColor: Style.colorForeground
            selectByMouse: true
            clip: true

            // Return only drops the focus; losing it delivers the value once.
            Keys.onReturnPressed: editor.focus = false
            Keys.onEnterPressed: editor.focus = false
            onActiveFocusChanged: {
                if (activeFocus || !control.editableString)
                    return
                control.stringValue = text
                control.stringValueFinishedEditing(text)
            }
        }
    }

    delegate: ItemDelegate {
        id: row
        required property int index
        required property var model
        required property var modelData
        readonly property string rowText: {
            if (control.textRole.length === 0)
                return modelData === undefined || modelData === null ? "" : String(modelData)
            const value = model[control.textRole]
            if (value !== undefined)
                return String(value)
            const entry = modelData ? modelData[control.textRole] : undefined
            return entry === undefined || entry === null ? "" : String(entry)
        }

        width: ListView.view ? ListView.view.width : implicitWidth
        implicitHeight: Math.max(Style.dimensionControlImplicitHeight, rowLabel.implicitHeight + 6)
        highlighted: control.highlightedIndex === index
        padding: 0

        contentItem: CvText {
            id: rowLabel
            leftPadding: 5
            text: row.rowText
            font: control.font
            color: row.highlighted ? Style.colorForegroundHover : Style.colorForeground
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight

            CvToolTip {
                visible: row.hovered && rowLabel.truncated
                delay: 500
                text: rowLabel.text
            }
        }
        background: Rectangle {
            color: row.highlighted ? Style.colorControlHover : Style.colorControl
            Rectangle {
                anchors.bottom: parent.bottom
                width: parent.width
                height: 1
                color: Style.colorForeground
                opacity: 0.2
            }
        }
    }

    popup: Popup {
        y: control.height - 1
        x: control.fieldX
        width: control.width - control.fieldX
        height: Math.min(contentItem.implicitHeight + 2, control.Screen.height / 2)
        padding: 1

        contentItem: ListView {
            clip: true
            implicitHeight: contentHeight
            boundsBehavior: Flickable.StopAtBounds
            model: control.popup.visible ? control.delegateModel : null
            currentIndex: control.highlightedIndex
            ScrollBar.vertical: CvScrollBar {}
        }
        background: Rectangle {
            color: Style.colorControl
            border.width: 1
            border.color: Style.colorForeground
            radius: 2
        }
    }
}
