import QtQuick
import Corvak 1.0

// Reads the track map files: a GeoJSON track, asynchronously through a request
// of its file URL, or the points of a GPX file. A file reads whole or not at all.
QtObject {
    id: reader

    property GpxFileParser gpxParser: GpxFileParser {}

    // Calls visit(coordinates, kind) for every coordinate list of a geometry,
    // recursively; kind is "points", "line" or "ring".
    function forEachPath(geometry, visit) {
        if (!geometry)
            return
        const c = geometry.coordinates
        switch (geometry.type) {
        case "Point":
            visit([c], "points")
            break
        case "MultiPoint":
            visit(c, "points")
            break
        case "LineString":
            visit(c, "line")
            break
        case "Polygon":
            for (const ring of c)
                visit(ring, "ring")
            break
        case "MultiLineString":
            for (const line of c)
                visit(line, "line")
            break
        case "MultiPolygon":
            for (const polygon of c)
                for (const ring of polygon)
                    visit(ring, "ring")
            break
        case "GeometryCollection":
            for (const part of geometry.geometries)
                forEachPath(part, visit)
            break
        }
    }

    function featureName(feature) {
        const p = feature.properties || {}
        const name = p.Name !== undefined ? p.Name : p.name
        return name === undefined || name === null ? "" : String(name).trim()
    }

    // The map of a GeoJSON text, read whole; throws on anything it cannot draw.
    function parseGeoJson(text) {
        const doc = JSON.parse(text)
        if (!doc || typeof doc !== "object")
            throw new Error("not a GeoJSON object")
        if (doc.features === undefined)
            doc.features = []
        if (!Array.isArray(doc.features))
            throw new Error("features is not a list")
        const map = {
            doc: doc,
            trackName: doc.name !== undefined ? String(doc.name) : "",
            featureNames: doc.features.map(featureName),
            minLon: 180, maxLon: -180, minLat: 90, maxLat: -90
        }
        for (const feature of doc.features)
            forEachPath(feature.geometry, coordinates => {
                for (const point of coordinates) {
                    const lon = point[0]
                    const lat = point[1]
                    if (!Number.isFinite(lon) || !Number.isFinite(lat))
                        throw new Error("a coordinate is not a pair of numbers")
                    map.minLon = Math.min(map.minLon, lon)
                    map.maxLon = Math.max(map.maxLon, lon)
                    map.minLat = Math.min(map.minLat, lat)
                    map.maxLat = Math.max(map.maxLat, lat)
                }
            })
        return map
    }

    // Calls done(map) with the file's map once it is read, or done(null, why):
    // why says what the text holds wrong, and is empty when the file gave no text.
    function readGeoJson(url, done) {
        const request = new XMLHttpRequest()
        request.onreadystatechange = function () {
            if (request.readyState !== XMLHttpRequest.DONE)
                return
            if (request.status !== 200) {
                done(null, "")
                return
            }
            let map
            try {
                map = parseGeoJson(request.responseText)
            } catch (e) {
                done(null, String(e.message || e))
                return
            }
            done(map)
        }
        request.open("GET", url)
        request.send()
    }

    // The points of a GPX file as plain objects; none, with the reason logged,
    // when it cannot be shown.
    function readGpx(url) {
        // The parser makes the local path from the URL itself (QUrl::toLocalFile);
        // cutting "file://" off here would leave a relative path on Linux.
        const parsed = gpxParser.parseGpxFile(url)
        if (parsed.length === 0) {
            const error = gpxParser.lastError()
            if (error !== "")
                console.warn("Failed to load GPX file:", error)
            else
                console.warn("No points found in GPX file")
            return []
        }
        const points = []
        for (const p of parsed)
            points.push({
                name: p.name,
                lat: p.lat,
                lon: p.lon,
                type: p.type,
                description: p.description
            })
        return points
    }
}
