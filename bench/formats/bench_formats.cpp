// Reading the files shared with other tools at the sizes real ones reach: a
// GPX track of 100,000 points.
#include "gpxfileparser.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

QByteArray gpxTrack(int points)
{
    QByteArray text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                      "<gpx version=\"1.1\" creator=\"bench\" xmlns=\"http://www.topografix.com/GPX/1/1\">\n"
                      "<trk><name>Lap</name><trkseg>\n";
    for (int i = 0; i < points; ++i) {
        text += "<trkpt lat=\"" + QByteArray::number(52.0 + i * 1e-6, 'f', 7) + "\" lon=\"" +
                QByteArray::number(-1.0 - i * 1e-6, 'f', 7) +
                "\"><ele>120.5</ele><time>2024-05-01T10:00:00Z</time></trkpt>\n";
    }
    text += "</trkseg></trk>\n</gpx>\n";
    return text;
}

void GpxParse100kTrackPoints(benchmark::State &state)
{
    constexpr int points = 100000;
    QTemporaryDir dir;
    const QString path = dir.filePath("track.gpx");
    QFile file(path);
    const QByteArray bytes = gpxTrack(points);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        state.SkipWithError("cannot write the track");
        return;
    }
    file.close();
    GpxFileParser parser;
    for (auto _ : state) {
        const QVariantList result = parser.parseGpxFile(path);
        if (result.size() != points)
            state.SkipWithError("wrong point count");
        benchmark::DoNotOptimize(result);
    }
    state.SetItemsProcessed(state.iterations() * points);
    state.SetBytesProcessed(state.iterations() * bytes.size());
}
BENCHMARK(GpxParse100kTrackPoints)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    // The readers log a summary per file; keep the figures readable.
    qputenv("QT_LOGGING_RULES", "*.info=false");
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
