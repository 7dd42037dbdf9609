import QtQuick
import QtTest
import "qrc:/qml/views"

// A chat or voice service that takes the connection and never opens the
// socket: the pop-up offers Cancel meanwhile, and the limit ends the attempt
// with one failure.
Item {
    id: page
    width: 1300
    height: 700

    TextSettingsView {
        id: textView
        width: 600
    }
    VoiceSettingsView {
        id: voiceView
        x: 650
        width: 600
    }

    TestCase {
        name: "ConnectAttempts"
        when: windowShown

        function init() {
            textClient.disconnectFromServer()
            voiceClient.disconnectFromServer()
            tryCompare(textClient, "connected", false, 5000)
            tryCompare(voiceClient, "connected", false, 5000)
        }
        function cleanup() {
            setup.setTimeLimits(10000)
            setup.answerChatUpgrades(true)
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

        function test_attemptCancelledOrTimedOut_data() {
            return [
                { tag: "text chat", view: textView, client: textClient, error: "errorLine",
                  silence: () => { setup.prepareChat(); setup.answerChatUpgrades(false) } },
                { tag: "voice", view: voiceView, client: voiceClient, error: "errorText",
                  status: "statusText", silence: () => setup.prepareVoice(setup.silentHost()) },
            ]
        }
        function test_attemptCancelledOrTimedOut(data) {
            data.silence()
            setup.setTimeLimits(60000)
            const button = findNamed(data.view, "connectButton")
            const error = findNamed(data.view, data.error)
            compare(button.text, "Connect")
            mouseClick(button)
            verify(data.client.connecting)
            compare(button.text, "Cancel")
            waitForRendering(data.view)
            if (setup.grabFolder() !== "")
                grabImage(data.view).save(setup.grabFolder() + "/connecting-" + data.error + ".png")
            wait(200)
            mouseClick(button)
            verify(!data.client.connecting)
            compare(button.text, "Connect")
            wait(200)
            compare(error.text, "")

            setup.setTimeLimits(300)
            mouseClick(button)
            compare(button.text, "Cancel")
            tryCompare(error, "text", "Connection failed", 5000)
            // Said in the error line, or by the status beside it.
            const saying = data.status ? findNamed(data.view, data.status) : error
            compare(saying.text, "Connection failed")
            verify(saying.visible)
            verify(error.visible !== (saying !== error))
            verify(!data.client.connecting)
            compare(button.text, "Connect")
            verify(!data.client.connected)

            // The next Connect is a new attempt.
            mouseClick(button)
            compare(button.text, "Cancel")
            compare(error.text, "")
            mouseClick(button)
            compare(button.text, "Connect")
        }
    }
}
