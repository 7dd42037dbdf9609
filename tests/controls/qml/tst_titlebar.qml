import QtQuick
import QtQuick.Window
import QtTest
import Corvak.UIComponents

Item {
    id: root
    width: 300
    height: 200

    Component {
        id: windowComponent
        Window {
            property alias bar: titleBar
            width: 500
            height: 300
            x: 100
            y: 100
            CvTitleBar {
                id: titleBar
                width: parent.width
                height: 30
                title: "Velmoran"
            }
        }
    }

    TestCase {
        name: "CvTitleBar"
        when: windowShown

        function makeWindow() {
            const window = createTemporaryObject(windowComponent, root)
            verify(window)
            window.show()
            verify(waitForRendering(window.bar))
            return window
        }

        function drag(bar, fromX, toCursor) {
            const area = findChild(bar, "titleArea")
            mousePress(area, fromX, 10)
            setup.setCursor(toCursor.x, toCursor.y)
            mouseMove(area, fromX + 30, 20)
            mouseRelease(area, fromX + 30, 20)
            return area
        }

        function test_dragPlacesThePressPointUnderTheCursor() {
            const window = makeWindow()
            const area = findChild(window.bar, "titleArea")
            drag(window.bar, 20, Qt.point(700, 400))
            const press = area.mapToItem(null, 20, 10)
            compare(window.x, 700 - press.x)
            compare(window.y, 400 - press.y)
        }

        function test_maximisedWindowDoesNotMove() {
            const window = makeWindow()
            window.showMaximized()
            tryCompare(window.bar, "windowMaximised", true)
            const before = Qt.point(window.x, window.y)
            drag(window.bar, 20, Qt.point(900, 700))
            compare(window.x, before.x)
            compare(window.y, before.y)
            compare(window.bar.windowMaximised, true)
        }

        function test_doubleClickTogglesMaximised() {
            const window = makeWindow()
            const area = findChild(window.bar, "titleArea")
            mouseDoubleClickSequence(area, 20, 10)
            tryCompare(window.bar, "windowMaximised", true)
            const maximise = findChild(window.bar, "maximiseButton")
            compare(maximise.icon, "qrc:/assets/menu-restore.png")
            mouseDoubleClickSequence(area, 20, 10)
            tryCompare(window.bar, "windowMaximised", false)
            compare(maximise.icon, "qrc:/assets/menu-maximise.png")
        }

        function test_buttons() {
            const window = makeWindow()
            const maximise = findChild(window.bar, "maximiseButton")
            compare(maximise.width, 40)
            compare(maximise.height, 30)
            mouseClick(maximise)
            tryCompare(window.bar, "windowMaximised", true)
            mouseClick(maximise)
            tryCompare(window.bar, "windowMaximised", false)
            const close = findChild(window.bar, "closeButton")
            mouseMove(close, 5, 5)
            tryVerify(function () { return Qt.colorEqual(close.color, Style.colorError) })
            mouseClick(findChild(window.bar, "minimiseButton"))
            tryCompare(window, "visibility", Window.Minimized)
        }
    }
}
