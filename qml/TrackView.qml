import QtQuick
import QtQuick.Controls.Basic
import Corvak 1.0
import Corvak.UIComponents 1.0

// The track map: a GeoJSON track or the points of a GPX file in spherical
// Mercator, the vehicle's live position, and two movable panels of live driver
// inputs. Both map files are file URLs in the settings.
Item {
    id: root

    property var geojson: null
    property var gpxPoints: []
    property var featureNames: []
    property real minLon: 180
    property real maxLon: -180
    property real minLat: 90
    property real maxLat: -90
    property real projectionScale: 1.0
    property real centerProjX: 0
    property real centerProjY: 0
    property string trackName: ""
    // True while a GeoJSON file is being read.
    property bool geoJsonLoading: false
    // Counts the GeoJSON requests; an answer to an older one is not shown.
    property int geoJsonRequest: 0

    // Mercator is infinite at the poles; this is where the usual web maps stop.
    readonly property real maxLatitude: 85.05112878

    function projectX(lon) {
        return lon * Math.PI / 180
    }
    function projectY(lat) {
        const clamped = Math.max(-maxLatitude, Math.min(maxLatitude, lat))
        const phi = clamped * Math.PI / 180
        return Math.log(Math.tan(Math.PI / 4 + phi / 2))
    }
    function toScreen(lat, lon) {
        return Qt.point((projectX(lon) - centerProjX) * projectionScale + width / 2,
                        (projectY(lat) - centerProjY) * -projectionScale + height / 2)
    }

    function updateProjection() {
        const projWidth = projectX(maxLon) - projectX(minLon)
        const projHeight = projectY(maxLat) - projectY(minLat)
        if (width <= 0 || height <= 0 || !(projWidth > 0) || !(projHeight > 0))
            return
        projectionScale = 0.9 * Math.min(width / projWidth, height / projHeight)
        centerProjX = (projectX(minLon) + projectX(maxLon)) / 2
        centerProjY = (projectY(minLat) + projectY(maxLat)) / 2
    }

    function resetBounds() {
        minLon = 180
        maxLon = -180
        minLat = 90
        maxLat = -90
    }
    function extendBounds(lon, lat) {
        minLon = Math.min(minLon, lon)
        maxLon = Math.max(maxLon, lon)
        minLat = Math.min(minLat, lat)
        maxLat = Math.max(maxLat, lat)
    }

    function strokeColor(name) {
        const n = name.toLowerCase()
        if (n.indexOf("start") >= 0)
            return Style.colorPrimary
        if (n.indexOf("sector") >= 0)
            return Style.colorGood
        if (n.indexOf("corner") >= 0 || n.indexOf("straight") >= 0)
            return Style.colorBorderAlt
        return Style.colorForeground
    }

    function showGeoJson(map) {
        gpxPoints = []
        trackName = map.trackName
        featureNames = map.featureNames
        minLon = map.minLon
        maxLon = map.maxLon
        minLat = map.minLat
        maxLat = map.maxLat
        geojson = map.doc
        updateProjection()
        canvas.requestPaint()
    }

    // Distance markers carry their order as an integer description.
    function sortedByDescription(points) {
        if (points.length === 0 || !points[0].description)
            return points
        const key = p => {
            const n = parseInt(p.description, 10)
            return isNaN(n) ? 0 : n
        }
        // The engine's sort is not stable: equal numbers keep their file order
        // through the index.
        return points.map((p, index) => ({p: p, index: index, key: key(p)}))
                     .sort((a, b) => a.key - b.key || a.index - b.index)
                     .map(entry => entry.p)
    }

    function showGpx(points) {
        // A GeoJSON file still being read is replaced by this choice.
        ++geoJsonRequest
        geoJsonLoading = false
        geojson = null
        featureNames = []
        trackName = ""
        resetBounds()
        for (const p of points)
            extendBounds(p.lon, p.lat)
        gpxPoints = sortedByDescription(points)
        updateProjection()
        canvas.requestPaint()
    }

    // Each file is shown only once it is read: one that cannot be read is
    // logged and leaves the map shown, of either kind.
    function loadGeoJsonSetting() {
        const url = settingsPresenter.trackMapGeoJsonFilePath
        const request = ++geoJsonRequest
        geoJsonLoading = url !== ""
        if (url === "")
            return
        reader.readGeoJson(url, (map, why) => {
            if (!map && why !== "")
                console.warn("Failed to read GeoJSON file", url + ":", why)
            // Only the latest request's answer is shown.
            if (request !== geoJsonRequest)
                return
            geoJsonLoading = false
            if (map)
                showGeoJson(map)
        })
    }
    function loadGpxSetting() {
        const url = settingsPresenter.gpxFilePath
        if (url === "")
            return
        const points = reader.readGpx(url)
        if (points.length > 0)
            showGpx(points)
    }

    Component.onCompleted: {
        loadGeoJsonSetting()
        loadGpxSetting()
    }
    // Either map follows the page's size: a page is created before it is laid
    // out, so a map loaded at start could not be projected then.
    function followSize() {
        if (geojson || gpxPoints.length > 0) {
            updateProjection()
            canvas.requestPaint()
        }
    }
    onWidthChanged: followSize()
    onHeightChanged: followSize()
    onGpxPointsChanged: canvas.requestPaint()

    Connections {
        target: settingsPresenter
        function onTrackMapGeoJsonFilePathChanged() { root.loadGeoJsonSetting() }
        function onGpxFilePathChanged() { root.loadGpxSetting() }
        function onConnectGpxWaypointsChanged() { canvas.requestPaint() }
    }

    TrackMapReader {
        id: reader
    }

    Canvas {
        id: canvas
        anchors.fill: parent

        function tracePath(ctx, ring, closed) {
            ctx.beginPath()
            for (let i = 0; i < ring.length; ++i) {
                const p = root.toScreen(ring[i][1], ring[i][0])
                if (i === 0)
                    ctx.moveTo(p.x, p.y)
                else
                    ctx.lineTo(p.x, p.y)
            }
            if (closed)
                ctx.closePath()
        }

        function drawGeoJson(ctx) {
            const features = root.geojson.features || []
            for (let f = 0; f < features.length; ++f) {
                ctx.strokeStyle = root.strokeColor(root.featureNames[f] || "")
                reader.forEachPath(features[f].geometry, (ring, kind) => {
                    if (kind === "points" || ring.length < 2)
                        return
                    const closed = kind === "ring"
                    tracePath(ctx, ring, closed)
                    if (closed) {
                        ctx.fillStyle = "blue"
                        ctx.fill()
                    }
                    ctx.stroke()
                })
            }
        }

        function drawGpx(ctx) {
            const points = root.gpxPoints
            const waypoints = points.filter(p => p.type === "waypoint").length
            const tracks = points.filter(p => p.type === "trackpoint").length
            if ((tracks > 0 && waypoints === 0) || (waypoints > 0 && settingsPresenter.connectGpxWaypoints)) {
                ctx.save()
                ctx.strokeStyle = "#AAAAAA"
                ctx.lineWidth = 2
                tracePath(ctx, points.map(p => [p.lon, p.lat]), false)
                ctx.stroke()
                ctx.restore()
            }
            for (const p of points) {
                if (p.type === "trackpoint")
                    continue
                const s = root.toScreen(p.lat, p.lon)
                ctx.beginPath()
                ctx.arc(s.x, s.y, 6, 0, 2 * Math.PI)
                ctx.fillStyle = p.name.indexOf("DANGER") >= 0 ? "#FF4444"
                              : p.name.indexOf("CAUTION") >= 0 ? "#FFD700" : "#00CC00"
                ctx.fill()
                ctx.lineWidth = 2
                ctx.strokeStyle = "white"
                ctx.stroke()
                ctx.font = "12px sans-serif"
                const w = ctx.measureText(p.name).width
                ctx.fillStyle = "rgba(0, 0, 0, 0.5)"
                ctx.fillRect(s.x + 10, s.y - 18, w + 4, 16)
                ctx.fillStyle = "white"
                ctx.fillText(p.name, s.x + 12, s.y - 6)
            }
        }

        onPaint: {
            const ctx = getContext("2d")
            ctx.reset()
            ctx.clearRect(0, 0, width, height)
            ctx.lineWidth = 3
            if (root.geojson)
                drawGeoJson(ctx)
            if (root.gpxPoints.length > 0)
                drawGpx(ctx)
            if (root.trackName !== "") {
                ctx.font = "30px sans-serif"
                ctx.fillStyle = Style.colorForeground
                ctx.textAlign = "center"
                ctx.textBaseline = "top"
                ctx.fillText(root.trackName, width / 2, 10)
            }
        }
    }

    component LiveValue: RealtimeChannelValueModel {
        realTimeDataSource: realtimeChannelData
    }
    LiveValue { id: latitude; channelId: CorvakIds.idGPSLatitude }
    LiveValue { id: longitude; channelId: CorvakIds.idGPSLongitude }
    LiveValue { id: speed; channelId: CorvakIds.idDriveSpeed }
    LiveValue { id: steering; channelId: CorvakIds.idSteeringWheelAngle }
    LiveValue { id: accelerator; channelId: CorvakIds.idPedalPositionSensor1 }
    LiveValue { id: brake; channelId: CorvakIds.idBrakePressureFront }
    LiveValue { id: gear; channelId: CorvakIds.idGear }
    LiveValue { id: power; channelId: CorvakIds.idEnginePower }
    LiveValue { id: torque; channelId: CorvakIds.idEngineTorque }
    LiveValue { id: lateral; channelId: CorvakIds.idGForceLateral }
    LiveValue { id: longitudinal; channelId: CorvakIds.idGForceLongitude }

    Rectangle {
        id: marker
        objectName: "vehicleMarker"
        readonly property point position: root.toScreen(Number(latitude.value), Number(longitude.value))
        visible: latitude.valid && longitude.valid
        width: 40
        height: 40
        radius: 20
        x: position.x - width / 2
        y: position.y - height / 2
        color: Style.colorPrimary
        border.width: 3
        border.color: Style.colorForeground
    }

    // A panel the user can drag anywhere inside the page.
    component MovablePanel: Rectangle {
        id: panel
        default property alias content: body.data
        radius: 8
        color: Style.colorBackground
        opacity: drag.pressed ? 0.9 : 0.8
        Item {
            id: body
            anchors.fill: parent
            anchors.margins: 8
        }
        MouseArea {
            id: drag
            anchors.fill: parent
            drag.target: panel
            drag.minimumX: 0
            drag.minimumY: 0
            drag.maximumX: root.width - panel.width
            drag.maximumY: root.height - panel.height
        }
    }

    component Bar: Item {
        property real fraction: 0
        property color fill
        property string label
        width: parent.width
        height: 30
        Rectangle {
            anchors.fill: parent
            color: "transparent"
            border.color: Style.colorBorder
        }
        Rectangle {
            width: parent.width * Math.max(0, Math.min(1, fraction))
            height: parent.height
            color: fill
        }
        Text {
            anchors.centerIn: parent
            text: label
            color: Style.colorForeground
        }
    }

    MovablePanel {
        id: controlPanel
        objectName: "controlPanel"
        width: 200
        height: 350
        x: root.width - width - 10
        y: root.height - height - 10
        Column {
            anchors.fill: parent
            spacing: 6
            Canvas {
                id: wheel
                width: parent.width
                height: 90
                property real angle: Number(steering.value) || 0
                onAngleChanged: requestPaint()
                onPaint: {
                    const ctx = getContext("2d")
                    ctx.reset()
                    const cx = width / 2
                    const cy = height / 2
                    ctx.strokeStyle = Style.colorForeground
                    ctx.fillStyle = Style.colorForeground
                    ctx.translate(cx, cy)
                    ctx.rotate(-angle * Math.PI / 180)
                    ctx.beginPath()
                    ctx.arc(0, 0, 10, 0, 2 * Math.PI)
                    ctx.fill()
                    ctx.lineWidth = 4
                    for (let i = 0; i < 3; ++i) {
                        const a = Math.PI / 2 + i * 2 * Math.PI / 3
                        ctx.beginPath()
                        ctx.moveTo(10 * Math.cos(a), 10 * Math.sin(a))
                        ctx.lineTo(40 * Math.cos(a), 40 * Math.sin(a))
                        ctx.stroke()
                    }
                    ctx.lineWidth = 5
                    ctx.beginPath()
                    ctx.arc(0, 0, 40, 0, 2 * Math.PI)
                    ctx.stroke()
                }
            }
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                text: Math.round(wheel.angle) + "°"
                color: Style.colorForeground
            }
            Bar {
                fraction: (Number(accelerator.value) || 0) / 100
                fill: Style.colorGood
                label: qsTr("Accel: %1%").arg(accelerator.displayValue)
            }
            Bar {
                objectName: "brakeBar"
                // From the channel's own unit, whatever unit the user shows it in; no
                // text while there is no value, as for the other readings.
                readonly property real kPa: channelManager.valueInUnit(brake.channelId, Number(brake.value), "kPa")
                fraction: isFinite(kPa) ? kPa / 10000 : 0
                fill: Style.colorError
                label: qsTr("Brake: %1 kPa").arg(isFinite(kPa) ? Math.round(kPa) : "")
            }
            Text {
                text: qsTr("Gear: %1").arg(gear.valid ? gear.displayValue : qsTr("N/A"))
                font.pixelSize: 24
                color: Style.colorForeground
            }
            Text {
                text: qsTr("Speed: %1 kph").arg(speed.displayValue)
                font.pixelSize: 16
                color: Style.colorForeground
            }
            Text {
                text: qsTr("Power: %1 kW").arg(power.displayValue)
                font.pixelSize: 16
                color: Style.colorForeground
            }
            Text {
                text: qsTr("Torque: %1 Nm").arg(torque.displayValue)
                font.pixelSize: 16
                color: Style.colorForeground
            }
        }
    }

    MovablePanel {
        id: gForcePanel
        objectName: "gForcePanel"
        width: 200
        height: 200
        x: 10
        y: 10
        Canvas {
            id: gForce
            objectName: "gForceCanvas"
            anchors.fill: parent
            property real lateralG: Number(lateral.value) || 0
            property real longitudinalG: Number(longitudinal.value) || 0
            // Three g to each edge; forward acceleration points up.
            readonly property point dot: Qt.point(width / 2 + lateralG / 3 * width / 2,
                                                  height / 2 - longitudinalG / 3 * height / 2)
            onDotChanged: requestPaint()
            onPaint: {
                const ctx = getContext("2d")
                ctx.reset()
                ctx.strokeStyle = Style.colorBorder
                ctx.lineWidth = 1
                for (let i = 1; i < 6; ++i) {
                    ctx.beginPath()
                    ctx.moveTo(i * width / 6, 0)
                    ctx.lineTo(i * width / 6, height)
                    ctx.moveTo(0, i * height / 6)
                    ctx.lineTo(width, i * height / 6)
                    ctx.stroke()
                }
                ctx.strokeStyle = Style.colorForeground
                ctx.beginPath()
                ctx.moveTo(width / 2, 0)
                ctx.lineTo(width / 2, height)
                ctx.moveTo(0, height / 2)
                ctx.lineTo(width, height / 2)
                ctx.stroke()
                ctx.fillStyle = Style.colorPrimary
                ctx.beginPath()
                ctx.arc(dot.x, dot.y, 6, 0, 2 * Math.PI)
                ctx.fill()
            }
        }
        Text {
            anchors.left: parent.horizontalCenter
            anchors.leftMargin: 4
            anchors.top: parent.top
            text: longitudinal.valid ? longitudinal.displayValue + " g" : qsTr("N/A")
            color: Style.colorForeground
        }
        Text {
            anchors.right: parent.right
            anchors.bottom: parent.verticalCenter
            text: lateral.valid ? lateral.displayValue + " g" : qsTr("N/A")
            color: Style.colorForeground
        }
    }
}
