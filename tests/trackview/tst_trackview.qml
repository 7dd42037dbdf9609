import QtQuick
import QtTest
import Corvak.UIComponents 1.0

Item {
    id: page
    width: 900
    height: 700

    // What the program's window puts behind its pages.
    Rectangle {
        anchors.fill: parent
        color: Style.colorBackground
    }

TestCase {
    id: testCase
    name: "TrackView"
    when: windowShown

    property Component trackView: Qt.createComponent(setup.trackViewUrl())

    function createView() {
        compare(trackView.status, Component.Ready, trackView.errorString())
        return createTemporaryObject(trackView, page, {width: 900, height: 700})
    }

    function near(actual, expected, tolerance) {
        return Math.abs(actual - expected) <= (tolerance === undefined ? 1e-9 : tolerance)
    }

    function sameColor(pixel, expected) {
        const color = Qt.color(expected)
        return near(pixel.r, color.r, 0.1) && near(pixel.g, color.g, 0.1) && near(pixel.b, color.b, 0.1)
    }

    // Whether the page shows the colour within two pixels of a screen point.
    function drawnAt(view, point, color) {
        const image = grabImage(view)
        for (let dx = -2; dx <= 2; ++dx)
            for (let dy = -2; dy <= 2; ++dy)
                if (sameColor(image.pixel(Math.round(point.x) + dx, Math.round(point.y) + dy), color))
                    return true
        return false
    }
    // The same at a map position; the canvas paints a frame or more after a load.
    function drawnNear(view, lat, lon, color) {
        return drawnAt(view, view.toScreen(lat, lon), color)
    }

    function init() {
        settingsPresenter.trackMapGeoJsonFilePath = ""
        settingsPresenter.gpxFilePath = ""
        settingsPresenter.connectGpxWaypoints = false
    }

    function loadGeoJson(view) {
        settingsPresenter.trackMapGeoJsonFilePath = setup.dataUrl("track.geojson").toString()
        tryVerify(() => view.geojson !== null)
    }

    function test_mercatorProjection() {
        const view = createView()
        verify(near(view.projectY(0), 0))
        verify(near(view.projectY(45), Math.log(Math.tan(Math.PI / 4 + Math.PI / 8))))
        verify(near(view.projectX(180), Math.PI))
        // The poles would be infinite: they are held at the map's limit.
        verify(isFinite(view.projectY(90)) && isFinite(view.projectY(-90)))
        verify(view.projectY(90) > view.projectY(85))

        loadGeoJson(view)
        compare(view.trackName, "Test Ring")
        const a = view.toScreen(view.minLat, view.minLon)
        const b = view.toScreen(view.maxLat, view.maxLon)
        // Centred, and 90 % of the page in the tighter direction.
        verify(near(a.x + b.x, view.width, 1e-6) && near(a.y + b.y, view.height, 1e-6))
        const spanX = b.x - a.x
        const spanY = a.y - b.y
        verify(near(Math.max(spanX / view.width, spanY / view.height), 0.9, 1e-9),
               spanX + " x " + spanY)
        // A resize re-projects a GeoJSON map.
        view.width = 300
        const c = view.toScreen(view.maxLat, view.maxLon)
        verify(c.x < 300)
    }

    function test_strokeColoursByFeatureName_data() {
        return [
            {tag: "start in any case", name: "sTaRt line", color: Style.colorPrimary},
            {tag: "sector", name: "Sector 2", color: Style.colorGood},
            {tag: "corner", name: "Corner 3", color: Style.colorBorderAlt},
            {tag: "straight", name: "Back STRAIGHT", color: Style.colorBorderAlt},
            {tag: "other", name: "Pit lane", color: Style.colorForeground},
            {tag: "no name", name: "", color: Style.colorForeground}
        ]
    }
    function test_strokeColoursByFeatureName(data) {
        const view = createView()
        compare(String(view.strokeColor(data.name)), String(data.color))
    }

    function test_geoJsonFeaturesAreNamedAndDrawn() {
        const view = createView()
        loadGeoJson(view)
        compare(view.featureNames, ["START line", "Sector 2", "Long Straight", ""])
        tryVerify(() => drawnNear(view, 50.005, 10.0, Style.colorPrimary), 5000,
                  "the start line is drawn in the primary colour")
        // The polygon is filled.
        const image = grabImage(view)
        const inside = view.toScreen(50.006, 10.018)
        verify(sameColor(image.pixel(Math.round(inside.x), Math.round(inside.y)), "blue"))
    }

    // What the page shows of its GeoJSON map.
    function mapState(view) {
        return JSON.stringify({name: view.trackName, features: view.featureNames,
                               bounds: [view.minLon, view.maxLon, view.minLat, view.maxLat],
                               geometries: view.geojson ? view.geojson.features.length : -1})
    }
    function loadFile(view, name) {
        settingsPresenter.trackMapGeoJsonFilePath = setup.dataUrl(name).toString()
        tryCompare(view, "geoJsonLoading", false)
    }

    // A file is shown whole or not at all: each row's page shows what a page
    // that read only the shown file shows.
    function test_geoJsonFiles_data() {
        return [
            {tag: "MultiPoint", files: ["multipoint.geojson"], shows: "multipoint.geojson",
             drawn: [50.0, 10.006], blankBetween: [[50.0, 10.0], [50.01, 10.02]]},
            {tag: "malformed after a good file", files: ["track.geojson", "malformed.geojson"],
             shows: "track.geojson"},
            {tag: "good after malformed", files: ["malformed.geojson", "track.geojson"], shows: "track.geojson"}
        ]
    }
    function test_geoJsonFiles(data) {
        failOnWarning(/TypeError/)
        const reference = createView()
        loadFile(reference, data.shows)
        const expected = mapState(reference)
        reference.destroy()
        settingsPresenter.trackMapGeoJsonFilePath = ""

        const view = createView()
        for (const file of data.files) {
            if (file === "malformed.geojson")
                ignoreWarning(/^Failed to read GeoJSON file/)
            loadFile(view, file)
        }
        compare(mapState(view), expected)
        if (data.blankBetween) {
            // Points draw nothing: once the file's line is drawn, no line joins them.
            tryVerify(() => drawnNear(view, data.drawn[0], data.drawn[1], Style.colorForeground))
            const a = view.toScreen(data.blankBetween[0][0], data.blankBetween[0][1])
            const b = view.toScreen(data.blankBetween[1][0], data.blankBetween[1][1])
            verify(!drawnAt(view, Qt.point((a.x + b.x) / 2, (a.y + b.y) / 2), Style.colorForeground))
        }
    }

    // Whether the page draws a title: white text in the strip above the map.
    function titleDrawn(view) {
        const image = grabImage(view)
        for (let x = view.width / 2 - 60; x <= view.width / 2 + 60; x += 1)
            for (let y = 12; y <= 38; y += 1)
                if (sameColor(image.pixel(x, y), Style.colorForeground))
                    return true
        return false
    }

    // The title belongs to the GeoJSON map: a GPX map chosen after it has none.
    function test_gpxMapShowsNoGeoJsonTitle() {
        const view = createView()
        loadGeoJson(view)
        compare(view.trackName, "Test Ring")
        tryVerify(() => titleDrawn(view), 5000, "the GeoJSON map's title")
        settingsPresenter.trackMapGeoJsonFilePath = ""
        settingsPresenter.gpxFilePath = setup.dataUrl("markers.gpx").toString()
        tryVerify(() => view.gpxPoints.length === 3)
        compare(view.trackName, "")
        tryVerify(() => drawnNear(view, 50.001, 10.001, "#FF4444"))
        verify(!titleDrawn(view))
    }

    // A file of the other kind that cannot be read leaves the map shown as it
    // was: the page drops a map only for one it can show.
    function test_unreadableFileLeavesTheShownMap_data() {
        return [
            {tag: "GeoJSON over a GPX map", shown: "gpxFilePath", shownFile: "markers.gpx",
             chosen: "trackMapGeoJsonFilePath", file: "malformed.geojson", warning: /^Failed to read GeoJSON file/},
            {tag: "GPX over a GeoJSON map", shown: "trackMapGeoJsonFilePath", shownFile: "track.geojson",
             chosen: "gpxFilePath", file: "malformed.gpx", warning: /^Failed to load GPX file: XML parsing error/}
        ]
    }
    function test_unreadableFileLeavesTheShownMap(data) {
        const view = createView()
        settingsPresenter[data.shown] = setup.dataUrl(data.shownFile).toString()
        tryVerify(() => view.geojson !== null || view.gpxPoints.length > 0)
        const before = mapState(view) + view.gpxPoints.length
        ignoreWarning(data.warning)
        settingsPresenter[data.chosen] = setup.dataUrl(data.file).toString()
        tryCompare(view, "geoJsonLoading", false)
        compare(mapState(view) + view.gpxPoints.length, before)
    }

    // The brake bar fills and reads in kPa from the channel's own unit (bar),
    // whatever unit the user shows the channel in.
    function test_brakeBarInKilopascal_data() {
        return [{tag: "shown in bar", unit: "bar"}, {tag: "shown in psi", unit: "psi"}]
    }
    function test_brakeBarInKilopascal(data) {
        setup.setDisplayUnit(CorvakIds.idBrakePressureFront, data.unit)
        compare(channelManager.units(CorvakIds.idBrakePressureFront), data.unit)
        const view = createView()
        const brake = findChild(view, "brakeBar")
        setup.feed(CorvakIds.idBrakePressureFront, 33.6)
        tryCompare(brake, "label", "Brake: 3360 kPa")
        verify(near(brake.fraction, 0.336, 1e-9), brake.fraction)
        setup.setDisplayUnit(CorvakIds.idBrakePressureFront, "bar")
    }

    function test_gpxPointsSortedByDescription() {
        const view = createView()
        loadGeoJson(view)
        settingsPresenter.gpxFilePath = setup.dataUrl("markers.gpx").toString()
        tryVerify(() => view.gpxPoints.length === 3)
        compare(view.geojson, null)
        compare(view.gpxPoints.map(p => p.name), ["x marks", "DANGER two", "ten"])
        tryVerify(() => drawnNear(view, 50.001, 10.001, "#FF4444"))
    }

    // A window's page loader creates the page before it has a size: a GPX map
    // stored in the settings is projected once the page is laid out.
    function test_gpxMapProjectedWhenThePageGetsItsSize() {
        settingsPresenter.gpxFilePath = setup.dataUrl("markers.gpx").toString()
        const view = createTemporaryObject(trackView, page)
        compare(view.gpxPoints.length, 3)
        view.width = 900
        view.height = 700
        const first = view.toScreen(50.001, 10.001)
        const last = view.toScreen(50.003, 10.003)
        // The points span 90 % of the height, the tighter direction here.
        verify(near(first.y - last.y, 0.9 * 700, 1), first.y - last.y)
        verify(near((first.x + last.x) / 2, 450, 1))
        tryVerify(() => drawnAt(view, first, "#FF4444"))
    }

    // Points with the same number (track points have no description) keep their
    // order in the file, or the line through them zigzags.
    function test_sortKeepsTheFileOrderOfEqualNumbers() {
        const view = createView()
        const points = [{name: "start", description: "5"}]
        for (let k = 0; k < 60; ++k)
            points.push({name: "p" + k, description: k % 2 ? "" : "x"})
        points.push({name: "mark", description: "2"})
        const sorted = view.sortedByDescription(points).map(p => p.name)
        const expected = []
        for (let k = 0; k < 60; ++k)
            expected.push("p" + k)
        compare(sorted, expected.concat(["mark", "start"]))
    }

    // Waypoints are joined in their sorted order only while the setting says so.
    function test_waypointsJoinedOnlyWhenAsked() {
        const view = createView()
        settingsPresenter.gpxFilePath = setup.dataUrl("markers.gpx").toString()
        tryVerify(() => view.gpxPoints.length === 3)
        // Once the dots are drawn, no line runs between them.
        tryVerify(() => drawnNear(view, 50.001, 10.001, "#FF4444"))
        verify(!drawnNear(view, 50.0015, 10.0015, "#AAAAAA"))
        settingsPresenter.connectGpxWaypoints = true
        tryVerify(() => drawnNear(view, 50.0015, 10.0015, "#AAAAAA"))
    }

    function test_markerAtTheLivePosition() {
        const view = createView()
        loadGeoJson(view)
        const marker = findChild(view, "vehicleMarker")
        verify(!marker.visible)
        setup.feed(CorvakIds.idGPSLatitude, 50.004)
        setup.feed(CorvakIds.idGPSLongitude, 10.012)
        tryVerify(() => marker.visible)
        const p = view.toScreen(50.004, 10.012)
        compare(marker.x + marker.width / 2, p.x)
        compare(marker.y + marker.height / 2, p.y)
        tryVerify(() => drawnAt(view, p, Style.colorPrimary))
    }

    function test_gForceDotReachesTheEdgeAtThreeG() {
        const view = createView()
        const canvas = findChild(view, "gForceCanvas")
        setup.feed(CorvakIds.idGForceLateral, 3)
        setup.feed(CorvakIds.idGForceLongitude, 0)
        tryCompare(canvas, "lateralG", 3)
        compare(canvas.dot.x, canvas.width)
        compare(canvas.dot.y, canvas.height / 2)
        setup.feed(CorvakIds.idGForceLongitude, 1.5)
        tryCompare(canvas, "longitudinalG", 1.5)
        compare(canvas.dot.y, canvas.height / 4)
    }
}
}
