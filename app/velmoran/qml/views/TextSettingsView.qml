import QtQuick
import QtQuick.Controls.Basic
import Corvak.UIComponents

// The text chat connection. A refused login shows the service's text until
// the next edit; the fields are locked while connected.
Column {
    id: root

    readonly property var client: textClient
    readonly property bool editable: !(client && client.connected)

    function edited(property, text) {
        root.client[property] = text
        errorLine.text = ""
    }

    spacing: Style.dimensionPadding * 2
    padding: Style.dimensionPadding * 2

    Connections {
        target: root.client
        function onLoginError(errorMessage) { errorLine.text = errorMessage }
    }

    CvText {
        text: qsTr("Text Chat Settings")
        font.bold: true
        font.pixelSize: Style.fontPixelSize + 5
    }
    CvText {
        id: errorLine
        objectName: "errorLine"
        visible: text !== ""
        width: 400
        wrapMode: Text.Wrap
        color: "#e05555"
    }
    CvText {
        text: qsTr("Connection Settings")
        font.bold: true
        font.pixelSize: Style.fontPixelSize + 3
    }
    ServiceField {
        objectName: "hostField"
        enabled: root.editable
        label: qsTr("Host")
        text: root.client ? root.client.textHost : ""
        onEdited: text => root.edited("textHost", text)
    }
    ServiceField {
        objectName: "displayNameField"
        enabled: root.editable
        label: qsTr("Display Name")
        text: root.client ? root.client.textDisplayName : ""
        onEdited: text => root.edited("textDisplayName", text)
    }
    ServiceField {
        objectName: "usernameField"
        enabled: root.editable
        label: qsTr("Vehicle Name")
        text: root.client ? root.client.textUsername : ""
        onEdited: text => root.edited("textUsername", text)
    }
    ServiceField {
        objectName: "passwordField"
        enabled: root.editable
        label: qsTr("Password")
        password: true
        text: root.client ? root.client.textPassword : ""
        onEdited: text => root.edited("textPassword", text)
    }
    CheckBox {
        objectName: "sslBox"
        enabled: root.editable
        text: qsTr("Use SSL/TLS")
        checked: root.client ? root.client.textUseSSL : false
        onToggled: {
            root.client.textUseSSL = checked
            errorLine.text = ""
        }
    }
    Button {
        objectName: "connectButton"
        text: root.editable ? qsTr("Connect") : qsTr("Disconnect")
        onClicked: root.editable ? root.client.connectToServer() : root.client.disconnectFromServer()
    }
}
