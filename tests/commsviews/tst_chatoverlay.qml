import QtQuick
import QtTest
import "qrc:/qml/views"

Item {
    id: page
    width: 800
    height: 700
    // The window's text client; the overlay's own property of that name would shadow it.
    readonly property var chatClient: textClient

    ChatOverlay {
        id: overlay
        showChat: true
        textClient: page.chatClient
    }

    TestCase {
        name: "ChatOverlay"
        when: windowShown

        function cleanup() {
            compare(setup.takeViewWarnings(), "")
        }

        function findNamed(item, name) {
            if (item.objectName === name)
                return item
            for (let i = 0; i < item.children.length; ++i) {
                const found = findNamed(item.children[i], name)
                if (found)
                    return found
            }
            return null
        }

        function initTestCase() {
            setup.connectChat()
            tryCompare(textClient, "connected", true, 5000)
        }

        // Send and Return while the chat is down keep the text for later.
        function test_0_sendWhileDisconnectedKeepsTheText() {
            const input = findNamed(overlay, "messageInput")
            textClient.disconnectFromServer()
            tryCompare(textClient, "connected", false, 5000)
            input.text = "box now"
            input.textInput.forceActiveFocus()
            keyClick(Qt.Key_Return)
            compare(input.text, "box now")
            mouseClick(findNamed(overlay, "sendButton"))
            compare(input.text, "box now")
            setup.connectChat()
            tryCompare(textClient, "connected", true, 5000)
            compare(setup.chatMessagesSent(), 0)
            input.text = ""
        }

        function test_1_blankTextIsNotSent() {
            verify(overlay.textClient)
            const input = findNamed(overlay, "messageInput")
            input.text = "   "
            mouseClick(findNamed(overlay, "sendButton"))
            input.textInput.forceActiveFocus()
            keyClick(Qt.Key_Return)
            wait(100)
            compare(setup.chatMessagesSent(), 0)
            compare(input.text, "   ")
        }

        function test_2_sendShowsTheRelayedMessage() {
            const input = findNamed(overlay, "messageInput")
            const list = findNamed(overlay, "messageList")
            input.text = "box this lap"
            input.textInput.forceActiveFocus()
            keyClick(Qt.Key_Return)
            compare(input.text, "")
            verify(input.textInput.activeFocus)
            compare(list.count, 0) // nothing shown locally
            tryCompare(list, "count", 1, 5000)
            compare(setup.chatMessagesSent(), 1)
            setup.sendChat("Pit Wall", "copy, box box")
            tryCompare(list, "count", 2, 5000)
            input.text = "second"
            mouseClick(findNamed(overlay, "sendButton"))
            tryCompare(list, "count", 3, 5000)
            waitForRendering(overlay)
            if (setup.grabFolder() !== "")
                grabImage(page).save(setup.grabFolder() + "/chatoverlay.png")
        }

        function test_3_foldLeavesTheTitleBar() {
            const fold = findNamed(overlay, "foldButton")
            mouseClick(fold)
            compare(overlay.height, 40)
            verify(!findNamed(overlay, "messageList").visible)
            mouseClick(fold)
            compare(overlay.height, 500)
            verify(findNamed(overlay, "messageList").visible)
        }

        function test_4_titleBarDrags() {
            const bar = findNamed(overlay, "titleBar")
            const x0 = overlay.x
            const y0 = overlay.y
            // In the page's coordinates, which stay put while the window moves.
            mousePress(page, x0 + 100, y0 + 20)
            for (let i = 1; i <= 6; ++i)
                mouseMove(page, x0 + 100 + 10 * i, y0 + 20 + 5 * i)
            mouseRelease(page, x0 + 160, y0 + 50)
            verify(Math.abs(overlay.x - (x0 + 60)) <= 2, "x " + overlay.x)
            verify(Math.abs(overlay.y - (y0 + 30)) <= 2, "y " + overlay.y)
        }

        // A bubble lays out at most 4,000 characters and an ellipsis, so one
        // long message, with break points or without, shows at once.
        function test_4a_longMessagesAreCut_data() {
            return [
                { tag: "12", length: 12, spaces: false },
                { tag: "4000", length: 4000, spaces: false },
                { tag: "4001", length: 4001, spaces: false },
                { tag: "60 k with spaces", length: 60000, spaces: true },
                { tag: "200 k", length: 200000, spaces: false },
                { tag: "200 k with spaces", length: 200000, spaces: true },
                { tag: "1 M", length: 1000000, spaces: false },
            ]
        }
        function test_4a_longMessagesAreCut(data) {
            const unit = data.spaces ? "lap " : "x"
            const text = unit.repeat(Math.ceil(data.length / unit.length)).slice(0, data.length)
            const list = findNamed(overlay, "messageList")
            const started = Date.now()
            setup.appendChat("Pit Wall", text)
            list.forceLayout()
            list.positionViewAtEnd()
            const shown = findNamed(list.itemAtIndex(list.count - 1), "bubbleText")
            const cut = data.length > 4000
            compare(shown.text.length, cut ? 4001 : data.length)
            compare(shown.text.endsWith("…"), cut)
            verify(shown.lineCount > 0)
            waitForRendering(list)
            const elapsed = Date.now() - started
            verify(elapsed < 1000, "shown after " + elapsed + " ms")
        }

        function test_5_closeHides() {
            mouseClick(findNamed(overlay, "closeButton"))
            compare(overlay.showChat, false)
            tryCompare(overlay, "visible", false, 2000)
        }
    }
}
