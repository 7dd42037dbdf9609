import QtQuick
import QtQuick.Layouts
import Corvak.UIComponents

// Said under a password field once the credential store refused its value:
// the password then lasts only until the program ends. One line, from the
// field's left edge to the panel's right, so the smallest pop-up keeps room.
CvText {
    // The settings' name of the password ("password", "voicePassword", "textPassword").
    property string setting
    // The label width of the field above; the note starts where the field does.
    property real labelWidth: 120

    readonly property bool refused: typeof settingsPresenter !== "undefined" && settingsPresenter !== null
                                    && settingsPresenter.refusedPasswords.indexOf(setting) >= 0

    visible: refused
    Layout.leftMargin: labelWidth + 6
    Layout.fillWidth: true
    wrapMode: Text.Wrap
    color: Style.colorWarning
    font.pixelSize: Style.fontSizeNotePx
    text: qsTr("Kept only until the program closes: the credential store refused it.")
}
