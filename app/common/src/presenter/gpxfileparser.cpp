/*
 * Pulls the points out of GPX text in one forward pass over a single stream reader. parseGpxFile
 * turns a path or URL into text, and parseGpx checks the root and hands each child to parsePoint,
 * readRoute or readTrack, which append to one shared list. Each of them must leave the reader at
 * the end tag of the element it was given, or the caller's readNextStartElement loop loses its
 * level. An XML error anywhere discards the points gathered so far.
 */
#include "gpxfileparser.h"
#include "logcategories.h"

#include <QFile>
#include <QLoggingCategory>
#include <QStringDecoder>
#include <QUrl>
#include <QXmlStreamReader>

#include <cmath>

namespace {

// Real tracks hold tens of thousands of points: the line per point is off
// unless asked for ("velmoran.gpx.points.debug=true").
Q_LOGGING_CATEGORY(lcGpxPoints, "velmoran.gpx.points", QtInfoMsg)

// Shared texts: a point's type costs no allocation.
const QString &kindName(int kind)
{
    // In the order of GpxFileParser::Kind, since the kind is used directly as the index.
    static const QString names[] = {QStringLiteral("waypoint"), QStringLiteral("routepoint"),
                                    QStringLiteral("trackpoint")};
    return names[kind];
}

// The counter is the number of points of this kind accepted before, named ones included: an
// unnamed waypoint after two named ones has counter 2 and becomes "Waypoint 3".
QString generatedName(int kind, int counter)
{
    static const QString prefixes[] = {QStringLiteral("Waypoint "), QStringLiteral("Route Point "),
                                       QStringLiteral("Track Point ")};
    return prefixes[kind] + QString::number(counter + 1);
}

} // namespace

GpxFileParser::GpxFileParser(QObject *parent) : QObject(parent) {}

QVariantList GpxFileParser::parseGpxFile(QString filePath)
{
    // Cleared first, so after a call an empty list with an empty error means a file without
    // points, not a failure.
    m_lastError.clear();
    // toLocalFile gives an empty string for anything but a file URL, so a plain path such as
    // "/tracks/a.gpx" falls through to being used as given.
    QString path = QUrl(filePath).toLocalFile();
    if (path.isEmpty())
        path = filePath;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return fail(QStringLiteral("Failed to open file: %1").arg(filePath));
    // UTF-8 whatever the declaration says; the decoder drops a byte order mark.
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8(file.readAll());
    file.close();
    return parseGpx(text);
}

QVariantList GpxFileParser::parseGpx(const QString &text)
{
    QXmlStreamReader reader(text);
    if (!reader.readNextStartElement()) {
        if (reader.hasError())
            return fail(QStringLiteral("XML parsing error: %1").arg(reader.errorString()));
        return fail(QStringLiteral("Root element is not 'gpx'"));
    }
    // name() is the local name without prefix, and the namespace is not compared, so documents of
    // different GPX versions are accepted alike.
    if (reader.name() != u"gpx")
        return fail(QStringLiteral("Root element is not 'gpx'"));

    QVariantList points;
    // One counter for each Kind, kept for the whole document: two tracks with 3 and 2 unnamed
    // points give "Track Point 1" to "Track Point 5".
    int counters[3] = {0, 0, 0};
    // Ends at the closing gpx tag but also at an error, which is why hasError() is asked further
    // down.
    while (reader.readNextStartElement()) {
        const QStringView name = reader.name();
        if (name == u"wpt") {
            if (parsePoint(reader, Waypoint, counters[Waypoint], points))
                ++counters[Waypoint];
        } else if (name == u"rte") {
            readRoute(reader, counters[RoutePoint], points);
        } else if (name == u"trk") {
            readTrack(reader, counters[TrackPoint], points);
        } else {
            // Without the skip the next readNextStartElement would step into this element's
            // children and take them for children of gpx.
            reader.skipCurrentElement();
        }
    }
    // Reading on to the end catches a document cut off after </gpx>'s content.
    while (!reader.atEnd() && !reader.hasError())
        reader.readNext();
    if (reader.hasError())
        return fail(QStringLiteral("XML parsing error: %1").arg(reader.errorString()));
    qCInfo(lcConfiguration) << "GPX Import: Successfully parsed" << points.size() << "points";
    return points;
}

void GpxFileParser::readRoute(QXmlStreamReader &reader, int &counter, QVariantList &points)
{
    while (reader.readNextStartElement()) {
        if (reader.name() == u"rtept") {
            if (parsePoint(reader, RoutePoint, counter, points))
                ++counter;
        } else {
            reader.skipCurrentElement();
        }
    }
}

void GpxFileParser::readTrack(QXmlStreamReader &reader, int &counter, QVariantList &points)
{
    while (reader.readNextStartElement()) {
        if (reader.name() != u"trkseg") {
            reader.skipCurrentElement();
            continue;
        }
        // Points of all segments go into the one list with the counter running on; the result does
        // not show where a segment ended.
        while (reader.readNextStartElement()) {
            if (reader.name() == u"trkpt") {
                if (parsePoint(reader, TrackPoint, counter, points))
                    ++counter;
            } else {
                reader.skipCurrentElement();
            }
        }
    }
}

bool GpxFileParser::parsePoint(QXmlStreamReader &reader, Kind kind, int counter, QVariantList &points)
{
    // These stay false when an attribute is missing, so a missing coordinate and an unreadable one
    // are refused alike.
    bool latOk = false;
    bool lonOk = false;
    GpxPoint point;
    for (const QXmlStreamAttribute &attribute : reader.attributes()) {
        if (!attribute.namespaceUri().isEmpty())
            continue;
        if (attribute.name() == u"lat")
            point.lat = attribute.value().toDouble(&latOk);
        else if (attribute.name() == u"lon")
            point.lon = attribute.value().toDouble(&lonOk);
    }
    // "nan" and "inf" read as numbers, but no map can place them.
    if (!latOk || !lonOk || !std::isfinite(point.lat) || !std::isfinite(point.lon)) {
        // A refused point is still read to its end tag, so that parsing goes on with its next
        // sibling.
        reader.skipCurrentElement();
        return false;
    }
    while (reader.readNextStartElement()) {
        const QStringView name = reader.name();
        if (name == u"name") {
            // Moves to the end tag of name. A child element inside it raises a reader error, which
            // fails the whole document; of several names the last one stays.
            point.name = reader.readElementText();
        } else if (name == u"extensions") {
            while (reader.readNextStartElement()) {
                if (reader.name() == u"description")
                    point.description = reader.readElementText();
                else
                    reader.skipCurrentElement();
            }
        } else {
            reader.skipCurrentElement();
        }
    }
    // An error also ends the loop above, so a half-read point is dropped here and parseGpx reports
    // the error.
    if (reader.hasError())
        return false;
    if (point.name.isEmpty())
        point.name = generatedName(kind, counter);
    point.type = kindName(kind);
    qCDebug(lcGpxPoints) << "GPX Point:" << point.name << "(" << point.lat << "," << point.lon << ")"
                         << "desc:" << point.description;
    points.append(QVariant::fromValue(point));
    return true;
}

// Returns the empty list itself, so a caller can record the error and leave in one statement.
QVariantList GpxFileParser::fail(const QString &error)
{
    m_lastError = error;
    qCWarning(lcConfiguration).noquote() << error;
    return {};
}
