import QtQuick
import QtTest
import "qrc:/qml/views"

Item {
    id: page
    width: 700
    height: 800

    VoiceSettingsView {
        id: view
    }
    Component {
        id: viewComponent
        VoiceSettingsView {}
    }

    TestCase {
        name: "VoiceSettingsView"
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

        function init() {
            settingsPresenter.voicePttKeyCode = Qt.Key_F1
        }

        function test_1_rebindInPushToTalkMode() {
            voiceClient.pushToTalkMode = true
            const keyText = findNamed(view, "keyText")
            compare(keyText.text, "F1")
            mouseClick(findNamed(view, "rebindButton"))
            compare(keyText.text, "Press key...")
            keyClick(Qt.Key_F5)
            compare(settingsPresenter.voicePttKeyCode, Qt.Key_F5)
            compare(keyText.text, "F5")
            // The key is now F5: pressing it talks, and reaches no control.
            keyPress(Qt.Key_F5)
            verify(voiceClient.voiceActivityDetected)
            keyRelease(Qt.Key_F5)
            verify(!voiceClient.voiceActivityDetected)
        }

        // The push-to-talk key itself can be chosen again: the filter leaves
        // the listener its press and nothing talks.
        function test_2_rebindToTheCurrentKey() {
            voiceClient.pushToTalkMode = true
            mouseClick(findNamed(view, "keyBox"))
            compare(findNamed(view, "keyText").text, "Press key...")
            keyClick(Qt.Key_F1)
            compare(settingsPresenter.voicePttKeyCode, Qt.Key_F1)
            compare(findNamed(view, "keyText").text, "F1")
            verify(!voiceClient.voiceActivityDetected)
        }

        function test_3_rebindCancelled() {
            voiceClient.pushToTalkMode = true
            const rebind = findNamed(view, "rebindButton")
            mouseClick(rebind)
            compare(rebind.text, "Cancel")
            mouseClick(rebind)
            compare(findNamed(view, "keyText").text, "F1")
            keyClick(Qt.Key_F5)
            compare(settingsPresenter.voicePttKeyCode, Qt.Key_F1)
        }

        // With push-to-talk off the key row is locked: no listening, nothing stored.
        function test_4_noRebindWithPushToTalkOff() {
            voiceClient.pushToTalkMode = false
            verify(!findNamed(view, "pttKeyRow").enabled)
            mouseClick(findNamed(view, "rebindButton"))
            keyClick(Qt.Key_F5)
            compare(settingsPresenter.voicePttKeyCode, Qt.Key_F1)
            compare(findNamed(view, "keyText").text, "F1")
        }

        function test_5_statusTexts() {
            const status = findNamed(view, "activityText")
            voiceClient.pushToTalkMode = true
            compare(status.text, "PTT Inactive")
            voiceClient.setPushToTalkActive(true)
            compare(status.text, "PTT Active")
            voiceClient.setPushToTalkActive(false)
            compare(status.text, "PTT Inactive")
            voiceClient.pushToTalkMode = false
            compare(status.text, "Silent")
        }

        function test_6_priorityAndPlayback() {
            const slider = findNamed(view, "prioritySlider")
            compare(slider.from, 0)
            compare(slider.to, 10)
            compare(slider.stepSize, 1)
            mouseClick(slider, slider.width - 2, slider.height / 2)
            compare(voiceClient.voicePriority, 10)

            setup.connectVoice()
            tryCompare(voiceClient, "connected", true, 5000)
            verify(setup.voicePlaybackRunning())
            const box = findNamed(view, "playbackBox")
            verify(box.checked)
            mouseClick(box)
            verify(!setup.voicePlaybackRunning())
            compare(settingsPresenter.custom.voicePlaybackEnabled, false)
            verify(!findNamed(view, "hostField").enabled)
            mouseClick(box)
            verify(setup.voicePlaybackRunning())
            waitForRendering(view)
            if (setup.grabFolder() !== "")
                grabImage(view).save(setup.grabFolder() + "/voicesettings.png")
            voiceClient.disconnectFromServer()
            tryCompare(voiceClient, "connected", false, 5000)
        }

        // A failure stays beside the status until the user's next Connect or
        // Disconnect, or a capture that starts; a capture that fails while
        // connecting still shows under "Connected to voice server".
        function test_7_failuresShownUntilTheNextConnectOrDisconnect() {
            const errorText = findNamed(view, "errorText")
            const connectButton = findNamed(view, "connectButton")
            verify(!errorText.visible)
            const host = voiceClient.voiceHost
            voiceClient.voiceHost = ""
            mouseClick(connectButton)
            compare(errorText.text, "Missing host, username, or password")
            verify(errorText.visible)

            setup.failVoiceCapture(true)
            setup.connectVoice()
            tryCompare(voiceClient, "connected", true, 5000)
            compare(findNamed(view, "statusText").text, "Connected to voice server")
            compare(errorText.text, "Failed to start audio capture")
            // The pop-up makes its view afresh each time it opens.
            const reopened = createTemporaryObject(viewComponent, page)
            compare(findNamed(reopened, "errorText").text, "Failed to start audio capture")
            waitForRendering(view)
            if (setup.grabFolder() !== "")
                grabImage(view).save(setup.grabFolder() + "/voicesettings-error.png")

            setup.failVoiceCapture(false)
            voiceClient.startAudioCapture()
            compare(errorText.text, "")
            verify(!errorText.visible)

            setup.failVoiceCapture(true)
            voiceClient.stopAudioCapture()
            voiceClient.startAudioCapture()
            compare(errorText.text, "Failed to start audio capture")
            mouseClick(connectButton)
            tryCompare(voiceClient, "connected", false, 5000)
            compare(errorText.text, "")
            setup.failVoiceCapture(false)
            voiceClient.voiceHost = host
        }
    }
}
