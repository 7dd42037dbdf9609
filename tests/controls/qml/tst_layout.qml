import QtQuick
import QtQuick.Controls.Basic
import QtTest
import Corvak.UIComponents

Item {
    id: root
    width: 400
    height: 400

    Component {
        id: flickComponent
        Flickable {
            width: 100
            height: 100
            contentHeight: 50
            ScrollBar.vertical: CvScrollBar {}
        }
    }
    Component {
        id: drawerComponent
        CvDrawer {
            width: 200
            height: 300
            title: "Live Data"
            Rectangle { objectName: "inside"; width: 10; height: 10 }
        }
    }
    SignalSpy { id: toggledSpy; signalName: "isClosedToggled" }

    TestCase {
        name: "Layout"
        when: windowShown

        function test_scrollBarTakesNoRoomWhileTheContentFits() {
            const flick = createTemporaryObject(flickComponent, root)
            const bar = flick.ScrollBar.vertical
            compare(bar.visible, false)
            compare(bar.width, 0)
            flick.contentHeight = 500
            compare(bar.visible, true)
            compare(bar.width, 12)
            flick.contentHeight = 50
            bar.policy = ScrollBar.AlwaysOn
            compare(bar.width, 12)
            flick.contentHeight = 500
            bar.policy = ScrollBar.AlwaysOff
            compare(bar.width, 0)
        }

        // A closed drawer opens by one click on its bar or on its open button.
        function test_drawerToggles_data() {
            return [
                { tag: "bar", opener: "closedBar", x: 5, y: 100 },
                { tag: "open button", opener: "drawerToggle", x: 7, y: 7 },
            ]
        }
        function test_drawerToggles(data) {
            const drawer = createTemporaryObject(drawerComponent, root)
            toggledSpy.target = drawer
            toggledSpy.clear()
            compare(drawer.currentMinimumWidth, 0)
            compare(drawer.currentMaximumWidth, 10000)
            mouseClick(findChild(drawer, "drawerToggle"))
            compare(drawer.isClosed, true)
            compare(toggledSpy.count, 1)
            compare(toggledSpy.signalArguments[0][0], true)
            compare(drawer.currentMinimumWidth, 14)
            compare(drawer.currentMaximumWidth, 14)
            compare(findChild(drawer, "inside").parent.visible, false)
            mouseClick(findChild(drawer, data.opener), data.x, data.y)
            compare(drawer.isClosed, false)
            compare(toggledSpy.count, 2)
            drawer.isClosed = true
            compare(toggledSpy.count, 2)
            drawer.toggleDrawer()
            compare(drawer.isClosed, false)
            compare(toggledSpy.count, 3)
        }

        function test_drawerIcons() {
            const left = createTemporaryObject(drawerComponent, root)
            compare(left.openButtonIcon, "<")
            compare(left.closeButtonIcon, ">")
            const right = createTemporaryObject(drawerComponent, root, { pullFromLeft: false })
            compare(right.openButtonIcon, ">")
            compare(right.closeButtonIcon, "<")
        }
    }
}
