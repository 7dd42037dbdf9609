import QtQuick
import QtQuick.Controls.Basic
import QtTest
import Corvak.UIComponents

Item {
    id: root
    width: 500
    height: 400

    Component {
        id: menuComponent
        CvMenu {
            Action { text: "First" }
            Action { text: "Second" }
            Action { text: "Third" }
            Action { text: "Fourth" }
        }
    }

    TestCase {
        name: "CvMenu"
        when: windowShown

        function test_reopensOnTheLastHighlightedEntry_data() {
            return [
                { tag: "remembered", remember: true, expected: 2 },
                { tag: "not remembered", remember: false, expected: -1 },
            ]
        }
        function test_reopensOnTheLastHighlightedEntry(data) {
            const menu = createTemporaryObject(menuComponent, root, { rememberPosition: data.remember })
            menu.popup(root, 10, 10)
            tryCompare(menu, "opened", true)
            menu.currentIndex = -1
            for (let i = 0; i < 3; ++i)
                keyClick(Qt.Key_Down)
            compare(menu.currentIndex, 2)
            menu.close()
            tryCompare(menu, "visible", false)
            menu.popup(root, 10, 10)
            tryCompare(menu, "opened", true)
            compare(menu.currentIndex, data.expected)
            verify(menu.itemAt(2).highlighted === data.remember)
        }

        function test_entriesAreCvMenuItems() {
            const menu = createTemporaryObject(menuComponent, root)
            compare(menu.itemAt(0).implicitHeight, 25)
            compare(menu.itemAt(0).implicitWidth, 200)
        }
    }
}
