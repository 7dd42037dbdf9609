#include "benchmarkmain.h"
#include "channelfilter.h"
#include "channelfixture.h"
#include "channelmanager.h"
#include "livedatafilter.h"
#include "livedatalistmodel.h"
#include "livedatamux.h"
#include "livedatathrottle.h"
#include "liveeventlistmodel.h"
#include "livevaluedispatcher.h"
#include "realtimechanneldata.h"
#include "realtimechannelvaluesmodel.h"
#include "telemetryclient.h"
#include "telemetrydecoder.h"
#include "telemetryframes.h"

#include "telemetry.pb.h"

#include <QGuiApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cmath>

namespace {

// Channel ids as a vehicle has them: base ids with instances and the version bit.
quint32 channelId(int i)
{
    return 0x01000000u | quint32(i % 4000) | (quint32(i / 4000) << 16);
}

TelemetryFrames::Channels channels(int count, quint64 step)
{
    TelemetryFrames::Channels out;
    out.reserve(count);
    for (int i = 0; i < count; ++i)
        out.append({channelId(i), 100.0 * std::sin(0.01 * double(step) + i)});
    return out;
}

// A ring of distinct frames, so that no iteration decodes bytes it has just seen.
QList<QByteArray> frames(int count, bool lz4)
{
    QList<QByteArray> out;
    for (quint64 s = 0; s < 64; ++s) {
        const auto c = channels(count, s);
        out.append(lz4 ? TelemetryFrames::lz4(1000 + 20 * s, c) : TelemetryFrames::plain(1000 + 20 * s, c));
    }
    return out;
}

// The reference: a bare protobuf parse of envelope and content, nothing built from it.
void BM_ProtobufParseBare(benchmark::State &state)
{
    const int n = int(state.range(0));
    const QList<QByteArray> f = frames(n, false);
    api::TelemetryUpdate update;
    api::TelemetryContent content;
    size_t i = 0;
    for (auto _ : state) {
        const QByteArray &m = f[qsizetype(i++ % size_t(f.size()))];
        update.ParseFromArray(m.constData(), int(m.size()));
        content.ParseFromString(update.payload());
        benchmark::DoNotOptimize(content.channels_size());
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * n);
}

void decode(benchmark::State &state, bool lz4)
{
    const int n = int(state.range(0));
    const QList<QByteArray> f = frames(n, lz4);
    TelemetryDecoder decoder;
    size_t i = 0;
    for (auto _ : state) {
        qulonglong t = 0;
        LiveValueList values;
        decoder.decode(f[qsizetype(i++ % size_t(f.size()))], t, values);
        benchmark::DoNotOptimize(values.data());
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * n);
}

void BM_DecodePlain(benchmark::State &state)
{
    decode(state, false);
}
void BM_DecodeLz4(benchmark::State &state)
{
    decode(state, true);
}

void BM_ChannelFilter(benchmark::State &state)
{
    const int n = int(state.range(0));
    std::vector<CorvakId> ids;
    for (int i = 0; i < n; ++i)
        ids.push_back(CorvakId(channelId(i)));
    ChannelFilter filter;
    qulonglong t = 1000;
    double sum = 0;
    for (auto _ : state) {
        t += 20;
        for (int i = 0; i < n; ++i)
            sum += filter.filter(ids[size_t(i)], t, double(i), 0.159155);
    }
    benchmark::DoNotOptimize(sum);
    state.SetItemsProcessed(int64_t(state.iterations()) * n);
}

// batches of n channels each: the same channels in every batch or, shifting,
// half of them new in each batch.
QList<LiveValueList> throttleInput(int n, int batches, bool shifting)
{
    QList<LiveValueList> input;
    for (int b = 0; b < batches; ++b) {
        LiveValueList l;
        for (int i = 0; i < n; ++i)
            l.append({CorvakId(channelId(shifting ? (i + b * n / 2) : i)), QVariant(double(i))});
        input.append(l);
    }
    return input;
}

// One tick over pending batches that all carry the same channels (telemetry's usual case)
// or, with range(2) set, batches of shifting channel sets.
void BM_ThrottleTick(benchmark::State &state)
{
    const int n = int(state.range(0));
    const int batches = int(state.range(1));
    const QList<LiveValueList> input = throttleInput(n, batches, state.range(2) != 0);
    LiveDataThrottle throttle;
    qsizetype emitted = 0;
    QObject::connect(&throttle, &LiveDataThrottle::outputValues,
                     [&](qulonglong, const LiveValueList &v) { emitted += v.size(); });
    for (auto _ : state) {
        for (int b = 0; b < batches; ++b)
            throttle.inputValues(qulonglong(b), input[b]);
        throttle.outputTick();
    }
    benchmark::DoNotOptimize(emitted);
    state.SetItemsProcessed(int64_t(state.iterations()) * n * batches);
}

// The merge as first specified (linear search of the output per pair), for comparison.
void BM_ThrottleLinearReference(benchmark::State &state)
{
    const int n = int(state.range(0));
    const int batches = int(state.range(1));
    const QList<LiveValueList> input = throttleInput(n, batches, state.range(2) != 0);
    qsizetype emitted = 0;
    for (auto _ : state) {
        LiveValueList output = input.last();
        for (qsizetype b = input.size() - 1; b >= 0; --b) {
            for (const auto &pair : input[b]) {
                bool found = false;
                for (const auto &o : output) {
                    if (o.first == pair.first) {
                        found = true;
                        break;
                    }
                }
                if (!found)
                    output.append(pair);
            }
        }
        emitted += output.size();
    }
    benchmark::DoNotOptimize(emitted);
    state.SetItemsProcessed(int64_t(state.iterations()) * n * batches);
}

// A channel database holding the channels of channelId(0 .. count-1) (10 Hz low-pass, km/h, 1 place)
// next to the small fixture's, loaded into a real registry.
std::unique_ptr<ChannelManager> registryWith(int count, QTemporaryDir &dir)
{
    QString sql = corvak::test::smallChannelDatabaseSql();
    sql += QStringLiteral("INSERT INTO channels VALUES ");
    for (int i = 0; i < count; ++i) {
        const quint32 id = channelId(i);
        sql += QStringLiteral("(%1, %2, 'Bench %3', 'B%3', 2, 'Bench', 1, 1, 10, 0, 0, 1, 0, 300, 0, 300, 0, "
                              "'bench_%3', '', 0)%4")
                   .arg(id)
                   .arg(id & 0xFFFF)
                   .arg(i)
                   .arg(i + 1 < count ? QStringLiteral(",") : QStringLiteral(";"));
    }
    const QString path = corvak::test::writeSqlDatabase(dir.filePath("channels.db"), sql);
    return corvak::test::makeLoadedChannelManager(path, dir.filePath("prefs.db"));
}

// The whole chain as the start-up wires it, without the data logger: each
// iteration is one binary message into the telemetry client; every range(1)
// messages the throttle ticks, as its 25 Hz timer would at that message rate.
void BM_Chain(benchmark::State &state)
{
    const int n = int(state.range(0));
    const int tickEvery = int(state.range(1));
    QTemporaryDir dir;
    const auto registry = registryWith(n, dir);
    ChannelManager *cm = registry.get();
    if (!cm->ready()) {
        state.SkipWithError("registry not loaded");
        return;
    }
    LiveValueDispatcher dispatcher;
    LiveDataListModel listModel(cm);
    LiveEventListModel eventModel(cm);
    RealtimeChannelData realtime(cm);
    RealtimeChannelData realtimeRaw(cm);
    TelemetryClient client;
    LiveDataFilter filter(cm);
    LiveDataMux mux;
    LiveDataThrottle throttle;
    RealtimeChannelValuesModel valuesModel(&realtime);
    QObject::connect(&client, &TelemetryClient::liveValuesReceived, &dispatcher,
                     &LiveValueDispatcher::updateLiveValues);
    QObject::connect(&dispatcher, &LiveValueDispatcher::liveDataValuesRecieved, &filter,
                     &LiveDataFilter::inputValues);
    QObject::connect(&dispatcher, &LiveValueDispatcher::liveEventsRecieved, &eventModel,
                     &LiveEventListModel::updateEvents);
    QObject::connect(&filter, &LiveDataFilter::outputValues, &mux, &LiveDataMux::inputValuesPrimary);
    QObject::connect(&filter, &LiveDataFilter::outputValues, &realtimeRaw,
                     &RealtimeChannelData::realtimeChannelValuesUpdate);
    QObject::connect(&mux, &LiveDataMux::outputValues, &throttle, &LiveDataThrottle::inputValues);
    QObject::connect(&throttle, &LiveDataThrottle::outputValues, &listModel,
                     &LiveDataListModel::updateValues);
    QObject::connect(&mux, &LiveDataMux::outputValues, &realtime,
                     &RealtimeChannelData::realtimeChannelValuesUpdate);
    QObject::connect(&realtime, &RealtimeChannelData::realtimeChannelValuesChanged, &valuesModel,
                     &RealtimeChannelValuesModel::updateChannelValues);

    const QList<QByteArray> f = frames(n, state.range(2) != 0);
    client.onBinaryMessageReceived(f[0]); // first sight of every channel: rows, keys
    throttle.outputTick();
    size_t i = 1;
    for (auto _ : state) {
        client.onBinaryMessageReceived(f[qsizetype(i % size_t(f.size()))]);
        if (++i % size_t(tickEvery) == 0)
            throttle.outputTick();
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * n);
    benchmark::DoNotOptimize(listModel.rowCount());
}

} // namespace

BENCHMARK(BM_ProtobufParseBare)->Arg(10)->Arg(100)->Arg(1000);
BENCHMARK(BM_DecodePlain)->Arg(10)->Arg(100)->Arg(1000);
BENCHMARK(BM_DecodeLz4)->Arg(10)->Arg(100)->Arg(1000);
BENCHMARK(BM_ChannelFilter)->Arg(10)->Arg(100)->Arg(1000);
BENCHMARK(BM_ThrottleTick)
    ->ArgsProduct({{10, 100, 1000}, {4, 40}, {0, 1}})
    ->ArgNames({"channels", "batches", "shifting"});

// Ticks as at 1,000,000 values per second (25 ticks a second), plain and LZ4; then the
// realistic load, 200 channels at 50 Hz: two messages per tick.
BENCHMARK(BM_Chain)
    ->ArgNames({"channels", "tickEvery", "lz4"})
    ->Args({10, 4000, 0})
    ->Args({100, 400, 0})
    ->Args({1000, 40, 0})
    ->Args({10, 4000, 1})
    ->Args({100, 400, 1})
    ->Args({1000, 40, 1})
    ->Args({200, 2, 0})
    ->Args({200, 2, 1});
BENCHMARK(BM_ThrottleLinearReference)
    ->ArgsProduct({{10, 100, 1000}, {4, 40}, {0, 1}})
    ->ArgNames({"channels", "batches", "shifting"});

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    return corvak::bench::runRegisteredBenchmarks(argc, argv);
}
