// Reading and writing the files shared with other tools at the sizes real ones
// reach: a GPX track of 100,000 points; a CAN database of 2,000 messages and
// 20,000 signals, half of them named after channels of the shipped set,
// imported through the presenter's command and exported again.
#include "benchmarkmain.h"
#include "channelfixture.h"
#include "channelmanager.h"
#include "configroot.h"
#include "configurationpresenter.h"
#include "constants.pb.h"
#include "dbcexport.h"
#include "gpxfileparser.h"
#include "messages.pb.h"

#include <QCoreApplication>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QUrl>

#include <benchmark/benchmark.h>

namespace {

// Each point moves by a millionth of a degree and is printed with seven decimals, so no two are
// equal: latitude runs from 52.0000000 to 52.0999990 for 100,000 points.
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
    // Closing flushes QFile's buffer, so the parser, which opens the track by its path, sees all
    // of it.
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

constexpr int dbcMessages = 2000;
constexpr int dbcSignalsPerMessage = 10;

// Returns an empty list when the database does not open; largeDbc then falls back to generated
// names for every signal.
QStringList shippedVariableNames(const QString &database)
{
    // The inner block destroys the query and the connection handle before removeDatabase, which
    // requires that nothing still uses the connection.
    QStringList names;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "bench-names");
        db.setDatabaseName(database);
        if (db.open()) {
            QSqlQuery query("SELECT variable_name FROM base WHERE variable_name <> ''", db);
            while (query.next())
                names.append(query.value(0).toString());
        }
    }
    QSqlDatabase::removeDatabase("bench-names");
    return names;
}

QByteArray largeDbc(const QStringList &channelNames)
{
    QByteArray text = "VERSION \"\"\n\nNS_ :\nBS_:\n\nBU_: ECU Vector__XXX\n\n";
    for (int m = 0; m < dbcMessages; ++m) {
        text += "BO_ " + QByteArray::number(0x100 + m) + " Message" + QByteArray::number(m) + ": 8 ECU\n";
        for (int s = 0; s < dbcSignalsPerMessage; ++s) {
            // Numbers signals across the whole file, 0 to 19,999: message 3, signal 4 is 34. Even
            // numbers take channel name n / 2, here 17, starting over when the list runs out; odd
            // ones become "Signal35" and the like.
            const int n = m * dbcSignalsPerMessage + s;
            const QByteArray name = n % 2 == 0 && !channelNames.isEmpty()
                                        ? channelNames.at((n / 2) % channelNames.size()).toUtf8()
                                        : "Signal" + QByteArray::number(n);
            // Start bits go 5, 11, 17 up to 59, and the byte order alternates: even signals are
            // little-endian (@1), odd ones big-endian (@0), so both kinds of bit layout are
            // exercised.
            text += " SG_ " + name + " : " + QByteArray::number(s * 6 + 5) + "|6@" + (s % 2 ? "0" : "1") +
                    "+ (0.1,-40) [0|6.3] \"unit\" Vector__XXX\n";
        }
        text += "\n";
    }
    text += "CM_ \"A large bus.\";\n";
    return text;
}

// The directory is declared first and so destroyed last, after the registry whose preferences path
// lies in it. Benchmarks declare the fixture before their presenter, which holds a plain pointer
// to the registry.
struct DbcFixture
{
    QTemporaryDir dir;
    std::unique_ptr<ChannelManager> registry;
    QString dbcFile;

    DbcFixture()
    {
        const QString db = corvak::test::generatedChannelDatabase();
        registry = corvak::test::makeLoadedChannelManager(db, dir.filePath("prefs.db"));
        dbcFile = dir.filePath("bus.dbc");
        QFile file(dbcFile);
        // The names come from the same database the registry was loaded from, so half the signals
        // carry names the registry's channels come from.
        const QByteArray text = largeDbc(shippedVariableNames(db));
        if (file.open(QIODevice::WriteOnly))
            file.write(text);
    }
};

void DbcImport2000Messages(benchmark::State &state)
{
    DbcFixture fixture;
    ConfigurationPresenter presenter(fixture.registry.get(), "api", api::EnumReflectionAnchor_descriptor());
    const QString url = QUrl::fromLocalFile(fixture.dbcFile).toString();
    for (auto _ : state) {
        state.PauseTiming();
        // Every pass starts from an empty bus, replaced outside the timing, so the check below can
        // expect exactly one group with 2,000 messages.
        presenter.setBinaryDeviceConfiguration(std::make_shared<api::CanBus>());
        state.ResumeTiming();
        presenter.modify(ConfigurationCommand::DBCImport, "receiveGroups", url,
                         ConfigurationPresenter::Device);
        state.PauseTiming();
        // Fetched anew in each pass because the configuration was replaced; the cast relies on the
        // device root holding the CanBus set above.
        const auto *bus = static_cast<const api::CanBus *>(presenter.deviceRoot()->message());
        if (bus->receivegroups_size() != 1 || bus->receivegroups(0).configs_size() != dbcMessages)
            state.SkipWithError("import failed");
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * dbcMessages * dbcSignalsPerMessage);
}
BENCHMARK(DbcImport2000Messages)->Unit(benchmark::kMillisecond);

// Imports once, untimed, then exports that same group in every pass. The bus pointer is used
// throughout the loop, so nothing may replace or edit the device configuration meanwhile.
void DbcExport2000Messages(benchmark::State &state)
{
    DbcFixture fixture;
    ConfigurationPresenter presenter(fixture.registry.get(), "api", api::EnumReflectionAnchor_descriptor());
    presenter.setBinaryDeviceConfiguration(std::make_shared<api::CanBus>());
    presenter.modify(ConfigurationCommand::DBCImport, "receiveGroups", fixture.dbcFile,
                     ConfigurationPresenter::Device);
    const auto *bus = static_cast<const api::CanBus *>(presenter.deviceRoot()->message());
    if (bus->receivegroups_size() != 1) {
        state.SkipWithError("import failed");
        return;
    }
    const QString out = QUrl::fromLocalFile(fixture.dir.filePath("out.dbc")).toString();
    for (auto _ : state) {
        if (!exportDbcRx(bus->receivegroups(0), out, fixture.registry.get()))
            state.SkipWithError("export failed");
    }
    state.SetItemsProcessed(state.iterations() * dbcMessages * dbcSignalsPerMessage);
    // Every pass writes the same group to the same path, so the size of the last file stands for
    // each of them.
    state.SetBytesProcessed(state.iterations() * QFile(fixture.dir.filePath("out.dbc")).size());
}
BENCHMARK(DbcExport2000Messages)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    // The readers log a summary per file; keep the figures readable.
    qputenv("QT_LOGGING_RULES", "*.info=false");
    // Qt's SQL classes need an application object, so it exists before any fixture opens a
    // database.
    QCoreApplication app(argc, argv);
    return corvak::bench::runRegisteredBenchmarks(argc, argv);
}
