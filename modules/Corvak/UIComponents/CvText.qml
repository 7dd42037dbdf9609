import QtQuick

// A text in the application font and the foreground colour.
Text {
    color: Style.colorForeground
}
