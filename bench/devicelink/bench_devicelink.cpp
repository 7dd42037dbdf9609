// Device link benchmarks. The live value stream from a fake device on 127.0.0.1 to the DataStreams
// signal: values per second through gRPC, the parse and the batch building.
#include "benchmarkmain.h"
#include "datastreams.h"
#include "fakedevice.h"

#include <QCoreApplication>
#include <QThread>

#include <benchmark/benchmark.h>

#include <atomic>
#include <thread>

namespace {

constexpr int valuesPerMessage = 100;

api::SignalValues message(quint64 timestamp)
{
    api::SignalValues msg;
    msg.set_timestamp(timestamp);
    for (int i = 0; i < valuesPerMessage; ++i) {
        auto *v = msg.add_livevalue();
        v->set_channelid(0x01000000 + i);
        v->set_value(i * 1.5);
    }
    return msg;
}

void BM_LiveValueStream(benchmark::State &state)
{
    const int messages = int(state.range(0));
    corvak::test::FakeDevice device;
    for (int i = 0; i < messages; ++i)
        device.liveMessages.push_back(message(quint64(i + 1)));
    corvak::test::FakeDeviceServer server(&device);

    std::int64_t values = 0;
    for (auto _ : state) {
        DataStreams streams(QString::fromStdString(server.target()));
        std::atomic<int> received{0};
        QObject::connect(
            &streams, &DataStreams::liveValuesReceived, &streams,
            [&](qulonglong, LiveValueList batch) {
                values += batch.size();
                ++received;
            },
            Qt::DirectConnection);
        std::thread receiver([&] { streams.run(); });
        // The first event is the call starting, then one per message.
        while (received.load() < messages + 1)
            std::this_thread::yield();
        streams.shutdown();
        receiver.join();
    }
    state.SetItemsProcessed(values);
    state.counters["time_per_message"] = benchmark::Counter(
        double(state.iterations()) * messages, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_LiveValueStream)->Arg(20000)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    return corvak::bench::runRegisteredBenchmarks(argc, argv);
}
