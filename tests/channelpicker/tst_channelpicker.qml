import QtQuick
import QtTest
import Corvak 1.0
import Corvak.Misc
import Corvak.UIComponents

Item {
    id: testRoot
    width: 400
    height: 600

    readonly property string gaugePath: "gridGroups[0].gridViews[0].components[0].numericalConfig"
    readonly property int engineSpeed: 0x01000064
    readonly property int oilPressure: 0x01000071
    readonly property int lapCompleted: 0x21000003
    readonly property int eventNone: 0x21000002

    Component {
        id: pickerComponent
        ConfigChannelPicker {
            width: 300
            root: config.clientRoot
            path: testRoot.gaugePath
            idName: "channelId"
            configType: ConfigurationPresenter.Client
        }
    }

    // A drag source as the channel lists make them.
    Rectangle {
        id: dragged
        width: 10
        height: 10
        property int draggedChannelID: 0
        Drag.keys: ["CorvakID"]
        Drag.hotSpot.x: 5
        Drag.hotSpot.y: 5
    }

    ListModel {
        id: plainModel
        ListElement { label: "Alpha"; key: 1 }
        ListElement { label: "Beta"; key: 2 }
    }

    Component {
        id: comboComponent
        CvFilterComboBox {
            width: 200
            textRole: "label"
            valueRole: "key"
        }
    }

    TestCase {
        name: "ConfigChannelPicker"
        when: windowShown

        function init() {
            setup.reset(testRoot.engineSpeed, testRoot.lapCompleted)
            CommonComponentsSharedGlobals.lastConfigChannelPickerText = ""
            CommonComponentsSharedGlobals.lastConfigChannelPickerEventText = ""
        }

        function makePicker(properties) {
            const picker = createTemporaryObject(pickerComponent, testRoot, properties || {})
            verify(picker)
            return picker
        }

        function rowOf(model, id) {
            for (let row = 0; row < model.rowCount(); ++row) {
                if (model.data(model.index(row, 0), 256) === id)
                    return row
            }
            return -1
        }

        function openPopup(picker) {
            mouseClick(picker, picker.width - 20, picker.height / 2)
            tryCompare(picker.popup, "opened", true)
            const field = findChild(picker.popup.contentItem, "filterField")
            verify(field)
            tryVerify(function () { return field.activeFocus })
            return field
        }

        function test_followsConfiguration_data() {
            return [
                { tag: "channel", idName: "channelId", eventMode: false, id: testRoot.engineSpeed,
                  text: "Engine Speed" },
                { tag: "no channel", idName: "channelId", eventMode: false, id: 0, text: "NO CHANNEL" },
                { tag: "event", idName: "syncChannelId", eventMode: true, id: testRoot.lapCompleted,
                  text: "Lap Completed" },
                { tag: "no event", idName: "syncChannelId", eventMode: true, id: 0, text: "" },
            ]
        }

        function test_followsConfiguration(data) {
            if (data.idName === "channelId")
                setup.reset(data.id, testRoot.lapCompleted)
            else
                setup.reset(testRoot.engineSpeed, data.id)
            const picker = makePicker({ idName: data.idName, eventMode: data.eventMode })
            const list = data.eventMode ? channelManager.allEvents : channelManager.allChannels
            compare(picker.model, list)
            const expected = data.id === 0 && data.eventMode ? -1 : rowOf(list, data.id)
            if (data.id === 0 && !data.eventMode)
                compare(expected, 0)
            compare(picker.currentIndex, expected)
            compare(picker.displayText, data.text)
        }

        function test_editsFromElsewhereMoveTheCurrentEntry() {
            const picker = makePicker()
            config.modify(ConfigurationCommand.Edit, testRoot.gaugePath + ".channelId", testRoot.oilPressure,
                          ConfigurationPresenter.Client)
            compare(picker.currentIndex, rowOf(channelManager.allChannels, testRoot.oilPressure))
            compare(picker.displayText, "Oil Pressure")
            config.undo(null)
            compare(picker.displayText, "Engine Speed")
        }

        function test_choosingWritesTheIdThroughTheConfiguration() {
            const picker = makePicker()
            const field = openPopup(picker)
            keyClick(Qt.Key_O)
            keyClick(Qt.Key_I)
            keyClick(Qt.Key_L)
            const list = findChild(picker.popup.contentItem, "filterList")
            compare(list.currentIndex, 0)
            keyClick(Qt.Key_Return)
            compare(setup.channelId(), testRoot.oilPressure)
            compare(picker.currentIndex, rowOf(channelManager.allChannels, testRoot.oilPressure))
            compare(picker.displayText, "Oil Pressure")
            compare(picker.popup.opened, false)
            // The choice is one undoable edit.
            config.undo(null)
            compare(setup.channelId(), testRoot.engineSpeed)
        }

        function test_clickingARowChoosesIt() {
            const picker = makePicker({ idName: "syncChannelId", eventMode: true })
            openPopup(picker)
            const list = findChild(picker.popup.contentItem, "filterList")
            const row = rowOf(channelManager.allEvents, testRoot.eventNone)
            const item = list.itemAtIndex(row)
            verify(item)
            mouseClick(item)
            compare(setup.syncChannelId(), testRoot.eventNone)
            compare(setup.channelId(), testRoot.engineSpeed)
        }

        function test_drops_data() {
            return [
                { tag: "event onto channel picker", eventMode: false, id: testRoot.lapCompleted, changes: false },
                { tag: "channel onto event picker", eventMode: true, id: testRoot.oilPressure, changes: false },
                { tag: "channel onto channel picker", eventMode: false, id: testRoot.oilPressure, changes: true },
                { tag: "event onto event picker", eventMode: true, id: testRoot.eventNone, changes: true },
            ]
        }

        function test_drops(data) {
            const idName = data.eventMode ? "syncChannelId" : "channelId"
            const picker = makePicker({ idName: idName, eventMode: data.eventMode, y: 100 })
            const before = data.eventMode ? setup.syncChannelId() : setup.channelId()
            dragged.draggedChannelID = data.id
            dragged.x = 50
            dragged.y = 400
            dragged.Drag.active = true
            dragged.y = picker.y + picker.height / 2 - 5
            tryCompare(picker, "hasDragDropHover", true)
            dragged.Drag.drop()
            dragged.Drag.active = false
            compare(picker.hasDragDropHover, false)
            const after = data.eventMode ? setup.syncChannelId() : setup.channelId()
            compare(after, data.changes ? data.id : before)
            const list = data.eventMode ? channelManager.allEvents : channelManager.allChannels
            compare(picker.currentIndex, rowOf(list, after))
        }

        function test_filterTextIsRemembered_data() {
            return [
                { tag: "channel", eventMode: false, idName: "channelId" },
                { tag: "event", eventMode: true, idName: "syncChannelId" },
            ]
        }

        function test_filterTextIsRemembered(data) {
            const first = makePicker({ eventMode: data.eventMode, idName: data.idName })
            openPopup(first)
            keyClick(Qt.Key_L)
            keyClick(Qt.Key_A)
            keyClick(Qt.Key_Escape)
            const own = data.eventMode ? "lastConfigChannelPickerEventText" : "lastConfigChannelPickerText"
            const other = data.eventMode ? "lastConfigChannelPickerText" : "lastConfigChannelPickerEventText"
            compare(CommonComponentsSharedGlobals[own], "la")
            compare(CommonComponentsSharedGlobals[other], "")
            const next = makePicker({ eventMode: data.eventMode, idName: data.idName })
            compare(openPopup(next).text, "la")
        }

        function test_groupsButtonInTheToolbar() {
            const picker = makePicker({ allowsGroups: true })
            openPopup(picker)
            const button = findChild(picker.popup.contentItem, "groupsButton")
            verify(button)
            mouseClick(button)
            compare(picker.showGroups, true)
            mouseClick(button)
            compare(picker.showGroups, false)
            keyClick(Qt.Key_Escape)
        }

        function test_ignoreLastFilterText() {
            CommonComponentsSharedGlobals.lastConfigChannelPickerText = "eng"
            const lone = makePicker({ ignoreLastFilterText: true })
            const field = openPopup(lone)
            compare(field.text, "")
            keyClick(Qt.Key_G)
            keyClick(Qt.Key_E)
            compare(lone.finalFilterText, "ge")
            keyClick(Qt.Key_Escape)
            compare(CommonComponentsSharedGlobals.lastConfigChannelPickerText, "eng")
            const next = makePicker()
            compare(openPopup(next).text, "eng")
        }
    }

    TestCase {
        name: "CvFilterComboBox"
        when: windowShown

        function test_withoutModel() {
            const combo = createTemporaryObject(comboComponent, testRoot, { currentIndex: 0 })
            compare(combo.displayText, "")
            compare(combo.indexOfValue(1), -1)
        }

        function test_followsTheModelsData() {
            const combo = createTemporaryObject(comboComponent, testRoot, { model: plainModel })
            compare(combo.displayText, "")
            compare(combo.indexOfValue(2), 1)
            combo.currentIndex = 1
            compare(combo.displayText, "Beta")
            plainModel.setProperty(1, "label", "Gamma")
            compare(combo.displayText, "Gamma")
            plainModel.setProperty(1, "label", "Beta")
            combo.currentIndex = -1
            compare(combo.displayText, "")
        }

        function test_opensOnTheCurrentRow() {
            const combo = createTemporaryObject(comboComponent, testRoot, { model: plainModel, currentIndex: 1 })
            mouseClick(combo)
            tryCompare(combo.popup, "opened", true)
            const list = findChild(combo.popup.contentItem, "filterList")
            compare(list.currentIndex, 1)
            keyClick(Qt.Key_Escape)
            combo.currentIndex = -1
            mouseClick(combo)
            tryCompare(combo.popup, "opened", true)
            compare(list.currentIndex, -1)
            keyClick(Qt.Key_Escape)
        }

        function test_opensInTheMiddleNearTheBottom() {
            const combo = createTemporaryObject(comboComponent, testRoot, { model: plainModel, y: testRoot.height - 40 })
            mouseClick(combo)
            tryCompare(combo.popup, "opened", true)
            const popupTop = combo.mapToItem(testRoot, 0, combo.popup.y).y
            compare(popupTop, (testRoot.height - combo.popup.height) / 2)
            keyClick(Qt.Key_Escape)
            combo.y = 0
            mouseClick(combo)
            tryCompare(combo.popup, "opened", true)
            compare(combo.popup.y, combo.height)
        }
    }
}
