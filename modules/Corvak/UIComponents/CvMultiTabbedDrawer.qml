import QtQuick
import QtQuick.Layouts

// A drawer with a vertical strip of icon tabs; each tab shows one content item.
// Give `tabIcons` one code point per content item.
Rectangle {
    id: drawer

    default property alias content: stack.data
    property var tabIcons: []
    property int currentIndex: 0
    property bool isClosed: false
    readonly property int stripWidth: 32

    signal isClosedToggled(bool isClosedValue)

    color: Style.colorBackgroundAlt
    border.width: 1
    border.color: Style.colorBorder
    implicitWidth: 300
    implicitHeight: 400

    Column {
        id: strip
        width: drawer.stripWidth
        height: parent.height

        Repeater {
            model: drawer.tabIcons
            delegate: CvFontIconButton {
                required property int index
                required property var modelData
                width: drawer.stripWidth
                height: drawer.stripWidth
                codePoint: modelData
                borderWidth: 0
                foregroundColorOverride: index === drawer.currentIndex && !drawer.isClosed
                                         ? Style.colorForegroundActive : Style.colorForeground
                onClicked: {
                    if (index === drawer.currentIndex || drawer.isClosed) {
                        drawer.isClosed = !drawer.isClosed
                        drawer.isClosedToggled(drawer.isClosed)
                    }
                    drawer.currentIndex = index
                }
            }
        }
    }

    StackLayout {
        id: stack
        x: drawer.stripWidth
        width: parent.width - x
        height: parent.height
        visible: !drawer.isClosed
        currentIndex: drawer.currentIndex
    }
}
