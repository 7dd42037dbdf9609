import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import QtQuick.Templates as T
import Corvak 1.0

// A combo box whose list is narrowed by a typed filter text. The list reads the
// source model through a SiftModelFilter only while the pop-up is open, so a
// closed box costs nothing when the model changes.
FocusScope {
    id: control

    property var model: null
    property string textRole: ""
    property string valueRole: ""
    property int currentIndex: -1
    property string displayText: ""
    property font font: Qt.application.font
    property bool roundedEdges: true
    property string label: ""
    property real labelWidth: label.length > 0 ? labelMetrics.advanceWidth + 6 : 0
    property bool showAsButton: false
    property string buttonLabel: ""
    property bool hasDragDropHover: false
    property string initialFilterText: ""
    property string finalFilterText: ""
    property Component toolbarItem: null

    property color foregroundColor: hover.hovered || hasDragDropHover ? Style.colorForegroundHover
                                                                               : Style.colorForeground
    readonly property alias popup: popup
    // A plain list reaches the list and the lookups as an item model of its
    // own: each string or number as "display", each object with its keys.
    readonly property bool plainList: model !== null && model !== undefined && typeof model.rowCount !== "function"
                                      && model.length !== undefined
    readonly property var itemModel: plainList ? listAdapter : model
    readonly property string textRoleName: textRole.length > 0 || !plainList ? textRole : "display"
    readonly property string valueRoleName: valueRole.length > 0 || !plainList ? valueRole : "display"

    signal activated(int index)
    signal valueChanged(string value)

    function indexOfValue(value) {
        if (!itemModel || !lookup.sourceModel)
            return -1
        return lookup.indexOfValue(value, lookup.roleNameToRole(valueRoleName))
    }

    function updateDisplayText() {
        if (!itemModel || !lookup.sourceModel || currentIndex < 0 || currentIndex >= itemModel.rowCount()) {
            displayText = ""
            return
        }
        const role = textRoleName.length > 0 ? lookup.roleNameToRole(textRoleName) : Qt.DisplayRole
        const text = itemModel.data(itemModel.index(currentIndex, 0), role)
        if (text !== undefined && text !== null && String(text) !== "")
            displayText = String(text)
    }

    function pick(filteredRow) {
        if (filteredRow < 0 || filteredRow >= sift.rowCount())
            return
        const sourceRow = sift.filteredRowToSourceRow(filteredRow)
        const item = list.itemAtIndex(filteredRow)
        const value = item ? item.rowValue : undefined
        popup.close()
        control.forceActiveFocus()
        activated(sourceRow)
        valueChanged(value === undefined || value === null ? "" : String(value))
    }

    function togglePopup() {
        if (popup.opened)
            popup.close()
        else
            popup.open()
    }

    implicitWidth: Style.dimensionControlImplicitWidth
    implicitHeight: Math.max(Style.dimensionControlImplicitHeight, shownText.implicitHeight)
    activeFocusOnTab: true
    opacity: enabled ? Style.opacityEnabled : Style.opacityDisabled

    Behavior on foregroundColor {
        ColorAnimation { duration: Style.animationDurationNormal }
    }

    function fillListAdapter() {
        listAdapter.clear()
        if (!plainList)
            return
        for (let i = 0; i < model.length; ++i) {
            const entry = model[i]
            listAdapter.append(typeof entry === "object" && entry !== null ? entry : { display: entry })
        }
    }

    onCurrentIndexChanged: updateDisplayText()
    onModelChanged: {
        fillListAdapter()
        updateDisplayText()
    }
    onTextRoleChanged: updateDisplayText()
    Component.onCompleted: {
        fillListAdapter()
        updateDisplayText()
    }

    Keys.onReturnPressed: popup.open()
    Keys.onEnterPressed: popup.open()
    Keys.onSpacePressed: popup.open()

    // Role lookups on the source model, also while the pop-up is closed; with no
    // pattern it passes every row through unchanged.
    SiftModelFilter {
        id: lookup
        sourceModel: control.itemModel ? control.itemModel : null
        onSourceModelChanged: control.updateDisplayText()
    }

    ListModel {
        id: listAdapter
    }

    Connections {
        target: control.itemModel ? control.itemModel : null
        ignoreUnknownSignals: true
        function onDataChanged() { control.updateDisplayText() }
        function onModelReset() { control.updateDisplayText() }
        function onRowsInserted() { control.updateDisplayText() }
        function onRowsMoved() { control.updateDisplayText() }
        function onRowsRemoved() { control.updateDisplayText() }
    }

    TextMetrics {
        id: labelMetrics
        font: control.font
        text: control.label
    }

    HoverHandler {
        id: hover
        enabled: control.enabled
    }

    CvText {
        id: labelText
        x: 0
        width: control.labelWidth
        height: control.height
        visible: control.label.length > 0
        text: control.label
        font: control.font
        color: Style.colorForeground
        wrapMode: Text.WordWrap
        fontSizeMode: Text.Fit
        minimumPixelSize: 6
        verticalAlignment: Text.AlignVCenter
    }

    Rectangle {
        id: field
        x: control.labelWidth
        width: control.width - x
        height: control.height
        color: Style.colorControl
        radius: control.roundedEdges ? Style.dimensionControlRadius : 0
        border.width: 1
        border.color: control.activeFocus ? Style.colorFocusHint
                                          : Qt.lighter(control.foregroundColor, Style.lightnessControlBorder)

        CvText {
            id: shownText
            anchors.left: parent.left
            anchors.right: control.showAsButton ? parent.right : triangle.left
            anchors.leftMargin: 5
            anchors.rightMargin: 5
            anchors.verticalCenter: parent.verticalCenter
            text: control.showAsButton ? control.buttonLabel : control.displayText
            horizontalAlignment: control.showAsButton ? Text.AlignHCenter : Text.AlignLeft
            font: control.font
            color: control.foregroundColor
            elide: Text.ElideRight
        }

        Canvas {
            id: triangle
            visible: !control.showAsButton
            width: 12
            height: 8
            anchors.right: parent.right
            anchors.rightMargin: 9
            anchors.verticalCenter: parent.verticalCenter
            property color fill: control.foregroundColor
            onFillChanged: requestPaint()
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

        MouseArea {
            anchors.fill: parent
            onClicked: {
                control.forceActiveFocus()
                control.togglePopup()
            }
        }
    }

    Popup {
        id: popup
        x: field.x
        width: Math.max(150, field.width)
        height: 400
        padding: 3
        focus: true
        closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutsideParent

        onAboutToShow: {
            const overlay = T.Overlay.overlay
            if (overlay) {
                const below = control.mapToItem(overlay, 0, control.height)
                if (overlay.height - below.y < height)
                    y = control.mapFromItem(overlay, 0, (overlay.height - height) / 2).y
                else
                    y = control.height
            } else {
                y = control.height
            }
            filterField.text = control.initialFilterText
        }
        // The list is fed only while the pop-up shows: pick its current row then.
        onOpened: {
            list.currentIndex = control.currentIndex < 0 ? -1 : sift.sourceRowToFilteredRow(control.currentIndex)
            list.positionViewAtIndex(Math.max(list.currentIndex, 0), ListView.Center)
            filterField.forceActiveFocus()
        }
        // A hidden filter field would keep the window's focus; hand it back.
        onClosed: if (filterField.activeFocus)
                      control.forceActiveFocus()

        background: Rectangle {
            color: Style.colorControl
            border.width: 1
            border.color: Style.colorBorder
        }

        contentItem: ColumnLayout {
            spacing: 3

            RowLayout {
                Layout.fillWidth: true
                spacing: 3

                CvTextInput {
                    id: filterField
                    objectName: "filterField"
                    Layout.fillWidth: true
                    label: qsTr("Filter")
                    font: control.font
                    highlightOnFocus: false

                    onTextEdited: {
                        control.finalFilterText = text
                        list.currentIndex = sift.rowCount() > 0 ? 0 : -1
                    }
                    onAccepted: control.pick(list.currentIndex)
                    Keys.onUpPressed: list.decrementCurrentIndex()
                    Keys.onDownPressed: list.incrementCurrentIndex()
                }

                Loader {
                    sourceComponent: control.toolbarItem
                    visible: control.toolbarItem !== null
                }
            }

            ListView {
                id: list
                objectName: "filterList"
                Layout.fillWidth: true
                Layout.fillHeight: true
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                highlightMoveDuration: 0
                model: popup.visible ? sift : null
                ScrollBar.vertical: CvScrollBar {}

                SiftModelFilter {
                    id: sift
                    sourceModel: popup.visible && control.itemModel ? control.itemModel : null
                    pattern: filterField.text
                    filterTextRoleName: control.textRoleName
                    ignoreEmptyRoleName: control.valueRole
                    // The delayed re-filter can drop the current row: keep the first one current.
                    onLayoutChanged: if (filterField.text.length > 0)
                                         list.currentIndex = rowCount() > 0 ? 0 : -1
                }

                TextMetrics {
                    id: sampleMetrics
                    font: control.font
                    text: qsTr("Engine Speed")
                }

                delegate: Rectangle {
                    id: row
                    required property int index
                    required property var model
                    readonly property var rowValue: control.valueRole.length > 0 ? model[control.valueRole]
                                                                                : model.display
                    readonly property var rowText: control.textRole.length > 0 ? model[control.textRole]
                                                                              : model.display
                    readonly property bool current: ListView.isCurrentItem

                    width: ListView.view.width
                    height: Math.max(sampleMetrics.height, rowLabel.implicitHeight) + 6
                    color: current ? Style.colorControlHover : Style.colorControl

                    CvText {
                        id: rowLabel
                        anchors.fill: parent
                        anchors.leftMargin: 5
                        anchors.rightMargin: 5
                        verticalAlignment: Text.AlignVCenter
                        text: row.rowText === undefined || row.rowText === null ? "" : String(row.rowText)
                        font: control.font
                        color: row.current ? Style.colorForegroundHover : Style.colorForeground
                        elide: Text.ElideRight
                    }

                    Rectangle {
                        anchors.bottom: parent.bottom
                        width: parent.width
                        height: 1
                        color: Style.colorForeground
                        opacity: 0.2
                    }

                    HoverHandler {
                        onHoveredChanged: if (hovered)
                                              list.currentIndex = row.index
                    }
                    TapHandler {
                        onTapped: control.pick(row.index)
                    }
                }
            }
        }
    }
}
