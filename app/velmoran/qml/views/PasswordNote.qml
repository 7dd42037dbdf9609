import QtQuick
import QtQuick.Layouts
import Corvak.UIComponents

// Said under a password field once the credential store refused its value:
// the password then lasts only until the program ends. One line, from the
// field's left edge to the panel's right, so the smallest pop-up keeps room.
// Its line is kept whether said or not: the store refuses when the field's
// editing ends, which may be the press of a click on a button below, and a
// button that moved then would not get the release.
Item {
    // The settings' name of the password ("password", "voicePassword", "textPassword").
    property string setting
    // The label width of the field above; the note starts where the field does.
    property real labelWidth: 120

    readonly property bool refused: typeof settingsPresenter !== "undefined" && settingsPresenter !== null
                                    && settingsPresenter.refusedPasswords.indexOf(setting) >= 0

    Layout.fillWidth: true
    implicitHeight: note.implicitHeight

    CvText {
        id: note
        objectName: "passwordNote"
        visible: parent.refused
        x: parent.labelWidth + 6
        width: parent.width - x
        wrapMode: Text.Wrap
        color: Style.colorWarning
        font.pixelSize: Style.fontSizeNotePx
        text: qsTr("Kept only until the program closes: the credential store refused it.")
    }
}
