import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Corvak.Misc
import Corvak.UIComponents

// Voice: the connection, push-to-talk with its key, playback and the
// activity status. The push-to-talk key is rebound by listening for the next
// key press; the application's push-to-talk filter lets that press through
// because the listening box declares pttKeyListener.
SettingsPanel {
    id: root

    readonly property var client: voiceClient
    readonly property var settings: settingsPresenter
    readonly property bool editable: !(client && client.connected)
    readonly property bool connecting: client ? client.connecting : false
    readonly property int fieldWidth: 120 + 260
    property bool listening: false

    readonly property int pttKeyCode: settings && settings.voicePttKeyCode ? settings.voicePttKeyCode : Qt.Key_F1
    readonly property string pttKeyText: {
        const text = client ? client.keyToString(pttKeyCode) : ""
        return text === "" ? qsTr("Key(%1)").arg(pttKeyCode) : text
    }
    readonly property bool playbackEnabled: {
        const stored = settings && settings.custom ? settings.custom.voicePlaybackEnabled : undefined
        return stored === undefined || stored === true || stored === "true"
    }

    // The client's texts through the catalogues; a text in none (Qt's socket
    // errors) shows as received, and so does the library's text after an
    // Opus failure.
    function shown(text) {
        if (text === "")
            return ""
        for (const start of ["Failed to create Opus encoder: ", "Failed to create Opus decoder: "]) {
            if (text.startsWith(start))
                return qsTranslate("VoiceClient", start + "%1").arg(text.slice(start.length))
        }
        return qsTranslate("VoiceClient", text)
    }
    function startListening() {
        listening = true
        keyBox.forceActiveFocus()
    }
    function setPlaybackEnabled(enabled) {
        settings.write("voicePlaybackEnabled", enabled)
        if (enabled && client.connected)
            client.startAudioPlayback()
        else
            client.stopAudioPlayback()
    }

    label: qsTr("Voice Settings")

    component Heading: CvText {
        font.bold: true
        Layout.topMargin: Style.dimensionPadding
    }

    Heading { text: qsTr("Connection Settings") }
    CvTextInput {
        objectName: "hostField"
        enabled: root.editable
        implicitWidth: root.fieldWidth
        label: qsTr("Host")
        labelWidth: 120
        text: root.client ? root.client.voiceHost : ""
        onEditingFinished: if (root.client.voiceHost !== text) root.client.voiceHost = text
    }
    CvTextInput {
        objectName: "usernameField"
        enabled: root.editable
        implicitWidth: root.fieldWidth
        label: qsTr("Vehicle Name")
        labelWidth: 120
        text: root.client ? root.client.voiceUsername : ""
        onEditingFinished: if (root.client.voiceUsername !== text) root.client.voiceUsername = text
    }
    CvTextInput {
        objectName: "passwordField"
        enabled: root.editable
        implicitWidth: root.fieldWidth
        label: qsTr("Password")
        labelWidth: 120
        echoMode: TextInput.Password
        text: root.client ? root.client.voicePassword : ""
        onEditingFinished: if (root.client.voicePassword !== text) root.client.voicePassword = text
    }
    PasswordNote {
        setting: "voicePassword"
    }
    CvCheckBox {
        objectName: "sslBox"
        labelWidth: 120
        enabled: root.editable
        text: qsTr("Use SSL/TLS")
        checked: root.client ? root.client.voiceUseSSL : false
        onToggled: root.client.voiceUseSSL = checked
    }
    Row {
        spacing: Style.dimensionPadding
        CvText {
            width: 120
            height: prioritySlider.height
            verticalAlignment: Text.AlignVCenter
            text: qsTr("Priority:")
        }
        CvSlider {
            id: prioritySlider
            objectName: "prioritySlider"
            width: 160
            from: 0
            to: 10
            stepSize: 1
            snapMode: Slider.SnapAlways
            value: root.client ? root.client.voicePriority : 0
            onMoved: root.client.voicePriority = Math.round(value)
        }
        CvText {
            height: prioritySlider.height
            verticalAlignment: Text.AlignVCenter
            text: Math.round(prioritySlider.value) + "  " + qsTr("(0=highest, 10=lowest)")
        }
    }
    CvButton {
        objectName: "connectButton"
        text: !root.editable ? qsTr("Disconnect") : root.connecting ? qsTr("Cancel") : qsTr("Connect")
        onClicked: root.editable && !root.connecting ? root.client.connectToServer()
                                                     : root.client.disconnectFromServer()
    }
    // The last failure stays beside the status: a capture that fails while
    // connecting is followed by "Connected to voice server".
    Row {
        spacing: 2 * Style.dimensionSpacing
        CvText {
            id: statusText
            objectName: "statusText"
            text: root.client ? root.shown(root.client.statusMessage) : ""
        }
        CvText {
            objectName: "errorText"
            // Said once where the status already says it.
            visible: text !== "" && text !== statusText.text
            width: Math.min(implicitWidth, root.fieldWidth)
            wrapMode: Text.Wrap
            color: Style.colorError
            text: root.client ? root.shown(root.client.lastError) : ""
        }
    }

    Heading { text: qsTr("Push-to-Talk (PTT)") }
    CvCheckBox {
        objectName: "pttBox"
        enabled: root.editable
        text: qsTr("Enable Push-to-Talk")
        checked: root.client ? root.client.pushToTalkMode : false
        onToggled: root.client.pushToTalkMode = checked
    }
    Row {
        objectName: "pttKeyRow"
        spacing: Style.dimensionPadding
        enabled: root.client && root.client.pushToTalkMode && root.editable
        opacity: enabled ? Style.opacityEnabled : Style.opacityDisabled
        onEnabledChanged: if (!enabled) root.listening = false

        CvText {
            width: 120
            height: keyBox.height
            verticalAlignment: Text.AlignVCenter
            text: qsTr("PTT Key:")
        }
        Rectangle {
            id: keyBox
            objectName: "keyBox"
            // While listening, the next key press is this box's, the push-to-talk key included.
            property bool pttKeyListener: root.listening
            width: 140
            height: Style.dimensionControlImplicitHeight
            color: Style.colorControl
            border.color: root.listening ? Style.colorPrimary : Style.colorBorder
            focus: root.listening
            CvText {
                objectName: "keyText"
                anchors.centerIn: parent
                text: root.listening ? qsTr("Press key...") : root.pttKeyText
            }
            MouseArea {
                anchors.fill: parent
                onClicked: root.startListening()
            }
            Keys.onPressed: event => {
                if (!root.listening || event.isAutoRepeat)
                    return
                root.settings.voicePttKeyCode = event.key
                root.listening = false
                event.accepted = true
            }
        }
        CvButton {
            objectName: "rebindButton"
            text: root.listening ? qsTr("Cancel") : qsTr("Rebind")
            onClicked: root.listening ? (root.listening = false) : root.startListening()
        }
    }

    Heading { text: qsTr("Audio Settings") }
    CvCheckBox {
        objectName: "playbackBox"
        text: qsTr("Enable Audio Playback")
        checked: root.playbackEnabled
        onToggled: root.setPlaybackEnabled(checked)
    }

    Heading { text: qsTr("Voice Activity Detection") }
    Row {
        spacing: Style.dimensionPadding
        CvText {
            width: 120
            text: qsTr("Status:")
        }
        CvText {
            objectName: "activityText"
            readonly property bool active: root.client ? root.client.voiceActivityDetected : false
            text: root.client && root.client.pushToTalkMode ? (active ? qsTr("PTT Active") : qsTr("PTT Inactive"))
                                                            : (active ? qsTr("Voice Detected") : qsTr("Silent"))
            color: active ? Style.colorGood : Style.colorForeground
        }
    }
}
