import QtQuick
import QtTest
import Corvak 1.0
import Corvak.UIComponents 1.0

Item {
    id: page
    width: 1200
    height: 900

    Component {
        id: draggedChannel
        Rectangle {
            property int draggedChannelID: 0
            width: 10
            height: 10
            Drag.keys: ["CorvakID"]
            Drag.hotSpot.x: 5
            Drag.hotSpot.y: 5
        }
    }

    TestCase {
        id: testCase
        name: "LoggingPages"
        when: windowShown

        function create(file, properties) {
            const component = Qt.createComponent(setup.page(file))
            compare(component.status, Component.Ready, component.errorString())
            return createTemporaryObject(component, page, properties || {})
        }
        function read(path) {
            return config.read(path, ConfigurationPresenter.Client)
        }

        function init() {
            setup.reset()
        }

        function test_addGroupBuildsOnePageOfThreePlots() {
            const liveSetup = create("LiveDataSetup.qml", {width: 1100, height: 700})
            const add = findChild(liveSetup, "addGroupButton")
            mouseClick(add)
            compare(config.size("loggingGroups", ConfigurationPresenter.Client), 1)
            compare(read("loggingGroups[0].name"), "New Group")
            compare(config.size("loggingGroups[0].pages", ConfigurationPresenter.Client), 1)
            compare(read("loggingGroups[0].pages[0].name"), "New Page")
            compare(config.size("loggingGroups[0].pages[0].components", ConfigurationPresenter.Client), 3)
            for (let k = 0; k < 3; ++k) {
                compare(Number(read("loggingGroups[0].pages[0].components[" + k + "].type")), 7)
                compare(read("loggingGroups[0].pages[0].components[" + k + "].splitRatio"), 0.333)
            }
            compare(findChild(liveSetup, "groupList").selectedIndex, 0)
        }

        function test_addButtonsStopAtTheLimits() {
            const liveSetup = create("LiveDataSetup.qml", {width: 1100, height: 700})
            const addGroup = findChild(liveSetup, "addGroupButton")
            for (let g = 0; g < 7; ++g) {
                verify(addGroup.enabled)
                liveSetup.addGroup()
            }
            verify(!addGroup.enabled)
            const addPage = findChild(liveSetup, "addPageButton")
            for (let p = 1; p < 8; ++p) {
                verify(addPage.enabled)
                mouseClick(addPage)
            }
            compare(config.size("loggingGroups[6].pages", ConfigurationPresenter.Client), 8)
            verify(!addPage.enabled)
            compare(read("loggingGroups[6].pages[7].name"), "New Page")
        }

        function test_splitSharesPersistAcrossAReload() {
            const liveSetup = create("LiveDataSetup.qml")
            liveSetup.addGroup()
            let view = create("LoggingGroupView.qml", {groupIndex: 0, width: 800, height: 638})
            const split = findChild(view, "plotSplit")
            tryVerify(() => split.height > 0 && split.count === 3)
            const first = split.itemAt(0)
            // A new page's three plots share its height equally.
            tryVerify(() => first.height > 100
                            && [1, 2].every(k => Math.abs(split.itemAt(k).height - first.height) < 2))
            verify(first.height * 3 > split.height - 20, first.height)
            // Drag the first handle 100 pixels down.
            const handleY = split.y + first.height + 1
            mousePress(view, 400, handleY)
            mouseMove(view, 400, handleY + 50)
            mouseMove(view, 400, handleY + 100)
            mouseRelease(view, 400, handleY + 100)
            const stored = Number(read("loggingGroups[0].pages[0].components[0].splitRatio"))
            verify(Math.abs(stored - first.height / split.height) < 1e-6, stored)
            verify(stored > 0.4, stored)
            const heights = [0, 1, 2].map(k => split.itemAt(k).height)

            view.destroy()
            view = create("LoggingGroupView.qml", {groupIndex: 0, width: 800, height: 638})
            const again = findChild(view, "plotSplit")
            tryVerify(() => again.count === 3 && Math.abs(again.itemAt(0).height - heights[0]) < 2)
            verify(Math.abs(again.itemAt(1).height - heights[1]) < 2)
        }

        // Every plot of a page lies inside the split, at least as high as its minimum.
        function verifyAllPlotsShown(view, count) {
            const split = findChild(view, "plotSplit")
            tryVerify(() => split.height > 0 && split.count === count)
            waitForRendering(split)
            for (let k = 0; k < count; ++k) {
                const entry = split.itemAt(k)
                verify(entry.y >= 0 && entry.y + entry.height <= split.height + 0.5,
                       "plot " + k + " of " + count + " at " + entry.y + " + " + entry.height + " in " + split.height)
                verify(entry.height >= 100, "plot " + k + " of " + count + " is " + entry.height + " high")
            }
            return split
        }

        // Plot Count chooses every count the set-up offers from a new page of
        // three; each shows all its plots at once and again after a restart.
        function test_everyPlotCountShowsAllItsPlots_data() {
            return [0, 1, 2, 3, 4].map(n => ({tag: n + " plots", count: n}))
        }
        function test_everyPlotCountShowsAllItsPlots(data) {
            const liveSetup = create("LiveDataSetup.qml", {width: 1100, height: 700})
            liveSetup.addGroup()
            findChild(liveSetup, "pageList").selectedIndex = 0
            // The page of the program's window at its default size.
            let view = create("LoggingGroupView.qml", {groupIndex: 0, width: 965, height: 650})
            verifyAllPlotsShown(view, 3)
            const plotCount = findChild(liveSetup, "plotCount")
            tryVerify(() => plotCount.visible)
            plotCount.currentIndex = data.count
            plotCount.activated(data.count)
            compare(config.size("loggingGroups[0].pages[0].components", ConfigurationPresenter.Client), data.count)
            verifyAllPlotsShown(view, data.count)
            view.destroy()
            view = create("LoggingGroupView.qml", {groupIndex: 0, width: 965, height: 650})
            verifyAllPlotsShown(view, data.count)
        }

        // Shares the user dragged keep their proportions when a plot comes in.
        function test_draggedSharesStayWhenAPlotIsAdded() {
            const liveSetup = create("LiveDataSetup.qml")
            liveSetup.addGroup()
            const page = "loggingGroups[0].pages[0]"
            liveSetup.edit(page + ".components[0].splitRatio", 0.5)
            liveSetup.edit(page + ".components[1].splitRatio", 0.25)
            liveSetup.edit(page + ".components[2].splitRatio", 0.25)
            liveSetup.setPlotCount(page, 4)
            const view = create("LoggingGroupView.qml", {groupIndex: 0, width: 965, height: 650})
            const split = verifyAllPlotsShown(view, 4)
            const heights = [0, 1, 2, 3].map(k => split.itemAt(k).height)
            verify(Math.abs(heights[0] - 2 * heights[1]) < 2, heights)
            verify(Math.abs(heights[1] - heights[2]) < 2, heights)
        }

        // After a confirmed delete the set-up's selection is empty or names an
        // element that exists, and its columns show only what is selected.
        function test_deleteLeavesNoStaleSelection_data() {
            return [
                {tag: "the only group", groups: 1, group: 0, pages: 1, button: "deleteGroupButton"},
                {tag: "the last of two groups", groups: 2, group: 1, pages: 1, button: "deleteGroupButton"},
                {tag: "the only page", groups: 1, group: 0, pages: 1, button: "deletePageButton"},
                {tag: "the last of two pages", groups: 1, group: 0, pages: 2, button: "deletePageButton"}
            ]
        }
        function test_deleteLeavesNoStaleSelection(data) {
            const liveSetup = create("LiveDataSetup.qml", {width: 1100, height: 700})
            for (let g = 0; g < data.groups; ++g)
                liveSetup.addGroup()
            for (let p = 1; p < data.pages; ++p)
                liveSetup.appendPage("loggingGroups[" + data.group + "]")
            const groupList = findChild(liveSetup, "groupList")
            const pageList = findChild(liveSetup, "pageList")
            groupList.selectedIndex = data.group
            pageList.selectedIndex = data.pages - 1
            const button = findChild(liveSetup, data.button)
            waitForRendering(button)
            mouseClick(button)
            tryVerify(() => button.confirmPopup.opened)
            button.confirmPopup.accept()

            const groups = config.size("loggingGroups", ConfigurationPresenter.Client)
            verify(liveSetup.groupPath === "" || groupList.selectedIndex < groups, liveSetup.groupPath)
            if (liveSetup.groupPath !== "") {
                const pages = config.size(liveSetup.groupPath + ".pages", ConfigurationPresenter.Client)
                verify(liveSetup.pagePath === "" || pageList.selectedIndex < pages, liveSetup.pagePath)
            } else {
                compare(liveSetup.pagePath, "")
            }
            // What the columns offer acts on what exists.
            const addPage = findChild(liveSetup, "addPageButton")
            if (liveSetup.groupPath !== "") {
                const before = config.size(liveSetup.groupPath + ".pages", ConfigurationPresenter.Client)
                mouseClick(addPage)
                compare(config.size(liveSetup.groupPath + ".pages", ConfigurationPresenter.Client), before + 1)
            } else {
                verify(!addPage.visible)
            }
        }

        // Clicks a row of one of the set-up's lists, as a user chooses it.
        function clickRow(list, index) {
            let row = null
            tryVerify(() => (row = list.itemAtIndex(index)) !== null, 3000, list.objectName + " row " + index)
            waitForRendering(row)
            mouseClick(row)
            compare(list.selectedIndex, index)
        }

        // After the user chose page 2 of the first group, choosing the second
        // group selects its first page, or none: the page column never acts on a
        // page of the other group's index.
        function test_choosingAGroupSelectsItsFirstPage_data() {
            return [
                {tag: "a group of three pages", pages: 3, page: 0, plots: 2},
                {tag: "a group of one page", pages: 1, page: 0, plots: 2},
                {tag: "a group without pages", pages: 0, page: -1}
            ]
        }
        function test_choosingAGroupSelectsItsFirstPage(data) {
            const liveSetup = create("LiveDataSetup.qml", {width: 1100, height: 700})
            liveSetup.addGroup()
            liveSetup.appendPage("loggingGroups[0]")
            liveSetup.appendPage("loggingGroups[0]")
            liveSetup.addGroup()
            liveSetup.resize("loggingGroups[1].pages", data.pages)
            // Each page of the second group has a plot count of its own: 2, 3, 4.
            for (let p = 0; p < data.pages; ++p)
                liveSetup.setPlotCount("loggingGroups[1].pages[" + p + "]", 2 + p)
            const groupList = findChild(liveSetup, "groupList")
            const pageList = findChild(liveSetup, "pageList")
            const plotCount = findChild(liveSetup, "plotCount")
            const deletePage = findChild(liveSetup, "deletePageButton")
            clickRow(groupList, 0)
            clickRow(pageList, 2)
            compare(liveSetup.pagePath, "loggingGroups[0].pages[2]")

            clickRow(groupList, 1)
            compare(pageList.selectedIndex, data.page)
            if (data.page < 0) {
                compare(liveSetup.pagePath, "")
                verify(!plotCount.visible)
                return
            }
            compare(liveSetup.pagePath, "loggingGroups[1].pages[0]")
            tryCompare(plotCount, "visible", true)
            compare(plotCount.currentIndex, data.plots)
            // Delete Page removes the page the column shows, nothing in the first group.
            waitForRendering(deletePage)
            mouseClick(deletePage)
            tryVerify(() => deletePage.confirmPopup.opened)
            deletePage.confirmPopup.accept()
            compare(config.size("loggingGroups[1].pages", ConfigurationPresenter.Client), data.pages - 1)
            compare(config.size("loggingGroups[0].pages", ConfigurationPresenter.Client), 3)
            if (data.pages > 1)
                compare(config.size("loggingGroups[1].pages[0].components", ConfigurationPresenter.Client), 3)
        }

        function test_ninthChannelDropChangesNothing() {
            const plot = create("components/TimePlotComponent.qml", {width: 600, height: 300})
            const full = [11, 12, 13, 14, 15, 16, 17, 0]
            plot.plottedIds = full
            const spy = signalSpy.createObject(testCase, {target: plot, signalName: "settingsChanged"})
            const dragged = createTemporaryObject(draggedChannel, page, {draggedChannelID: 21})
            function dropAt(x, y) {
                dragged.x = x
                dragged.y = y
                dragged.Drag.active = true
                dragged.Drag.drop()
                dragged.Drag.active = false
            }
            dropAt(300, 150)
            compare(Array.from(plot.plottedIds), [11, 12, 13, 14, 15, 16, 17, 21])
            dragged.draggedChannelID = 22
            dropAt(300, 150)
            compare(Array.from(plot.plottedIds), [11, 12, 13, 14, 15, 16, 17, 21])
            compare(spy.count, 0)
        }

        function test_closingTheSetupWritesTheElevenFields() {
            const liveSetup = create("LiveDataSetup.qml")
            liveSetup.addGroup()
            const path = "loggingGroups[0].pages[0].components[1].timePlot"
            const plot = create("components/TimePlotComponent.qml", {width: 600, height: 300, path: path})
            plot.plottedIds = [0x01000070, 0x01000071, 0, 0, 0, 0, 0, 5]
            plot.valueMin = -10
            plot.valueMax = 250
            plot.autoscaleIndex = -1
            const popup = findChild(plot, "quickAddPopup")
            mouseClick(findChild(plot, "editPlotButton"))
            tryVerify(() => popup.opened)
            // The pop-up's chooser works on this plot: it lists its three channels.
            let selected = null
            tryVerify(() => (selected = findChild(popup.contentItem, "selectedChannels")) !== null)
            tryCompare(selected, "count", 3)
            popup.close()
            tryVerify(() => !popup.visible)
            const expected = [0x01000070, 0x01000071, 0, 0, 0, 0, 0, 5]
            for (let i = 0; i < 8; ++i)
                compare(Number(read(path + ".channelId" + (i + 1))), expected[i], "channelId" + (i + 1))
            compare(read(path + ".yAxisMinimum"), -10)
            compare(read(path + ".yAxisMaximum"), 250)
            compare(Number(read(path + ".autoScaleChannelIndex")), -1)
        }

        // Clicks a file button and accepts its dialog with the file, as the
        // dialog's file list would (its own accept() takes that list's selection).
        function chooseFile(button, file) {
            waitForRendering(button) // columns shown just now are laid out in the next frame
            mouseClick(button)
            tryCompare(button.dialog, "visible", true)
            setup.touch(file)
            button.dialog.selectedFile = file
            button.dialog.accepted()
            button.dialog.close()
            tryCompare(button.dialog, "visible", false)
        }

        // A group and a page saved through their buttons come back as new
        // entries through the import buttons, with their plots' channels.
        function test_groupAndPageSavedAndImportedAgain() {
            const liveSetup = create("LiveDataSetup.qml", {width: 1100, height: 700})
            liveSetup.addGroup()
            liveSetup.edit("loggingGroups[0].name", "Laps")
            liveSetup.edit("loggingGroups[0].pages[0].name", "Brakes")
            liveSetup.edit("loggingGroups[0].pages[0].components[2].timePlot.channelId4", 0x01000070)
            findChild(liveSetup, "pageList").selectedIndex = 0

            const groupFile = setup.fileUrl("laps.logginggroup")
            chooseFile(findChild(liveSetup, "saveGroupButton"), groupFile)
            verify(setup.fileSize(groupFile) > 0)
            chooseFile(findChild(liveSetup, "importGroupButton"), groupFile)
            compare(config.size("loggingGroups", ConfigurationPresenter.Client), 2)
            compare(read("loggingGroups[1].name"), "Laps")
            compare(read("loggingGroups[1].pages[0].name"), "Brakes")
            compare(config.size("loggingGroups[1].pages[0].components", ConfigurationPresenter.Client), 3)
            compare(Number(read("loggingGroups[1].pages[0].components[2].timePlot.channelId4")), 0x01000070)

            const pageFile = setup.fileUrl("brakes.loggingpage")
            chooseFile(findChild(liveSetup, "savePageButton"), pageFile)
            chooseFile(findChild(liveSetup, "importPageButton"), pageFile)
            compare(config.size("loggingGroups[0].pages", ConfigurationPresenter.Client), 2)
            compare(read("loggingGroups[0].pages[1].name"), "Brakes")
            compare(Number(read("loggingGroups[0].pages[1].components[2].timePlot.channelId4")), 0x01000070)
        }

        // Each plot of a page is loaded by the component loader, bound to its
        // component's "timePlot" fields, and stores its setup there.
        function test_pagePlotsFollowTheirConfiguration() {
            const liveSetup = create("LiveDataSetup.qml")
            liveSetup.addGroup()
            const path = "loggingGroups[0].pages[0].components[1].timePlot"
            liveSetup.edit(path + ".channelId2", 0x01000071)
            liveSetup.edit(path + ".yAxisMaximum", 120)
            liveSetup.edit(path + ".autoScaleChannelIndex", 1)
            const view = create("LoggingGroupView.qml", {groupIndex: 0, width: 800, height: 638})
            const split = findChild(view, "plotSplit")
            tryVerify(() => split.count === 3)
            const loader = findChild(split.itemAt(1), "componentLoader")
            tryVerify(() => loader.item !== null)
            const plot = loader.item
            compare(plot.path, path)
            compare(Array.from(plot.plottedIds), [0, 0x01000071, 0, 0, 0, 0, 0, 0])
            compare(plot.valueMax, 120)
            compare(plot.autoscaleIndex, 1)
            liveSetup.edit(path + ".channelId1", 0x01000070)
            compare(Array.from(plot.plottedIds), [0x01000070, 0x01000071, 0, 0, 0, 0, 0, 0])

            plot.plottedIds = [5, 0x01000071, 0, 0, 0, 0, 0, 0]
            plot.settingsChanged()
            compare(Number(read(path + ".channelId1")), 5)
            compare(Number(read("loggingGroups[0].pages[0].components[0].timePlot.channelId1")), 0)
        }

        // Without quick-add the edit button opens the chooser per slot: it shows the
        // plot's channels, a choice fills its slot, and closing stores the plot.
        function test_olderSetupChoosesPerSlot() {
            const liveSetup = create("LiveDataSetup.qml")
            liveSetup.addGroup()
            const path = "loggingGroups[0].pages[0].components[0].timePlot"
            const plot = create("components/TimePlotComponent.qml", {width: 600, height: 300, path: path})
            plot.quickAddMode = false
            plot.plottedIds = [0x01000070, 0, 0, 0, 0, 0, 0, 0]
            const popup = findChild(plot, "setupPopup")
            mouseClick(findChild(plot, "editPlotButton"))
            tryVerify(() => popup.opened)
            let first = null
            tryVerify(() => (first = findChild(popup.contentItem, "channelChooser0")) !== null)
            // The chooser shows the slot's channel once its list is filled.
            tryCompare(first, "currentValue", 0x01000070)
            const third = findChild(popup.contentItem, "channelChooser2")
            const wanted = third.indexOfValue(0x01000071)
            verify(wanted >= 0)
            third.currentIndex = wanted
            third.activated(wanted)
            compare(Array.from(plot.plottedIds), [0x01000070, 0, 0x01000071, 0, 0, 0, 0, 0])
            popup.close()
            tryVerify(() => !popup.visible)
            compare(Number(read(path + ".channelId3")), 0x01000071)
        }

        // Typing filters the list and makes the first match current; Enter adds it,
        // and the plot's slots follow the selection.
        function test_quickAddByKeyboard() {
            const plot = create("components/TimePlotComponent.qml", {width: 600, height: 300})
            const quickAdd = Qt.createComponent("qrc:/modules/Corvak/UIComponents/CvDataLoggerTimePlotSetupQuickAdd.qml")
            const chooser = createTemporaryObject(quickAdd, page, {plot: plot, width: 900, height: 800})
            verify(chooser, quickAdd.errorString())
            const filter = findChild(chooser, "channelFilter")
            const list = findChild(chooser, "availableChannels")
            // The list re-filters once typing pauses; at once here, so that a late
            // re-filter of a shorter prefix cannot move the current row after Down.
            list.model.filterDelayMs = 0
            mouseClick(filter.textInput)
            tryVerify(() => filter.textInput.activeFocus)
            wait(20) // the field selects its text once it has the focus
            keyClick("l")
            keyClick("a")
            keyClick("m")
            compare(filter.text, "lam")
            wait(20) // the re-filter of the whole text is due at once
            tryVerify(() => list.count === 2)
            compare(list.currentIndex, 0)
            keyClick(Qt.Key_Down)
            tryCompare(list, "currentIndex", 1)
            const second = list.currentItem.channelId
            keyClick(Qt.Key_Return)
            compare(chooser.selected, [second])
            compare(Array.from(plot.plottedIds), [second, 0, 0, 0, 0, 0, 0, 0])
            // A chosen channel leaves the list of those offered.
            tryVerify(() => list.count === 1)
            verify(list.currentItem.channelId !== second)
        }

        // The legend reads the value at the cursor from the log, in the channel's
        // own unit with its places, and follows the cursor and new rows.
        function test_legendShowsTheValueAtTheCursor() {
            const oil = 0x01000071 // bar, two places
            const gear = 0x01000070
            for (const [t, bar, g] of [[1000, 1.25, 2], [2000, 3.5, 3], [3000, 7.75, 4]])
                setup.logAt(t, {[oil]: bar, [gear]: g})
            const plot = create("components/TimePlotComponent.qml", {width: 600, height: 300})
            plot.plottedIds = [gear, 0, oil, 0, 0, 0, 0, 0]
            const gearValue = findChild(plot, "legendValue0")
            const oilValue = findChild(plot, "legendValue2")
            // Following new data: the newest row.
            tryCompare(oilValue, "text", "7.75")
            compare(gearValue.text, "4")
            dataLoggerPresenter.setCursorFromTimeValue(0, 2000)
            tryCompare(oilValue, "text", "3.50")
            compare(gearValue.text, "3")
            dataLoggerPresenter.setCursorFromTimeValue(0, 1000)
            tryCompare(oilValue, "text", "1.25")
            compare(gearValue.text, "2")
            // Following again, a new row shows at once.
            dataLoggerPresenter.paused = false
            setup.logAt(4000, {[oil]: 9, [gear]: 5})
            tryCompare(oilValue, "text", "9.00")
            compare(gearValue.text, "5")
        }

        // Ctrl+R belongs to the view that holds the focus: alone, and beside a
        // second view as in a "plot+plot" window, where two enabled shortcuts
        // would leave the key to neither.
        function test_ctrlRTogglesTheRuntimeView_data() {
            return [{tag: "single page", views: 1}, {tag: "plot+plot", views: 2}]
        }
        function test_ctrlRTogglesTheRuntimeView(data) {
            const liveSetup = create("LiveDataSetup.qml")
            liveSetup.addGroup()
            const views = []
            for (let v = 0; v < data.views; ++v)
                views.push(create("DataLoggingView.qml", {x: v * 600, width: 600, height: 800,
                                                          settingsExtraKey: v ? "plot+plot" : ""}))
            tryVerify(() => views.every(view => findChild(view, "plotSplit") !== null))
            const visible = settingsPresenter.loggingRuntimeViewVisible
            for (const focused of views) {
                focused.forceActiveFocus()
                compare(views.filter(view => view.active), [focused])
                keyClick(Qt.Key_R, Qt.ControlModifier)
                compare(settingsPresenter.loggingRuntimeViewVisible, !visible)
                keyClick(Qt.Key_R, Qt.ControlModifier)
                compare(settingsPresenter.loggingRuntimeViewVisible, visible)
            }
        }

        // The "ms/div" label shows the division drawn, which a live window typed
        // near 2^31 ms coarsens from 1 s to 25000 s.
        function test_divisionLabelShowsTheDivisionDrawn() {
            const plot = create("components/TimePlotComponent.qml", {width: 600, height: 300})
            const label = findChild(plot, "divisionLabel")
            verify(label)
            compare(label.text, "1000ms/div")
            const typical = dataLoggerPresenter.defaultRealTimeWindowMs
            dataLoggerPresenter.defaultRealTimeWindowMs = 2147483647
            dataLoggerPresenter.unpinWindow()
            compare(label.text, "25000000ms/div")
            dataLoggerPresenter.defaultRealTimeWindowMs = typical
            dataLoggerPresenter.unpinWindow()
            compare(label.text, "1000ms/div")
        }

        function test_dataLoggingViewShowsTheChosenGroup() {
            const liveSetup = create("LiveDataSetup.qml")
            liveSetup.addGroup()
            liveSetup.addGroup()
            settingsPresenter.write("dataLoggingTabIndex0", 1)
            const view = create("DataLoggingView.qml", {width: 1200, height: 800})
            const tabs = findChild(view, "groupTabs")
            tryCompare(tabs, "currentIndex", 1)
            tryVerify(() => findChild(view, "plotSplit") !== null && findChild(view, "plotSplit").count === 3)
            compare(findChild(view, "pageTabs").count, 1)
        }
    }

    Component {
        id: signalSpy
        SignalSpy {}
    }
}
