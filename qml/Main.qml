import QtQuick
import QtQuick.Controls.Basic

// The window's root until the main window's controls are in place.
Rectangle {
    color: "black"
    focus: true
}
