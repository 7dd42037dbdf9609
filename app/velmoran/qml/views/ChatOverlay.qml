import QtQuick
import QtQuick.Controls.Basic
import Corvak.UIComponents

// The floating chat window: drawn above the page, moved by its title bar,
// folded to the bar, fed by the text client's history. A message shows up
// only when the service relays it back.
Rectangle {
    id: root

    property bool showChat: false
    property real initialX: 100
    property real initialY: 100
    property real windowWidth: 400
    property real windowHeight: 500
    property var textClient: null
    // The area the window is drawn in and kept inside, in its parent's
    // coordinates from (0, areaTop) to (areaWidth, areaHeight); a width or
    // height of 0 leaves that side unbounded. An area lower than initialY
    // plus the window's height shortens the window.
    property real areaTop: 0
    property real areaWidth: 0
    property real areaHeight: 0

    property bool folded: false
    readonly property int titleBarHeight: 40
    // A bubble lays out at most this many characters, then "…": the layout of
    // one long text without break points would hold up the whole program.
    readonly property int bubbleTextLimit: 4000

    // Where the user put the window: the initial position until dragged. It
    // is drawn clamped into the area, so it stays whole in a smaller window.
    property real placedX: initialX
    property real placedY: initialY
    function clampedX(value) {
        return areaWidth > 0 ? Math.max(0, Math.min(value, areaWidth - width)) : value
    }
    function clampedY(value) {
        return areaHeight > 0 ? Math.max(areaTop, Math.min(value, areaHeight - height)) : value
    }

    // While the chat is disconnected the text stays in the field to send later.
    function sendCurrentText() {
        const text = messageInput.text
        if (text.trim().length === 0 || !root.textClient || !root.textClient.connected)
            return
        root.textClient.sendMessage(text)
        messageInput.text = ""
        messageInput.textInput.forceActiveFocus()
    }

    function bubbleText(text) {
        if (text.length <= bubbleTextLimit)
            return text
        let end = bubbleTextLimit
        const last = text.charCodeAt(end - 1)
        if (last >= 0xD800 && last <= 0xDBFF)
            --end // never half a surrogate pair
        return text.slice(0, end) + "…"
    }

    x: clampedX(placedX)
    y: clampedY(placedY)
    width: windowWidth
    height: folded ? titleBarHeight
                   : areaHeight > 0 ? Math.max(titleBarHeight, Math.min(windowHeight, areaHeight - initialY))
                                    : windowHeight
    z: 1000
    opacity: showChat ? 1 : 0
    visible: opacity > 0
    color: Style.colorBackground
    border.color: Style.colorBorder
    clip: true

    Behavior on opacity {
        NumberAnimation { duration: 150 }
    }

    Rectangle {
        id: titleBar
        objectName: "titleBar"
        width: parent.width
        height: root.titleBarHeight
        color: Style.colorControl

        // Moves the window by the pointer's movement since the press, never
        // out of the area.
        MouseArea {
            property point pressedAt
            anchors.fill: parent
            onPressed: mouse => pressedAt = Qt.point(mouse.x, mouse.y)
            onPositionChanged: mouse => {
                root.placedX = root.clampedX(root.x + mouse.x - pressedAt.x)
                root.placedY = root.clampedY(root.y + mouse.y - pressedAt.y)
            }
        }
        CvText {
            anchors.left: parent.left
            anchors.leftMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            text: qsTr("Chat")
            font.bold: true
        }
        Row {
            anchors.right: parent.right
            anchors.rightMargin: 4
            anchors.verticalCenter: parent.verticalCenter
            spacing: 2
            CvFontIconButton {
                objectName: "foldButton"
                width: 32
                height: 32
                codePoint: root.folded ? FontIcons.unfold_more : FontIcons.unfold_less
                toolTipText: root.folded ? qsTr("Show messages") : qsTr("Hide messages")
                onClicked: root.folded = !root.folded
            }
            CvFontIconButton {
                objectName: "closeButton"
                width: 32
                height: 32
                codePoint: FontIcons.close
                toolTipText: qsTr("Close")
                onClicked: root.showChat = false
            }
        }
    }

    Item {
        id: body
        anchors.top: titleBar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 8
        visible: !root.folded

        ListView {
            id: messageList
            objectName: "messageList"
            anchors.top: parent.top
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: inputRow.top
            anchors.bottomMargin: 8
            clip: true
            spacing: 6
            model: root.textClient ? root.textClient.messageHistory : null
            onCountChanged: Qt.callLater(positionViewAtEnd)
            ScrollBar.vertical: CvScrollBar { policy: ScrollBar.AlwaysOn }

            delegate: Item {
                id: row
                required property string senderName
                required property string messageText
                required property bool isOwn
                // The time the bubble was made, not when the text was written.
                readonly property string madeAt: Qt.formatTime(new Date(), "hh:mm")

                width: ListView.view.width - 14
                height: bubble.height

                Rectangle {
                    id: bubble
                    radius: 12
                    color: row.isOwn ? Style.colorPrimary : "#333333"
                    anchors.right: row.isOwn ? parent.right : undefined
                    anchors.left: row.isOwn ? undefined : parent.left
                    width: Math.min(Math.max(content.implicitWidth, 40) + 20, row.width * 0.8)
                    height: content.implicitHeight + 14

                    Column {
                        id: content
                        x: 10
                        y: 7
                        width: bubble.width - 20
                        spacing: 2
                        Text {
                            visible: !row.isOwn
                            text: row.senderName
                            color: "#e0e0e0"
                            font.bold: true
                            font.pixelSize: Style.fontSizeNotePx
                        }
                        Text {
                            objectName: "bubbleText"
                            width: Math.min(implicitWidth, row.width * 0.8 - 20)
                            text: root.bubbleText(row.messageText)
                            wrapMode: Text.Wrap
                            color: row.isOwn ? "white" : "#e0e0e0"
                            font.pixelSize: Style.fontSizeNormalPx
                        }
                        Text {
                            anchors.right: parent.right
                            text: row.madeAt
                            color: row.isOwn ? "white" : "#e0e0e0"
                            opacity: 0.7
                            font.pixelSize: Style.fontSizeNotePx - 2
                        }
                    }
                }
            }
        }

        Row {
            id: inputRow
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            spacing: 8

            CvTextInput {
                id: messageInput
                objectName: "messageInput"
                width: inputRow.width - sendButton.width - inputRow.spacing
                height: 36
                onAccepted: root.sendCurrentText()
            }
            CvButton {
                id: sendButton
                objectName: "sendButton"
                // Wider only where a language's word needs it.
                width: Math.max(60, implicitWidth)
                height: 36
                text: qsTr("Send")
                onClicked: root.sendCurrentText()
            }
        }
    }
}
