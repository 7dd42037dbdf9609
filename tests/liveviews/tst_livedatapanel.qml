import QtQuick
import QtTest
import Corvak.UIComponents
import "qrc:/modules/Corvak/Views"

Item {
    width: 400
    height: 400

    LiveDataPanel {
        id: panel
        anchors.fill: parent
    }

    property int framesSwapped: 0
    Connections {
        target: panel.Window.window
        function onFrameSwapped() { ++framesSwapped }
    }

    TestCase {
        name: "LiveDataPanel"
        when: windowShown

        readonly property double engineSpeed: 16777316
        readonly property double driveSpeed: 16777360
        readonly property double coolant: 16777321

        function init() {
            panel.visible = true
            setup.reset()
            findNamed(panel, "filterField").text = ""
            setup.feedValue(engineSpeed, 6500)
            setup.feedValue(driveSpeed, 123.44)
            setup.feedValue(coolant, 88)
            tryCompare(list(), "count", 3)
        }

        function cleanup() {
            compare(setup.takeViewWarnings(), "")
        }

        function findNamed(item, name) {
            if (item.objectName === name)
                return item
            for (let i = 0; i < item.children.length; ++i) {
                const found = findNamed(item.children[i], name)
                if (found)
                    return found
            }
            return null
        }

        function list() { return findNamed(panel, "channelList") }

        function rowOf(name) {
            const view = list()
            for (let i = 0; i < view.count; ++i) {
                const row = view.itemAtIndex(i)
                if (row && row.name === name)
                    return row
            }
            return null
        }

        function test_rowsShowNameValueAndUnits() {
            const row = rowOf("Drive Speed")
            verify(row)
            compare(findNamed(row, "valueText").text, "123.4")
            compare(row.units, "km/h")
            compare(findNamed(row, "dragArea").draggedChannelID, driveSpeed)
            waitForRendering(panel)
            if (setup.grabFolder() !== "")
                grabImage(panel).save(setup.grabFolder() + "/livedatapanel.png")
        }

        // The filter waits for its delay, then narrows; the clear button restores every row.
        function test_filterNarrowsAfterItsDelay() {
            const field = findNamed(panel, "filterField")
            const clear = findNamed(panel, "clearButton")
            verify(!clear.enabled)
            field.text = "engine"
            compare(list().count, 3)
            tryCompare(list(), "count", 1, 2000)
            verify(rowOf("Engine Speed"))
            verify(clear.enabled)
            mouseClick(clear)
            compare(field.text, "")
            tryCompare(list(), "count", 3, 2000)
        }

        // Stale at 1500 ms, timed out at 5000 ms, active again with the next value.
        function test_valueColourFollowsStatus() {
            const value = findNamed(rowOf("Drive Speed"), "valueText")
            verify(Qt.colorEqual(value.color, Style.colorOverlay1))
            setup.advance(1499)
            verify(Qt.colorEqual(value.color, Style.colorOverlay1))
            setup.advance(1)
            verify(Qt.colorEqual(value.color, Style.colorChannelStale))
            setup.advance(3500)
            verify(Qt.colorEqual(value.color, Style.colorChannelTimedOut))
            setup.feedValue(driveSpeed, 50)
            verify(Qt.colorEqual(value.color, Style.colorOverlay1))
            compare(value.text, "50.0")
        }

        // Hidden (the drawer closed), the list holds no rows, so values that keep
        // arriving draw no frame; shown again it has them, scrolled where it was.
        function test_hiddenListDrawsNothingAndComesBackInPlace() {
            for (let k = 0; k < 30; ++k)
                setup.feedValue(16777216 + 200 + k, k)
            tryCompare(list(), "count", 33)
            list().contentY = 120
            panel.visible = false
            compare(list().count, 0)
            // The scroll bar fades out first.
            let frames = -1
            while (frames !== framesSwapped) {
                frames = framesSwapped
                wait(300)
            }
            setup.feedValue(driveSpeed, 77)
            setup.advance(1500) // stale colours too
            wait(100)
            compare(framesSwapped, frames)
            panel.visible = true
            compare(list().count, 33)
            compare(list().contentY, 120)
            compare(findNamed(rowOf("Drive Speed"), "valueText").text, "77.0")
        }

        // A device's channel database with a name of 100,000 characters: its row
        // shows three lines of it at most, elided, and the other rows stay in view.
        function test_longNameTakesThreeLinesAtMost() {
            const longNamed = 16777400
            const word = "Longnamedchannel "
            verify(setup.loadChannelsWith("(" + longNamed + ", 184, '" + word.repeat(100000 / word.length)
                                          + "', 'LONG', 0, 'Engine', 0, 0, 0, 0, 0, 1, 0, 100, 0, 100, 0, "
                                          + "'long_named', '', 0)"))
            try {
                setup.feedValue(longNamed, 1)
                tryCompare(list(), "count", 4)
                let row = null
                for (let i = 0; i < list().count && !row; ++i)
                    if (list().itemAtIndex(i) && list().itemAtIndex(i).channelID === longNamed)
                        row = list().itemAtIndex(i)
                verify(row)
                compare(row.name.length, 256)
                // A row is its name's lines and four paddings high.
                const line = rowOf("Drive Speed").height
                verify(row.height <= 3 * (line - 4 * Style.dimensionPadding) + 4 * Style.dimensionPadding + 1,
                       row.height + " for a row of one line " + line)
                verify(row.height > line)
                verify(list().contentHeight <= list().height, "every row in view")
                waitForRendering(panel)
                if (setup.grabFolder() !== "")
                    grabImage(panel).save(setup.grabFolder() + "/livedatapanel-longname.png")
            } finally {
                verify(setup.restoreChannels())
            }
        }

        function test_rowNameDragsTheChannel() {
            const area = findNamed(rowOf("Coolant Temperature"), "dragArea")
            compare(area.Drag.keys.length, 1)
            compare(area.Drag.keys[0], "CorvakID")
            mousePress(area, 5, 5)
            mouseMove(area, 40, 40, 10, Qt.LeftButton)
            mouseMove(area, 80, 80, 10, Qt.LeftButton)
            verify(area.Drag.active)
            mouseRelease(area, 80, 80)
            compare(area.x, 0)
            compare(area.y, 0)
        }
    }
}
