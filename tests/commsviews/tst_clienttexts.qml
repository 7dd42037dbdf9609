import QtQuick
import QtTest
import "qrc:/qml/views"

// The chat and voice clients' failures and states as the pop-ups show them in
// German: every text of the program's own translated, a service's own text
// and Qt's socket errors as received.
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
        name: "ClientTexts"
        when: windowShown

        function initTestCase() {
            verify(setup.setLanguage("de"))
        }
        function cleanupTestCase() {
            init()
            setup.setLanguage("")
        }
        function init() {
            textClient.disconnectFromServer()
            voiceClient.disconnectFromServer()
            tryCompare(textClient, "connected", false, 5000)
            tryCompare(voiceClient, "connected", false, 5000)
            setup.acceptChat()
            setup.answerChatUpgrades(true)
            setup.refuseVoice(0)
            setup.failVoiceCapture(false)
            setup.failVoicePlayback(false)
            setup.setTimeLimits(10000)
        }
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

        // Each row: what sets the failure up, then one click on the pop-up's
        // Connect; the texts expected in the named items (null: the client's
        // own lastError, as received).
        function test_failureTexts_data() {
            return [
                { tag: "chat: a field empty", view: textView,
                  prepare: () => { setup.prepareChat(); textClient.textPassword = "" },
                  shown: { errorLine: "Verbindungsangaben fehlen" } },
                { tag: "chat: a line break", view: textView,
                  prepare: () => { setup.prepareChat(); textClient.textDisplayName = "Eng\nX: y" },
                  shown: { errorLine: "Ungültige Zeichen in Host, Fahrzeugname, Passwort oder Anzeigename" } },
                { tag: "chat: refused without a text", view: textView,
                  prepare: () => { setup.prepareChat(); setup.refuseChat(403, "{}") },
                  shown: { errorLine: "Verbindung fehlgeschlagen" } },
                { tag: "chat: refused with the service's text", view: textView,
                  prepare: () => { setup.prepareChat(); setup.refuseChat(403, '{"error":"Vehicle not on your team"}') },
                  shown: { errorLine: "Vehicle not on your team" } },
                { tag: "chat: socket never opened", view: textView,
                  prepare: () => { setup.prepareChat(); setup.answerChatUpgrades(false); setup.setTimeLimits(300) },
                  cancelText: "Abbrechen", shown: { errorLine: "Verbindung fehlgeschlagen" } },
                { tag: "voice: a field empty", view: voiceView,
                  prepare: () => { setup.prepareVoice(); voiceClient.voicePassword = "" },
                  shown: { errorText: "Host, Fahrzeugname oder Passwort fehlt" } },
                { tag: "voice: a line break", view: voiceView,
                  prepare: () => { setup.prepareVoice(); voiceClient.voicePassword = "p\rq" },
                  shown: { errorText: "Ungültige Zeichen in Host, Fahrzeugname oder Passwort" } },
                { tag: "voice: no microphone", view: voiceView,
                  prepare: () => { setup.prepareVoice(); setup.failVoiceCapture(true) },
                  shown: { errorText: "Audioaufnahme konnte nicht gestartet werden",
                           statusText: "Mit dem Funkserver verbunden" } },
                { tag: "voice: no speaker", view: voiceView,
                  prepare: () => { setup.prepareVoice(); setup.failVoicePlayback(true) },
                  shown: { errorText: "Audiowiedergabe konnte nicht gestartet werden",
                           statusText: "Mit dem Funkserver verbunden" } },
                { tag: "voice: socket never opened", view: voiceView,
                  prepare: () => { setup.prepareVoice(setup.silentHost()); setup.setTimeLimits(300) },
                  cancelText: "Abbrechen",
                  shown: { errorText: "Verbindung fehlgeschlagen", statusText: "Verbindung fehlgeschlagen" } },
                { tag: "voice: handshake refused", view: voiceView,
                  prepare: () => { setup.prepareVoice(); setup.refuseVoice(403) },
                  shown: { errorText: null } },
            ]
        }
        function test_failureTexts(data) {
            data.prepare()
            const button = findNamed(data.view, "connectButton")
            compare(button.text, "Verbinden")
            mouseClick(button)
            if (data.cancelText)
                compare(button.text, data.cancelText)
            for (const name in data.shown) {
                const item = findNamed(data.view, name)
                tryVerify(() => item.text !== "", 5000, name)
                compare(item.text, data.shown[name] !== null ? data.shown[name] : voiceClient.lastError)
            }
        }

        // The states the voice pop-up shows along a connection.
        function test_voiceStatusTexts() {
            setup.prepareVoice()
            const status = findNamed(voiceView, "statusText")
            mouseClick(findNamed(voiceView, "connectButton"))
            tryCompare(status, "text", "Mit dem Funkserver verbunden", 5000)
            compare(findNamed(voiceView, "connectButton").text, "Trennen")
            const playback = findNamed(voiceView, "playbackBox")
            mouseClick(playback)
            mouseClick(playback)
            compare(status.text, "Audiowiedergabe gestartet")
            mouseClick(findNamed(voiceView, "connectButton"))
            tryCompare(status, "text", "Vom Funkserver getrennt", 5000)
        }

        // An Opus failure: the program's words translated, the library's as given.
        function test_opusFailureText() {
            compare(voiceView.shown("Failed to create Opus encoder: invalid argument"),
                    "Opus-Encoder konnte nicht erstellt werden: invalid argument")
            compare(voiceView.shown("Failed to create Opus decoder: memory allocation failed"),
                    "Opus-Decoder konnte nicht erstellt werden: memory allocation failed")
        }
    }
}
