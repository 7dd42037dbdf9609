import QtQuick

// Stands in for the window's root file until the main window exists.
Rectangle {
    color: "black"
}
