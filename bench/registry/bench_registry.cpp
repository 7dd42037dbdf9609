/*
 * Times ChannelManager lookups, database reloads, preference changes and channel filtering against
 * the generated channel database. Replacement malloc, calloc and realloc functions count calls,
 * and lookupBenchmark turns the difference across its timed loop into an allocations-per-lookup
 * figure. Each benchmark builds its own registry through loadedRegistry, which needs the temporary
 * folder that main publishes in g_dir. The folder and the environment variables must therefore be
 * set before main hands over to the registered benchmarks.
 */
#include "benchmarkmain.h"
#include "channellistmodel.h"
#include "channelmanager.h"
#include "channelroles.h"
#include "listmodelconcatenator.h"
#include "siftmodelfilter.h"

#include <QCoreApplication>
#include <QFile>
#include <QLoggingCategory>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstddef>

// Every heap allocation of the process is counted (Qt's containers call malloc
// directly, operator new ends there too), so that the lookups can show none.
namespace {
// Constant-initialised, so allocations made by static initialisers before main can already add to
// it.
std::atomic<long long> g_allocations{0};
}
extern "C" {
// glibc's own entry points; calling malloc from inside its replacement would recurse without end.
void *__libc_malloc(size_t size);
void *__libc_calloc(size_t count, size_t size);
void *__libc_realloc(void *p, size_t size);
void *malloc(size_t size)
{
    // Relaxed order is enough: the counter needs an exact total but publishes no other data
    // between threads.
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    return __libc_malloc(size);
}
void *calloc(size_t count, size_t size)
{
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    return __libc_calloc(count, size);
}
void *realloc(void *p, size_t size)
{
    // A realloc counts as one allocation even when the block could grow in place.
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    return __libc_realloc(p, size);
}
}

namespace {

QTemporaryDir *g_dir = nullptr;

std::unique_ptr<ChannelManager> loadedRegistry()
{
    auto m = std::make_unique<ChannelManager>(QString(), QStringLiteral("en"));
    m->setChannelsDatabaseFilePath(QStringLiteral(CORVAK_GENERATED_CHANNELS_DB));
    // Every registry of the run uses this same preferences file, which disappears with the
    // temporary folder.
    m->setPreferencesDatabaseFilePath(g_dir->filePath("channels-prefs.db"));
    m->loadFixedChannelsFromDatabaseFile();
    if (!m->ready())
        qFatal("the generated channel database did not load");
    return m;
}

// Every channel id of the database, so that lookups are not served by one hot cache line.
QList<CorvakId> allIds(ChannelManager &m)
{
    QList<CorvakId> ids;
    QAbstractItemModel *model = m.fixedChannelsAndEvents();
    // Row 0 is left out, so a model of 501 rows yields 500 ids.
    for (int row = 1; row < model->rowCount(); ++row)
        ids.append(CorvakId(model->index(row, 0).data(ChannelIdRole).toUInt()));
    return ids;
}

// Cycles through the ids in model order, wrapping at the end; the modulo needs at least one id.
template <typename Lookup> void lookupBenchmark(benchmark::State &state, Lookup lookup)
{
    auto m = loadedRegistry();
    // 144 is 0x90, the low part of id 0x01000090, which the Converted benchmarks look up.
    m->overrideChannelUnits(144, QStringLiteral("mph")); // some values convert
    m->overrideChannelUnits(105, QStringLiteral("°F"));
    const QList<CorvakId> ids = allIds(*m);
    size_t i = 0;
    // Read after the registry, overrides and id list exist, so their allocations stay out of the
    // result: 3000 further allocations over 1000 iterations report 3.
    const long long before = g_allocations;
    for (auto _ : state)
        lookup(*m, ids[qsizetype(i++ % size_t(ids.size()))]);
    state.counters["allocs/lookup"] =
        benchmark::Counter(double(g_allocations - before) / double(state.iterations()));
}

void BM_LowpassTimeConstant(benchmark::State &state)
{
    lookupBenchmark(
        state, [](ChannelManager &m, CorvakId id) { benchmark::DoNotOptimize(m.lowpassTimeConstant(id)); });
}
BENCHMARK(BM_LowpassTimeConstant);

void BM_NeverStale(benchmark::State &state)
{
    lookupBenchmark(state,
                    [](ChannelManager &m, CorvakId id) { benchmark::DoNotOptimize(m.neverStale(id)); });
}
BENCHMARK(BM_NeverStale);

void BM_UnitConversionFactor(benchmark::State &state)
{
    lookupBenchmark(
        state, [](ChannelManager &m, CorvakId id) { benchmark::DoNotOptimize(m.unitConversionFactor(id)); });
}
BENCHMARK(BM_UnitConversionFactor);

void BM_UnitConversionFactorConverted(benchmark::State &state)
{
    // Ignores the cycling id and stays on the channel overridden to mph, so every iteration
    // measures the same converted channel.
    lookupBenchmark(state, [](ChannelManager &m, CorvakId) {
        benchmark::DoNotOptimize(m.unitConversionFactor(CorvakId(0x01000090)));
    });
}
BENCHMARK(BM_UnitConversionFactorConverted);

void BM_ChannelInfo(benchmark::State &state)
{
    lookupBenchmark(state,
                    [](ChannelManager &m, CorvakId id) { benchmark::DoNotOptimize(m.channelInfo(id)); });
}
BENCHMARK(BM_ChannelInfo);

// The display text is the one allocation a lookup may make.
void BM_DisplayValue(benchmark::State &state)
{
    // Built once and captured by reference, so constructing the variant adds nothing to the time
    // or the allocation count.
    const QVariant value(1234.5678);
    lookupBenchmark(state, [&value](ChannelManager &m, CorvakId id) {
        benchmark::DoNotOptimize(m.displayValue(id.raw(), value));
    });
}
BENCHMARK(BM_DisplayValue);

void BM_DisplayValueConverted(benchmark::State &state)
{
    const QVariant value(88.25);
    lookupBenchmark(state, [&value](ChannelManager &m, CorvakId) {
        benchmark::DoNotOptimize(m.displayValue(0x01000090, value));
    });
}
BENCHMARK(BM_DisplayValueConverted);

void BM_DisplayValueEnum(benchmark::State &state)
{
    const QVariant value(2);
    lookupBenchmark(state, [&value](ChannelManager &m, CorvakId) {
        benchmark::DoNotOptimize(m.displayValue(16777355 /* Engine State */, value));
    });
}
BENCHMARK(BM_DisplayValueEnum);

void BM_LoadGeneratedDatabase(benchmark::State &state)
{
    auto m = loadedRegistry();
    // The first load happened in loadedRegistry, so this times reloading a registry that is
    // already filled.
    for (auto _ : state)
        m->loadFixedChannelsFromDatabaseFile();
    state.counters["channels"] = double(m->fixedChannelsAndEvents()->rowCount());
}
BENCHMARK(BM_LoadGeneratedDatabase)->Unit(benchmark::kMillisecond);

// One preference change: the stored statement and the refresh of every record.
void BM_PreferenceRefresh(benchmark::State &state)
{
    auto m = loadedRegistry();
    double hz = 1;
    // The value grows with each pass (2, 3, 4 and so on), so no call repeats the value before it.
    for (auto _ : state)
        m->overrideLowpassFilterHz(100, hz += 1);
}
BENCHMARK(BM_PreferenceRefresh)->Unit(benchmark::kMicrosecond);

// One keystroke over every channel: the immediate reorder, then the delayed re-filter.
void BM_FilterKeystroke(benchmark::State &state)
{
    auto m = loadedRegistry();
    // Declared after the registry, so it is destroyed first, while its source model still exists.
    SiftModelFilter filter;
    filter.setSourceModel(m->allChannels());
    filter.set_filterTextRoleName(QStringLiteral("name"));
    const QString patterns[] = {QStringLiteral("eng"), QStringLiteral("engi"), QStringLiteral("t"),
                                QStringLiteral("tyre te")};
    size_t i = 0;
    for (auto _ : state) {
        // Four patterns in rotation make each pass differ from the last, both narrowing ("eng" to
        // "engi") and starting afresh ("engi" to "t").
        filter.set_pattern(patterns[i++ % 4]);
        filter.invalidate(); // what the delay timer runs
        benchmark::DoNotOptimize(filter.rowCount());
    }
    // Counts the source rows each pass filters, not the rows that match.
    state.counters["rows"] = double(m->allChannels()->rowCount());
}
BENCHMARK(BM_FilterKeystroke)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    // Keep the benchmark away from the real user's data folder.
    QTemporaryDir dir;
    g_dir = &dir;
    // Set before the application object and any registry exist, so paths derived from these
    // variables point into the temporary folder.
    qputenv("XDG_DATA_HOME", dir.filePath("data").toLocal8Bit());
    qputenv("HOME", dir.path().toLocal8Bit());
    QCoreApplication app(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("*.info=false"));
    return corvak::bench::runRegisteredBenchmarks(argc, argv);
}
