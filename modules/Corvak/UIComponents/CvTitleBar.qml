import QtQuick
import QtQuick.Layouts

// The drawn title bar of a frameless window: icon, optional menus, the title,
// and the minimise, maximise and close buttons. Needs the context properties
// quickView (the window) and screenMousePosition (the cursor position).
Item {
    id: bar

    property string title: ""
    property url icon
    property Component hamburgerDelegate: null
    property Component menuDelegate: null
    property Component extraMenuDelegate: null
    readonly property var window: typeof quickView !== "undefined" && quickView ? quickView : Window.window
    readonly property bool windowMaximised: window ? window.visibility === Window.Maximized : false
    readonly property bool windowNormal: window ? window.visibility === Window.Windowed
                                                  || window.visibility === Window.AutomaticVisibility
                                                : false

    function toggleMaximised() {
        if (!window)
            return
        if (windowMaximised)
            window.showNormal()
        else
            window.showMaximized()
    }

    function cursorPosition() {
        if (typeof screenMousePosition !== "undefined" && screenMousePosition)
            return screenMousePosition.cursorPos()
        return null
    }

    implicitHeight: Style.dimensionControlImplicitHeight
    implicitWidth: 400

    RowLayout {
        anchors.fill: parent
        spacing: 0

        Image {
            Layout.preferredWidth: bar.height
            Layout.preferredHeight: bar.height
            Layout.leftMargin: 5
            visible: bar.icon.toString() !== ""
            source: bar.icon
            sourceSize.width: bar.height
            sourceSize.height: bar.height
            fillMode: Image.PreserveAspectFit
            smooth: true
        }
        Loader {
            Layout.preferredWidth: bar.height - 10
            Layout.preferredHeight: bar.height - 10
            Layout.margins: 5
            visible: bar.hamburgerDelegate !== null
            active: bar.hamburgerDelegate !== null
            sourceComponent: bar.hamburgerDelegate
        }
        Loader {
            Layout.fillHeight: true
            sourceComponent: bar.menuDelegate
        }
        Loader {
            Layout.fillHeight: true
            sourceComponent: bar.extraMenuDelegate
        }
        Item {
            id: titleArea
            objectName: "titleArea"
            Layout.fillWidth: true
            Layout.fillHeight: true

            CvText {
                anchors.fill: parent
                text: bar.title
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                elide: Text.ElideRight
            }

            MouseArea {
                id: dragArea
                property point pressPoint
                property bool systemMove: false
                anchors.fill: parent
                onPressed: function (mouse) {
                    pressPoint = mapToItem(null, mouse.x, mouse.y)
                    systemMove = false
                }
                onPositionChanged: {
                    if (!bar.window || !bar.windowNormal)
                        return
                    const cursor = bar.cursorPosition()
                    if (cursor) {
                        bar.window.x = cursor.x - pressPoint.x
                        bar.window.y = cursor.y - pressPoint.y
                    } else if (!systemMove && bar.window.startSystemMove) {
                        // No cursor position to follow: let the window system move it.
                        systemMove = bar.window.startSystemMove()
                    }
                }
                onDoubleClicked: bar.toggleMaximised()
            }
        }
        CvTitleBarButton {
            objectName: "minimiseButton"
            Layout.preferredWidth: 40
            Layout.fillHeight: true
            icon: "qrc:/assets/menu-minimise.png"
            onActivated: if (bar.window)
                             bar.window.showMinimized()
        }
        CvTitleBarButton {
            objectName: "maximiseButton"
            Layout.preferredWidth: 40
            Layout.fillHeight: true
            icon: bar.windowMaximised ? "qrc:/assets/menu-restore.png" : "qrc:/assets/menu-maximise.png"
            onActivated: bar.toggleMaximised()
        }
        CvTitleBarButton {
            objectName: "closeButton"
            Layout.preferredWidth: 40
            Layout.fillHeight: true
            icon: "qrc:/assets/menu-close.png"
            hoverColor: Style.colorError
            // Quits the program: every window closes, not only this one.
            onActivated: Qt.quit()
        }
    }
}
