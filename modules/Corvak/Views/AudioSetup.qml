import QtQuick

// Audio set-up has no content in this program.
Item {
}
