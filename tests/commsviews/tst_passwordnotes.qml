import QtQuick
import QtTest
import "qrc:/qml/views"

Item {
    id: page
    width: 1300
    height: 700

    SettingsView {
        id: connectionView
        width: 600
    }
    TextSettingsView {
        id: textView
        x: 650
        width: 600
    }
    VoiceSettingsView {
        id: voiceView
        y: 260
        width: 600
    }

    TestCase {
        name: "PasswordNotes"
        when: windowShown

        function cleanup() {
            setup.failCredentials(false)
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
            textClient.disconnectFromServer()
            voiceClient.disconnectFromServer()
            tryCompare(textClient, "connected", false, 5000)
            tryCompare(voiceClient, "connected", false, 5000)
        }

        // A password the credential store refused is said under its own field,
        // in its own pop-up only, until the store takes it.
        function test_refusedPasswordIsSaidUnderItsField_data() {
            return [
                { tag: "connection", view: connectionView, setting: "password" },
                { tag: "text chat", view: textView, setting: "textPassword" },
                { tag: "voice", view: voiceView, setting: "voicePassword" },
            ]
        }
        function test_refusedPasswordIsSaidUnderItsField(data) {
            const views = [connectionView, textView, voiceView]
            for (const view of views)
                verify(!findNamed(view, "passwordNote").visible)
            setup.failCredentials(true)
            const field = findNamed(data.view, "passwordField")
            field.textInput.forceActiveFocus()
            wait(50) // the field selects its text one turn after it takes the focus
            keyClick(Qt.Key_Q)
            keyClick(Qt.Key_Z)
            keyClick(Qt.Key_Return)
            compare(settingsPresenter[data.setting], "qz")
            const note = findNamed(data.view, "passwordNote")
            verify(note.visible)
            for (const view of views) {
                if (view !== data.view)
                    verify(!findNamed(view, "passwordNote").visible)
            }
            waitForRendering(page)
            // Under the field, not under its label; one line inside the panel.
            const fieldTopLeft = field.mapToItem(page, 0, 0)
            const noteTopLeft = note.mapToItem(data.view, 0, 0)
            verify(note.mapToItem(page, 0, 0).y >= fieldTopLeft.y + field.height)
            compare(note.mapToItem(page, 0, 0).x, fieldTopLeft.x + 126)
            verify(noteTopLeft.x + note.width <= data.view.width)
            compare(note.lineCount, 1)
            if (setup.grabFolder() !== "")
                grabImage(data.view).save(setup.grabFolder() + "/passwordnote-" + data.setting + ".png")

            setup.failCredentials(false)
            settingsPresenter.vehicleId = "car " + data.tag // any save offers it again
            verify(!note.visible)
        }

        // The press of a click on the button below ends the password's
        // editing, and the store's refusal is said then: the button stays
        // where the press found it, so the one click connects or disconnects.
        function test_clickAfterTypingAPasswordIsNotLost_data() {
            return [
                { tag: "connection, connect", view: connectionView, client: telemetryClient,
                  prepare: () => setup.prepareTelemetry(), connected: false, key: Qt.Key_A },
                { tag: "connection, disconnect", view: connectionView, client: telemetryClient,
                  prepare: () => setup.prepareTelemetry(), connected: true, key: Qt.Key_B },
                { tag: "text chat", view: textView, client: textClient,
                  prepare: () => setup.prepareChat(), connected: false, key: Qt.Key_C },
                { tag: "voice", view: voiceView, client: voiceClient,
                  prepare: () => setup.prepareVoice(), connected: false, key: Qt.Key_D },
                // The finished edit also hides the error shown, above the button.
                { tag: "text chat, error shown", view: textView, client: textClient,
                  prepare: () => {
                      setup.prepareChat()
                      textClient.textPassword = ""
                      textClient.connectToServer()
                      verify(findNamed(textView, "errorLine").visible)
                  }, connected: false, key: Qt.Key_E, pressAt: 0.75 },
            ]
        }
        function test_clickAfterTypingAPasswordIsNotLost(data) {
            data.prepare()
            if (data.connected) {
                data.client.loginAndConnect()
                tryCompare(data.client, "connected", true, 5000)
            }
            setup.failCredentials(true)
            const field = findNamed(data.view, "passwordField")
            field.textInput.forceActiveFocus()
            wait(50) // the field selects its text one turn after it takes the focus
            keyClick(Qt.Key_Q)
            keyClick(data.key)
            const button = findNamed(data.view, "connectButton")
            // In the half of the button where the release would miss it, had
            // it moved (down under a note, up after an error line).
            const at = button.mapToItem(page, button.width / 2, button.height * (data.pressAt || 0.25))
            mousePress(page, at.x, at.y)
            verify(findNamed(data.view, "passwordNote").visible)
            waitForRendering(page) // the user holds the button a moment,
            mouseMove(page, at.x + 1, at.y) // and the hand moves a pixel
            mouseRelease(page, at.x + 1, at.y)
            tryCompare(data.client, "connected", !data.connected, 5000)

            if (data.client === telemetryClient)
                data.client.disconnect()
            else
                data.client.disconnectFromServer()
            tryCompare(data.client, "connected", false, 5000)
            setup.failCredentials(false)
            settingsPresenter.vehicleId = "car " + data.tag
        }
    }
}
