import QtQuick
import QtTest
import Corvak.UIComponents

TestCase {
    name: "Style"

    function test_channelStatusColor_data() {
        return [
            { tag: "stale and timed out", stale: true, timedOut: true, expected: Style.colorChannelTimedOut },
            { tag: "timed out", stale: false, timedOut: true, expected: Style.colorChannelTimedOut },
            { tag: "stale", stale: true, timedOut: false, expected: Style.colorChannelStale },
            { tag: "fresh", stale: false, timedOut: false, expected: Qt.color("#123456") },
        ]
    }
    function test_channelStatusColor(data) {
        compare(Qt.colorEqual(Style.channelStatusColor(data.stale, data.timedOut, "#123456"), data.expected), true)
    }

    function test_derivedValuesFollowTheirSource() {
        verify(Qt.colorEqual(Style.colorTitleBarBg, "#080808"))
        verify(Qt.colorEqual(Style.colorLayers[0], Style.colorBackground))
        verify(Qt.colorEqual(Style.colorLayers[8], "#404040"))
        compare(Style.colorLayers.length, 9)
        compare(Style.colorsOnPlot.length, 8)
        verify(Qt.colorEqual(Style.colorsOnPlot[3], "#bfef45"))
        verify(Qt.colorEqual(Style.tableColorGradient[1], "aqua"))
        verify(Qt.colorEqual(Style.colorsEventMarkerOverlay[1], Style.colorOverlay2))
        verify(Qt.colorEqual(Style.colorHoverHighlight, Qt.rgba(1, 1, 1, 16 / 255)))
        compare(Style.tabBigFontSize, 18)
    }

    // Checked against the values the icon font's own tables give.
    function test_fontIcons_data() {
        return [
            { tag: "_delete", name: "_delete", code: 0xE92E },
            { tag: "delete_outline", name: "delete_outline", code: 0xE92E },
            { tag: "close", name: "close", code: 0xE5CD },
            { tag: "clear", name: "clear", code: 0xE5CD },
            { tag: "edit", name: "edit", code: 0xF097 },
            { tag: "mic", name: "mic", code: 0xE31D },
            { tag: "language", name: "language", code: 0xE894 },
            { tag: "resume", name: "resume", code: 0xF7D0 },
            { tag: "short name trash", name: "trash", code: 0xE872 },
            { tag: "short name gridOn", name: "gridOn", code: 0xE3EC },
            { tag: "leading digit", name: "_16mp", code: -1 },
            { tag: "reserved word", name: "_class", code: -1 },
            { tag: "print", name: "_print", code: -1 },
        ]
    }
    function test_fontIcons(data) {
        const value = FontIcons[data.name]
        verify(value !== undefined, data.name)
        compare(value.length, 1)
        if (data.code >= 0)
            compare(value.charCodeAt(0), data.code)
        else
            verify(value.charCodeAt(0) >= 0xE000 && value.charCodeAt(0) <= 0xF8FF)
        compare(FontIcons["16mp"], undefined)
    }
}
