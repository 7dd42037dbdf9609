/*
 * Feeds GPX text to a GpxFileParser and compares the points, the lastError text and the logged
 * warnings with expected values. Most tests write a byte array to a temporary folder through
 * write() and parse that path, while skippedPointIsNotCounted hands its bytes straight to
 * parseGpx. The two sample documents serve several tests, so editing one also affects the expected
 * table, the cut-off row and the text removed for the comparison with gpxpy.
 */
#include "gpxfileparser.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

namespace {

// GPX 1.1 as devices write it: byte order mark, CRLF, default namespace,
// metadata, namespaced extensions, negative longitudes.
const QByteArray gpx11 =
    "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
    "<gpx version=\"1.1\" creator=\"logger\" xmlns=\"http://www.topografix.com/GPX/1/1\"\r\n"
    "     xmlns:x=\"http://example.com/x/1\">\r\n"
    "  <metadata><name>Lap</name><time>2024-05-01T10:00:00Z</time>\r\n"
    "    <extensions><description>not a point</description></extensions></metadata>\r\n"
    "  <wpt lat=\"52.0712\" lon=\"-1.0146\"><ele>150</ele><name>Start</name>\r\n"
    "    <extensions><x:flag>1</x:flag><x:description>0</x:description></extensions></wpt>\r\n"
    "  <wpt lat=\"52.0720\" lon=\"-1.0201\"><desc>only desc</desc></wpt>\r\n"
    "  <wpt lat=\"bad\" lon=\"-1.0\"><name>Broken</name></wpt>\r\n"
    "  <wpt lat=\"52.0730\" lon=\"-1.0250\"><name></name></wpt>\r\n"
    "  <rte><name>Route</name><rtept lat=\"1.5\" lon=\"-2.5\"/>\r\n"
    "    <rtept lat=\"1.6\" lon=\"-2.6\"><name>  </name></rtept><rtept lat=\"1.7\" lon=\"-2.7\"/></rte>\r\n"
    "  <trk><name>T</name><trkseg><trkpt lat=\"10\" lon=\"-20\"><time>x</time></trkpt>\r\n"
    "    <trkpt lat=\"10.1\" lon=\"-20.1\"/></trkseg>\r\n"
    "    <trkseg><trkpt lat=\"10.2\" lon=\"-20.2\"/><trkpt lat=\"10.3\" lon=\"-20.3\"/></trkseg></trk>\r\n"
    "  <extensions><x:anything/></extensions>\r\n"
    "</gpx>\r\n";

// The waypoint name holds the UTF-8 bytes C3 BC although the header declares ISO-8859-1;
// readsGpx10AsUtf8 depends on this mismatch. There is no byte order mark, and lines end in LF
// alone.
const QByteArray gpx10 =
    "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n"
    "<gpx version=\"1.0\" creator=\"old\" xmlns=\"http://www.topografix.com/GPX/1/0\">\n"
    "<time>2004-01-01T00:00:00Z</time>\n"
    "<wpt lat=\"-33.9\" lon=\"151.2\"><name>Kurve \xC3\xBC</name><sym>Flag</sym></wpt>\n"
    "<trk><trkseg><trkpt lat=\"-33.91\" lon=\"151.21\"><ele>3</ele><speed>4</speed></trkpt>"
    "</trkseg></trk>\n"
    "</gpx>\n";

struct Expected
{
    const char *name;
    double lat;
    double lon;
    const char *type;
    // Comes from a description element inside the point's extensions; a plain desc is not taken,
    // so the second waypoint expects an empty text.
    const char *description;
};

// Generated numbers count each accepted point of a kind, named or not: Start is the first
// waypoint, so the next one becomes Waypoint 2. The point with lat "bad" takes no number, which
// leaves 3 for the one with an empty name. A name of two spaces is kept. Track numbering runs on
// across segments, so the second trkseg starts at 3.
const QList<Expected> gpx11Points = {
    {"Start", 52.0712, -1.0146, "waypoint", "0"},
    {"Waypoint 2", 52.0720, -1.0201, "waypoint", ""},
    {"Waypoint 3", 52.0730, -1.0250, "waypoint", ""},
    {"Route Point 1", 1.5, -2.5, "routepoint", ""},
    {"  ", 1.6, -2.6, "routepoint", ""},
    {"Route Point 3", 1.7, -2.7, "routepoint", ""},
    {"Track Point 1", 10, -20, "trackpoint", ""},
    {"Track Point 2", 10.1, -20.1, "trackpoint", ""},
    {"Track Point 3", 10.2, -20.2, "trackpoint", ""},
    {"Track Point 4", 10.3, -20.3, "trackpoint", ""},
};

// Returns the full path, or an empty string when the file cannot be opened or fully written. The
// QFile closes on return, which flushes the bytes before a parser or another process opens the
// path.
QString write(const QTemporaryDir &dir, const QString &name, const QByteArray &bytes)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return {};
    return path;
}

// The index must be in range, and a variant of another type would give a default-constructed
// GpxPoint. Callers compare the list size first, because a failed QCOMPARE leaves the test
// function.
GpxPoint pointAt(const QVariantList &points, int i)
{
    return points.at(i).value<GpxPoint>();
}

} // namespace

class TestGpxFileParser : public QObject
{
    Q_OBJECT
private slots:
    void readsRealGpx11InDocumentOrder()
    {
        QTemporaryDir dir;
        const QString path = write(dir, "lap.gpx", gpx11);
        GpxFileParser parser;
        const QVariantList points = parser.parseGpxFile(path);
        QCOMPARE(parser.lastError(), QString());
        QCOMPARE(points.size(), gpx11Points.size());
        for (int i = 0; i < points.size(); ++i) {
            const GpxPoint p = pointAt(points, i);
            const Expected &e = gpx11Points.at(i);
            QCOMPARE(p.name, QString::fromUtf8(e.name));
            QCOMPARE(p.lat, e.lat);
            QCOMPARE(p.lon, e.lon);
            QCOMPARE(p.type, QString::fromLatin1(e.type));
            QCOMPARE(p.description, QString::fromLatin1(e.description));
        }
        // A file URL reads the same file.
        QCOMPARE(parser.parseGpxFile(QUrl::fromLocalFile(path).toString()), points);
    }

    // Read as Latin-1, the bytes C3 BC would become two characters; as UTF-8 they are one letter.
    // The track point is number 1 despite the waypoint before it, since each kind has its own
    // count.
    void readsGpx10AsUtf8()
    {
        QTemporaryDir dir;
        GpxFileParser parser;
        const QVariantList points = parser.parseGpxFile(write(dir, "old.gpx", gpx10));
        QCOMPARE(points.size(), 2);
        QCOMPARE(pointAt(points, 0).name, QString::fromUtf8("Kurve \xC3\xBC"));
        QCOMPARE(pointAt(points, 0).lon, 151.2);
        QCOMPARE(pointAt(points, 1).name, "Track Point 1");
        QCOMPARE(pointAt(points, 1).lat, -33.91);
    }

    void agreesWithGpxpy()
    {
        QTemporaryDir dir;
        // gpxpy refuses the whole file over a bad coordinate, so the oracle reads it without one,
        QByteArray valid = gpx11;
        valid.replace("  <wpt lat=\"bad\" lon=\"-1.0\"><name>Broken</name></wpt>\r\n", "");
        // Guards the replace above: if the sample line were edited and no longer matched, nothing
        // would be removed and the sizes would be equal.
        QVERIFY(valid.size() < gpx11.size());
        // and honours the declared encoding, which the parser ignores for UTF-8.
        QByteArray declaredUtf8 = gpx10;
        declaredUtf8.replace("ISO-8859-1", "UTF-8");
        for (const QByteArray &bytes : {valid, declaredUtf8}) {
            const QString path = write(dir, "oracle.gpx", bytes);
            QProcess oracle;
            // GPX_ORACLE is a build-time string, passed to Python as the script with the sample's
            // path as its argument. The output is read as one JSON array per point: type, lat,
            // lon, name.
            oracle.start("/usr/bin/python3", {QStringLiteral(GPX_ORACLE), path});
            QVERIFY(oracle.waitForFinished(20000));
            QVERIFY2(oracle.exitCode() == 0, oracle.readAllStandardError().constData());
            const QList<QByteArray> lines = oracle.readAllStandardOutput().trimmed().split('\n');

            GpxFileParser parser;
            const QVariantList points = parser.parseGpxFile(path);
            QCOMPARE(points.size(), lines.size());
            for (int i = 0; i < lines.size(); ++i) {
                const QJsonArray o = QJsonDocument::fromJson(lines.at(i)).array();
                const GpxPoint p = pointAt(points, i);
                QCOMPARE(p.type, o.at(0).toString());
                QCOMPARE(p.lat, o.at(1).toDouble());
                QCOMPARE(p.lon, o.at(2).toDouble());
                // For an unnamed point the parser makes up a name such as Track Point 1, which the
                // oracle does not know, so names are compared only where it reports one.
                if (!o.at(3).toString().isEmpty())
                    QCOMPARE(p.name, o.at(3).toString());
            }
        }
    }

    void failuresGiveNothing_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("error");
        QTest::newRow("not gpx") << QByteArray("<kml><wpt lat=\"1\" lon=\"2\"/></kml>")
                                 << "Root element is not 'gpx'";
        // Keeps 20 bytes from the trk tag on, ending just after the opening bracket of the first
        // trkseg tag. Waypoints and route points are complete by then, so this row shows that an
        // error discards points already read.
        QTest::newRow("cut off") << gpx11.left(gpx11.indexOf("<trk>") + 20) << "XML parsing error: ";
        QTest::newRow("empty") << QByteArray() << "XML parsing error: ";
        QTest::newRow("element in name")
            << QByteArray("<gpx><wpt lat=\"1\" lon=\"2\"><name>a<b/></name></wpt></gpx>")
            << "XML parsing error: ";
    }

    void failuresGiveNothing()
    {
        QFETCH(QByteArray, text);
        QFETCH(QString, error);
        QTemporaryDir dir;
        GpxFileParser parser;
        // Must come before the parse: it swallows the expected warning, and the test fails if no
        // such warning arrives. Only the start is matched, since the "XML parsing error: " rows
        // leave the detail after the prefix open.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^" + QRegularExpression::escape(error)));
        QVERIFY(parser.parseGpxFile(write(dir, "bad.gpx", text)).isEmpty());
        QVERIFY(parser.lastError().startsWith(error));
        // A later good call clears the error.
        QCOMPARE(parser.parseGpxFile(write(dir, "good.gpx", gpx10)).size(), 2);
        QCOMPARE(parser.lastError(), QString());
    }

    void missingFileNamesTheArgument()
    {
        GpxFileParser parser;
        const QString url = "file:///nonexistent/track.gpx";
        QTest::ignoreMessage(QtWarningMsg, "Failed to open file: file:///nonexistent/track.gpx");
        QVERIFY(parser.parseGpxFile(url).isEmpty());
        QCOMPARE(parser.lastError(), "Failed to open file: " + url);
    }

    // A point without a finite lat and lon is skipped and not counted: the
    // track page could not place it, and it would spoil the map's bounds.
    void skippedPointIsNotCounted_data()
    {
        QTest::addColumn<QByteArray>("attributes");
        QTest::newRow("no lon") << QByteArray("lat=\"1\"");
        QTest::newRow("lat nan") << QByteArray("lat=\"nan\" lon=\"2\"");
        QTest::newRow("lon inf") << QByteArray("lat=\"1\" lon=\"inf\"");
        QTest::newRow("lat -inf") << QByteArray("lat=\"-inf\" lon=\"2\"");
        QTest::newRow("lon overflows") << QByteArray("lat=\"1\" lon=\"1e400\"");
    }
    void skippedPointIsNotCounted()
    {
        QFETCH(QByteArray, attributes);
        GpxFileParser parser;
        const QVariantList points = parser.parseGpx(
            "<gpx><wpt " + attributes +
            "><name>bad</name></wpt><wpt lat=\"1\" lon=\"2\"/>"
            "<wpt lat=\"3\" lon=\"4\"><extensions><description>120</description></extensions></wpt></gpx>");
        QCOMPARE(points.size(), 2);
        // The skipped point comes first in the document, so counting it would turn these two names
        // into Waypoint 2 and Waypoint 3.
        QCOMPARE(pointAt(points, 0).name, "Waypoint 1");
        QCOMPARE(pointAt(points, 1).name, "Waypoint 2");
        QCOMPARE(pointAt(points, 1).description, "120");
    }
};

QTEST_GUILESS_MAIN(TestGpxFileParser)
#include "tst_gpxfileparser.moc"
