import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Corvak.Misc
import Corvak.UIComponents

// The text chat connection. A refused login shows the service's text until
// the next edit; the fields are locked while connected.
SettingsPanel {
    id: root

    readonly property var client: textClient
    readonly property bool editable: !(client && client.connected)
    readonly property int fieldWidth: 120 + 260

    function edited(property, text) {
        if (root.client[property] !== text)
            root.client[property] = text
        errorLine.text = ""
    }

    label: qsTr("Text Chat Settings")

    Connections {
        target: root.client
        function onLoginError(errorMessage) { errorLine.text = errorMessage }
    }

    CvText {
        id: errorLine
        objectName: "errorLine"
        visible: text !== ""
        Layout.maximumWidth: root.fieldWidth
        Layout.fillWidth: true
        wrapMode: Text.Wrap
        color: Style.colorError
    }
    CvText {
        text: qsTr("Connection Settings")
        font.bold: true
    }
    CvTextInput {
        objectName: "hostField"
        enabled: root.editable
        implicitWidth: root.fieldWidth
        label: qsTr("Host")
        labelWidth: 120
        text: root.client ? root.client.textHost : ""
        onEditingFinished: root.edited("textHost", text)
    }
    CvTextInput {
        objectName: "displayNameField"
        enabled: root.editable
        implicitWidth: root.fieldWidth
        label: qsTr("Display Name")
        labelWidth: 120
        text: root.client ? root.client.textDisplayName : ""
        onEditingFinished: root.edited("textDisplayName", text)
    }
    CvTextInput {
        objectName: "usernameField"
        enabled: root.editable
        implicitWidth: root.fieldWidth
        label: qsTr("Vehicle Name")
        labelWidth: 120
        text: root.client ? root.client.textUsername : ""
        onEditingFinished: root.edited("textUsername", text)
    }
    CvTextInput {
        objectName: "passwordField"
        enabled: root.editable
        implicitWidth: root.fieldWidth
        label: qsTr("Password")
        labelWidth: 120
        echoMode: TextInput.Password
        text: root.client ? root.client.textPassword : ""
        onEditingFinished: root.edited("textPassword", text)
    }
    PasswordNote {
        objectName: "passwordNote"
        setting: "textPassword"
    }
    CvCheckBox {
        objectName: "sslBox"
        enabled: root.editable
        text: qsTr("Use SSL/TLS")
        labelWidth: 120
        checked: root.client ? root.client.textUseSSL : false
        onToggled: {
            root.client.textUseSSL = checked
            errorLine.text = ""
        }
    }
    CvButton {
        objectName: "connectButton"
        text: root.editable ? qsTr("Connect") : qsTr("Disconnect")
        onClicked: root.editable ? root.client.connectToServer() : root.client.disconnectFromServer()
    }
}
