import QtQuick
import QtTest
import "qrc:/modules/Corvak/Views"

Item {
    width: 400
    height: 300

    LiveEventPanel {
        id: panel
        anchors.fill: parent
    }

    TestCase {
        name: "LiveEventPanel"
        when: windowShown

        readonly property double lapCompleted: 553648131

        function init() {
            setup.reset()
            panel.wallClock = function () { return setup.epochMs() }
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

        function test_ageText_data() {
            return [
                { tag: "0 ms", age: 0, text: "just now" },
                { tag: "999 ms", age: 999, text: "just now" },
                { tag: "1 s", age: 1000, text: "1 seconds ago" },
                { tag: "59.4 s", age: 59400, text: "59 seconds ago" },
                { tag: "59.6 s", age: 59600, text: "60 seconds ago" },
                { tag: "60 s", age: 60000, text: "1 minutes ago" },
                { tag: "89.9 s", age: 89900, text: "1 minutes ago" },
                { tag: "59m59.9s", age: 3599900, text: "60 minutes ago" },
                { tag: "1 h", age: 3600000, text: "over an hour ago" },
            ]
        }

        // Through a real row: the event's wall-clock time against the panel's "now".
        function test_ageText(data) {
            setup.feedEvent(lapCompleted)
            const list = findNamed(panel, "eventList")
            tryCompare(list, "count", 1)
            const arrived = setup.epochMs()
            panel.wallClock = function () { return arrived + data.age }
            tryVerify(function () { return list.itemAtIndex(0) !== null })
            const row = list.itemAtIndex(0)
            compare(row.name, "Lap Completed")
            compare(findNamed(row, "ageText").text, data.text)
            compare(findNamed(row, "dragArea").draggedChannelID, lapCompleted)
        }

        function test_clearEmptiesAtOnce() {
            setup.feedEvent(lapCompleted)
            setup.feedEvent(lapCompleted)
            const list = findNamed(panel, "eventList")
            tryCompare(list, "count", 2)
            waitForRendering(panel)
            if (setup.grabFolder() !== "")
                grabImage(panel).save(setup.grabFolder() + "/liveeventpanel.png")
            mouseClick(findNamed(panel, "clearButton"))
            compare(list.count, 0)
        }
    }
}
