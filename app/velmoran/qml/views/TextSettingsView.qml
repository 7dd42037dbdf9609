import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Corvak.Misc
import Corvak.UIComponents

// The text chat connection. The client's last failure, met while this pop-up
// was open or not, shows until the next finished edit, Connect or
// Disconnect; the fields are locked while connected, and an attempt under
// way can be cancelled.
SettingsPanel {
    id: root

    readonly property var client: textClient
    readonly property bool editable: !(client && client.connected)
    readonly property bool connecting: client ? client.connecting : false
    readonly property int fieldWidth: 120 + 260
    // False once an edit finished after the last failure.
    property bool errorShown: true

    function edited(property, text) {
        if (root.client[property] !== text)
            root.client[property] = text
        errorShown = false
    }

    label: qsTr("Text Chat Settings")

    Connections {
        target: root.client
        function onLoginError() { root.errorShown = true }
    }

    // The error line keeps one line's room when empty: a finished edit hides
    // it, and that may be the press of a click on Connect, whose release
    // would miss a button that moved up.
    Item {
        Layout.maximumWidth: root.fieldWidth
        Layout.fillWidth: true
        implicitHeight: errorLine.implicitHeight

        CvText {
            id: errorLine
            objectName: "errorLine"
            width: parent.width
            // The client's texts through the catalogues; a service's own
            // text, or Qt's, is in none and shows as received.
            text: root.errorShown && root.client && root.client.lastError !== ""
                  ? qsTranslate("TextClient", root.client.lastError) : ""
            visible: text !== ""
            wrapMode: Text.Wrap
            color: Style.colorError
        }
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
            root.errorShown = false
        }
    }
    CvButton {
        objectName: "connectButton"
        text: !root.editable ? qsTr("Disconnect") : root.connecting ? qsTr("Cancel") : qsTr("Connect")
        onClicked: root.editable && !root.connecting ? root.client.connectToServer()
                                                     : root.client.disconnectFromServer()
    }
}
