/*
 * Times how long the real-time store takes to accept a batch of channel values while a QML grid
 * page is bound to it. A temporary channel database becomes a registry, a presenter holds the grid
 * configuration, and the page reaches registry, presenter and store through context properties.
 * The timed loop only pushes batches built beforehand, once with the cells' channels and once with
 * others, so comparing the two runs shows what the bound cells add.
 */
#include "benchmarkmain.h"
#include "channelfixture.h"
#include "channelmanager.h"
#include "channelqmltypes.h"
#include "configurationpresenter.h"
#include "configurationqmltypes.h"
#include "constants.pb.h"
#include "liveqmltypes.h"
#include "messages_velmoran.pb.h"
#include "realtimechanneldata.h"

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cmath>

namespace {

constexpr int channelCount = 200;
constexpr int cellCount = 32;

quint32 channelId(int i)
{
    return 0x01000000u | quint32(1000 + i);
}

std::unique_ptr<ChannelManager> registryWith(int count, QTemporaryDir &dir)
{
    QString sql = corvak::test::smallChannelDatabaseSql();
    // One INSERT carries all rows: a comma follows each row but the last, which gets the
    // semicolon. A count of 0 would leave VALUES without a row, so count must be at least 1.
    sql += QStringLiteral("INSERT INTO channels VALUES ");
    for (int i = 0; i < count; ++i)
        sql += QStringLiteral("(%1, %2, 'Bench %3', 'B%3', 2, 'Bench', 1, 1, 10, 0, 0, 1, 0, 300, 0, 300, 0, "
                              "'bench_%3', '', 0)%4")
                   .arg(channelId(i))
                   .arg(1000 + i)
                   .arg(i)
                   .arg(i + 1 < count ? QStringLiteral(",") : QStringLiteral(";"));
    const QString path = corvak::test::writeSqlDatabase(dir.filePath("channels.db"), sql);
    return corvak::test::makeLoadedChannelManager(path, dir.filePath("prefs.db"));
}

// An 8 x 4 grid whose cells show channels 0, 2, 4, ... 62.
std::shared_ptr<api::VelmoranClientConfig> gridOf32()
{
    auto client = std::make_shared<api::VelmoranClientConfig>();
    api::GridView *grid = client->add_gridgroups()->add_gridviews();
    grid->set_rows(8);
    grid->set_columns(4);
    for (int k = 0; k < cellCount; ++k)
        grid->add_components()->mutable_numericalconfig()->set_channelid(channelId(2 * k));
    return client;
}

QList<std::pair<CorvakId, QVariant>> batch(int first, quint64 step)
{
    QList<std::pair<CorvakId, QVariant>> out;
    out.reserve(channelCount);
    // The step moves the sine's phase, so a channel's value differs from one batch to the next:
    // channel 0 has 0 at step 0 and about 1.0 at step 1.
    for (int i = 0; i < channelCount; ++i)
        out.append({CorvakId(channelId(first + i)), 100.0 * std::sin(0.01 * double(step) + i)});
    return out;
}

// One batch of 200 values into the first real-time store with a page of 32
// cells bound to it. range(0) = 1: the batch carries the 32 cells' channels;
// 0: it carries 200 other channels.
void BM_GridBatch(benchmark::State &state)
{
    QTemporaryDir regDir;
    // Twice channelCount, so that ids 200 to 399, sent when range(0) is 0, are registered too. The
    // directory is declared first and so is removed only after the registry is gone.
    const auto registry = registryWith(2 * channelCount, regDir);
    if (!registry->ready()) {
        state.SkipWithError("registry not loaded");
        return;
    }
    RealtimeChannelData realtime(registry.get());
    ConfigurationPresenter presenter(registry.get(), "api", api::EnumReflectionAnchor_descriptor());
    presenter.setBinaryClientConfiguration(gridOf32());
    // Context properties do not own their objects; registry, store and presenter are declared
    // before the engine and therefore outlive it.
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/modules"));
    engine.rootContext()->setContextProperty(QStringLiteral("channelManager"), registry.get());
    engine.rootContext()->setContextProperty(QStringLiteral("config"), &presenter);
    engine.rootContext()->setContextProperty(QStringLiteral("realtimeChannelData"), &realtime);
    QQmlComponent component(&engine, QUrl::fromLocalFile(QStringLiteral(PAGES_QML_DIR "/DataGrid.qml")));
    std::unique_ptr<QObject> page(component.createWithInitialProperties(
        {{"path", "gridGroups[0].gridViews[0]"}, {"width", 1200}, {"height", 800}}));
    if (!page) {
        state.SkipWithError(qPrintable(component.errorString()));
        return;
    }
    QCoreApplication::processEvents(); // loaders finish
    const int first = state.range(0) ? 0 : channelCount;
    QList<QList<std::pair<CorvakId, QVariant>>> batches;
    for (quint64 s = 0; s < 16; ++s)
        batches.append(batch(first, s));
    // Sent untimed, so work done on a channel's first value stays out of the figure. The loop's
    // pre-increment then starts at batch 1.
    realtime.realtimeChannelValuesUpdate(0, batches.first());
    size_t i = 0;
    for (auto _ : state)
        realtime.realtimeChannelValuesUpdate(0, batches.at(qsizetype(++i % size_t(batches.size()))));
    state.SetItemsProcessed(int64_t(state.iterations()) * channelCount);
}

} // namespace

BENCHMARK(BM_GridBatch)->ArgName("carriesCells")->Arg(1)->Arg(0);

int main(int argc, char **argv)
{
    // Must precede the application object, whose constructor picks the platform plugin.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    registerChannelQmlTypes();
    registerConfigurationQmlTypes();
    registerLiveQmlTypes();
    return corvak::bench::runRegisteredBenchmarks(argc, argv);
}
