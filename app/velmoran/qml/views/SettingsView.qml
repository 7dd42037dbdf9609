import QtQuick
import QtQuick.Controls.Basic
import Corvak.Misc
import Corvak.UIComponents

// The telemetry connection: host, vehicle name, password, TLS, connect.
SettingsPanel {
    id: root

    readonly property var client: telemetryClient
    readonly property int fieldWidth: 120 + 260

    label: qsTr("Connection Settings")

    CvTextInput {
        objectName: "hostField"
        implicitWidth: root.fieldWidth
        label: qsTr("Host")
        labelWidth: 120
        text: root.client ? root.client.host : ""
        onEditingFinished: root.client.host = text
    }
    CvTextInput {
        objectName: "usernameField"
        implicitWidth: root.fieldWidth
        label: qsTr("Vehicle Name")
        labelWidth: 120
        text: root.client ? root.client.username : ""
        onEditingFinished: root.client.username = text
    }
    CvTextInput {
        objectName: "passwordField"
        implicitWidth: root.fieldWidth
        label: qsTr("Password")
        labelWidth: 120
        echoMode: TextInput.Password
        text: root.client ? root.client.password : ""
        onEditingFinished: root.client.password = text
    }
    PasswordNote {
        setting: "password"
    }
    CvCheckBox {
        objectName: "sslBox"
        text: qsTr("Use SSL")
        labelWidth: 120
        checked: root.client ? root.client.useSSL : false
        onToggled: root.client.useSSL = checked
    }
    CvButton {
        objectName: "connectButton"
        text: root.client && root.client.connected ? qsTr("Disconnect") : qsTr("Connect")
        onClicked: root.client.connected ? root.client.disconnect() : root.client.loginAndConnect()
    }
}
