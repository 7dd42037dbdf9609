import QtQuick
import QtTest
import QtQuick.Controls.Basic
import Corvak 1.0
import Corvak.UIComponents
import "../../qml"

Item {
    id: top
    width: 600
    height: 400

    Component {
        id: gridComponent
        DataGrid {
            anchors.fill: parent
            path: "gridGroups[0].gridViews[0]"
        }
    }

    TestCase {
        name: "DataGrid"
        when: windowShown

        readonly property double driveSpeed: 16777360
        readonly property string gridPath: "gridGroups[0].gridViews[0]"

        function cleanup() {
            compare(setup.takeViewWarnings(), "")
        }

        function makeGrid(rows, columns, types) {
            setup.resetGrid(rows, columns, types)
            const grid = createTemporaryObject(gridComponent, top)
            verify(grid)
            return grid
        }

        function cells(grid) {
            const layout = findChild(grid, "gridLayout")
            const out = []
            for (let i = 0; i < layout.children.length; ++i)
                if (layout.children[i].loader)
                    out.push(layout.children[i])
            return out
        }

        function gauge(cell) {
            tryVerify(function () { return cell.loader.item !== null })
            return cell.loader.item
        }

        // What "Add Group" sets up: a 2 x 2 grid of four numerical cells on channel 0.
        function test_newGridShowsFourEmptyGauges() {
            const grid = makeGrid(2, 2, [0, 0, 0, 0])
            const all = cells(grid)
            compare(all.length, 4)
            for (const cell of all)
                compare(findChild(gauge(cell), "valueText").text, "-")
            compare(all[1].x > all[0].x, true)
            compare(all[2].y > all[0].y, true)
            waitForRendering(grid)
            if (setup.grabFolder() !== "")
                grabImage(grid).save(setup.grabFolder() + "/datagrid.png")
        }

        // Every grid shape at the smallest window (its grid is 606 x 416 with the
        // drawer open) keeps values of 1 to 12 characters inside the cell, under
        // its header. Cells take the four channels in turn.
        function test_valuesFitTheirCells_data() {
            return [
                { tag: "1 x 6", rows: 1, columns: 6 },
                { tag: "2 x 2", rows: 2, columns: 2 },
                { tag: "2 x 3", rows: 2, columns: 3 },
                { tag: "8 x 4", rows: 8, columns: 4 },
                { tag: "9 x 6", rows: 9, columns: 6 },
            ]
        }
        function test_valuesFitTheirCells(data) {
            const engineSpeed = 16777316, oilPressure = 16777329, lambda = 16842871
            const channels = [engineSpeed, driveSpeed, oilPressure, lambda]
            const values = [
                [engineSpeed, 7, "7"], [engineSpeed, -4, "-4"], [driveSpeed, 0.5, "0.5"],
                [driveSpeed, -1.5, "-1.5"], [oilPressure, 12.34, "12.34"], [oilPressure, -12.34, "-12.34"],
                [lambda, 916.411, "916.411"], [lambda, -916.411, "-916.411"], [lambda, 49164.108, "49164.108"],
                [engineSpeed, -123456789, "-123456789"], [oilPressure, 12345678.25, "12345678.25"],
                [lambda, -1234567.125, "-1234567.125"],
            ]
            const count = data.rows * data.columns
            setup.resetGrid(data.rows, data.columns, new Array(count).fill(0))
            for (let k = 0; k < count; ++k)
                config.modify(null, ConfigurationCommand.Edit, gridPath + ".components[" + k + "].numericalConfig.channelId",
                              channels[k % channels.length], ConfigurationPresenter.Client)
            const grid = createTemporaryObject(gridComponent, top, { width: 606, height: 416 })
            const gauges = cells(grid).map(gauge)
            compare(gauges.length, count)
            for (const [channel, value, text] of values) {
                setup.feedRealtime(channel, value)
                for (const g of gauges.filter(g => g.channelId === channel)) {
                    const shown = findChild(g, "valueText")
                    compare(shown.text, text)
                    const where = data.tag + " " + text + ": " + shown.paintedWidth + " x " + shown.paintedHeight
                            + " in " + shown.width + " x " + shown.height + " at y " + shown.y + " of " + g.height
                    verify(shown.y >= findChild(g, "header").height && shown.y + shown.height <= g.height, where)
                    verify(shown.paintedWidth <= shown.width && shown.paintedHeight <= shown.height, where)
                    verify(shown.font.pixelSize >= 1, where)
                    for (const name of ["nameText", "unitsText"]) {
                        const label = findChild(g, name)
                        verify(label.paintedHeight <= findChild(g, "header").height, where + " " + name)
                    }
                }
            }
            waitForRendering(grid)
            if (setup.grabFolder() !== "")
                grabImage(grid).save(setup.grabFolder() + "/datagrid-" + data.rows + "x" + data.columns + ".png")
        }

        // The first and last columns of the header where something is drawn
        // over its colour (the name's left and the units' right), measured from
        // its edges in a grab of the grid.
        function headerInk(grid, g) {
            const header = findChild(g, "header")
            const image = grabImage(grid)
            const at = header.mapToItem(grid, 0, 0)
            const x0 = Math.round(at.x), y0 = Math.round(at.y)
            const background = image.pixel(x0 + 1, y0 + 1)
            const differs = c => Math.abs(c.r - background.r) + Math.abs(c.g - background.g)
                                 + Math.abs(c.b - background.b) > 0.1
            let first = -1, last = -1
            for (let x = 0; x < header.width; ++x)
                for (let y = 0; y < header.height; ++y)
                    if (differs(image.pixel(x0 + x, y0 + y))) {
                        if (first < 0)
                            first = x
                        last = x
                        break
                    }
            return {left: first, right: header.width - 1 - last}
        }

        // A cell's units end at the header's right edge less the spacing its
        // name keeps at the left, in a wide cell as in a small one.
        function test_unitsSitAtTheHeadersRight_data() {
            return [
                { tag: "1 x 1", rows: 1, columns: 1 },
                { tag: "8 x 4", rows: 8, columns: 4 },
            ]
        }
        function test_unitsSitAtTheHeadersRight(data) {
            const engineSpeed = 16777316
            const count = data.rows * data.columns
            setup.resetGrid(data.rows, data.columns, new Array(count).fill(0))
            for (let k = 0; k < count; ++k)
                config.modify(null, ConfigurationCommand.Edit, gridPath + ".components[" + k + "].numericalConfig.channelId",
                              engineSpeed, ConfigurationPresenter.Client)
            const grid = createTemporaryObject(gridComponent, top)
            const g = gauge(cells(grid)[0])
            tryCompare(findChild(g, "unitsText"), "text", "rpm")
            compare(findChild(g, "nameText").text, "Engine Speed")
            // No edit button over the header.
            mouseMove(top, 0, 0)
            tryCompare(findChild(g, "editButton"), "visible", false)
            waitForRendering(grid)
            const ink = headerInk(grid, g)
            const where = data.tag + ": name from " + ink.left + ", units to " + ink.right + " from the right of "
                          + findChild(g, "header").width
            // Glyphs keep a few pixels of their own at either side, more at larger sizes.
            const margin = m => m >= Style.dimensionSpacing && m <= Style.dimensionSpacing + 3
            verify(margin(ink.left) && margin(ink.right), where)
            if (setup.grabFolder() !== "")
                grabImage(grid).save(setup.grabFolder() + "/datagrid-units-" + data.rows + "x" + data.columns + ".png")
        }

        // The layout choice: an Edit of rows, then a Resize of the components.
        function test_resizeFollowsRowsTimesColumns_data() {
            return [
                { tag: "3 x 2", rows: 3, columns: 2, count: 6 },
                { tag: "1 x 1", rows: 1, columns: 1, count: 1 },
            ]
        }
        function test_resizeFollowsRowsTimesColumns(data) {
            const grid = makeGrid(2, 2, [0, 0, 0, 0])
            config.modify(grid, ConfigurationCommand.Edit, gridPath + ".rows", data.rows, ConfigurationPresenter.Client)
            config.modify(grid, ConfigurationCommand.Edit, gridPath + ".columns", data.columns,
                          ConfigurationPresenter.Client)
            config.modify(grid, ConfigurationCommand.Resize, gridPath + ".components", data.rows * data.columns,
                          ConfigurationPresenter.Client)
            compare(setup.componentCount(), data.count)
            tryCompare(findChild(grid, "gridLayout"), "columns", data.columns)
            tryVerify(function () { return cells(grid).length === data.count })
        }

        function test_otherTypesLeaveTheCellEmpty_data() {
            return [
                { tag: "button", type: 1 },
                { tag: "sliding plot", type: 3 },
                { tag: "xy plot", type: 8 },
            ]
        }
        function test_otherTypesLeaveTheCellEmpty(data) {
            const grid = makeGrid(1, 2, [0, data.type])
            const all = cells(grid)
            compare(all.length, 2)
            verify(gauge(all[0]))
            compare(all[1].loader.componentType, data.type)
            compare(all[1].loader.item, null)
        }

        // The settings pop-up writes the channel as an undoable Edit; the cell
        // then shows the live value with the channel's decimal places.
        function test_channelChosenInTheSettingsShowsLiveValues() {
            const grid = makeGrid(1, 1, [0])
            const cell = gauge(cells(grid)[0])
            mouseMove(cell, cell.width / 2, cell.height / 2)
            const edit = findChild(cell, "editButton")
            tryCompare(edit, "visible", true)
            mouseClick(edit)
            let picker = null
            tryVerify(function () {
                picker = findChild(cell.settings.contentItem, "channelPicker")
                return picker !== null
            })
            picker.choose(driveSpeed)
            cell.settings.close()
            tryCompare(edit, "visible", false)
            compare(setup.channelIdOf(0), driveSpeed)
            compare(cell.channelId, driveSpeed)
            compare(findChild(cell, "nameText").text, "Drive Speed")
            compare(findChild(cell, "valueText").text, "-")
            setup.feedRealtime(driveSpeed, 123.44)
            compare(findChild(cell, "valueText").text, "123.4")
            compare(findChild(cell, "unitsText").text, "km/h")
            config.undo(null)
            compare(setup.channelIdOf(0), 0)
            compare(findChild(cell, "valueText").text, "-")
        }
    }
}
