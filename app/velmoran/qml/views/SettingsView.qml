import QtQuick
import QtQuick.Controls.Basic
import Corvak.UIComponents

// The telemetry connection: host, vehicle name, password, TLS, connect.
Column {
    id: root

    readonly property var client: telemetryClient

    spacing: Style.dimensionPadding * 2
    padding: Style.dimensionPadding * 2

    CvText {
        text: qsTr("Connection Settings")
        font.bold: true
        font.pixelSize: Style.fontPixelSize + 3
    }
    ServiceField {
        objectName: "hostField"
        label: qsTr("Host")
        text: root.client ? root.client.host : ""
        onEdited: text => root.client.host = text
    }
    ServiceField {
        objectName: "usernameField"
        label: qsTr("Vehicle Name")
        text: root.client ? root.client.username : ""
        onEdited: text => root.client.username = text
    }
    ServiceField {
        objectName: "passwordField"
        label: qsTr("Password")
        password: true
        text: root.client ? root.client.password : ""
        onEdited: text => root.client.password = text
    }
    CheckBox {
        objectName: "sslBox"
        text: qsTr("Use SSL")
        checked: root.client ? root.client.useSSL : false
        onToggled: root.client.useSSL = checked
    }
    Button {
        objectName: "connectButton"
        text: root.client && root.client.connected ? qsTr("Disconnect") : qsTr("Connect")
        onClicked: root.client.connected ? root.client.disconnect() : root.client.loginAndConnect()
    }
}
