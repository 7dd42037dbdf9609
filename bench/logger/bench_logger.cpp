/*
 * Times the logger's history in four ways: appending to a full history, reading series over its
 * whole range, looking up one moment, and saving or loading a file. Each benchmark first fills a
 * logger with recordingRows rows 10 ms apart, outside the timed loop. Events are processed during
 * and after filling, so those already posted are delivered before timing starts.
 */
#include "benchmarkmain.h"
#include "datalogger.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

// The logger runs without a registry here: no filtering and no unit conversion, so
// the figures are the history's own cost.
namespace {

LiveValueList batchOf(int channels, int row)
{
    LiveValueList values;
    values.reserve(channels);
    for (int c = 0; c < channels; ++c)
        values.append({CorvakId(CorvakId::Raw(0x01000000 + c)), QVariant(std::sin(row * 0.01 + c) * 100)});
    return values;
}

// Row r is stamped r * 10 ms, so the last one lies at (rows - 1) * 10. Needs a QCoreApplication
// for the event processing.
std::unique_ptr<DataLogger> filledLogger(int channels, int rows)
{
    auto logger = std::make_unique<DataLogger>(nullptr);
    for (int row = 0; row < rows; ++row) {
        logger->logValues(qulonglong(row) * 10, batchOf(channels, row));
        if (row % 1000 == 0)
            QCoreApplication::processEvents();
    }
    QCoreApplication::processEvents();
    return logger;
}

void BM_LogValuesFullRing(benchmark::State &state)
{
    const int channels = int(state.range(0));
    auto logger = filledLogger(channels, DataLogger::recordingRows);
    const LiveValueList values = batchOf(channels, 7);
    qulonglong t = qulonglong(DataLogger::recordingRows) * 10;
    int n = 0;
    for (auto _ : state) {
        // Time increases before each call, so stamps keep rising past the filled rows. The same
        // values are logged each time, which keeps building them out of the figure; the event
        // processing every 1000 rows is included.
        logger->logValues(t += 10, values);
        if (++n % 1000 == 0)
            QCoreApplication::processEvents();
    }
    QCoreApplication::processEvents();
}
BENCHMARK(BM_LogValuesFullRing)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

void BM_GetSeriesInRange8Channels(benchmark::State &state)
{
    auto logger = filledLogger(8, DataLogger::recordingRows);
    const TimestampMs end = logger->newestRecordedData();
    PlotSeries out;
    for (auto _ : state) {
        for (int c = 0; c < 8; ++c) {
            logger->getSeriesInRange(CorvakId(CorvakId::Raw(0x01000000 + c)), 0, end, 1000, out, true);
            benchmark::DoNotOptimize(out.data());
        }
    }
}
BENCHMARK(BM_GetSeriesInRange8Channels)->Unit(benchmark::kMillisecond);

void BM_ValuesAtTime100Channels(benchmark::State &state)
{
    auto logger = filledLogger(100, DataLogger::recordingRows);
    int received = 0;
    QObject::connect(logger.get(), &DataLogger::historicValuesChanged, [&] { ++received; });
    TimestampMs t = 0;
    for (auto _ : state) {
        logger->valuesAtTime(t);
        // The large stride scatters the lookups over the history instead of walking it row by row.
        // With 60000 rows the span is 600000 ms, and t runs 0, 123457, 246914, 370371, 493828,
        // then wraps to 17285.
        t = (t + 123457) % (DataLogger::recordingRows * 10);
    }
    benchmark::DoNotOptimize(received);
}
BENCHMARK(BM_ValuesAtTime100Channels)->Unit(benchmark::kMicrosecond);

void BM_SaveLoad60000x100(benchmark::State &state)
{
    const bool load = state.range(0) == 1;
    auto logger = filledLogger(100, DataLogger::recordingRows);
    QTemporaryDir dir;
    const QString file = dir.filePath("bench.dlf");
    // Written before the loop so that the load case has a file to read.
    logger->saveToFile(file);
    DataLogger target(nullptr);
    for (auto _ : state) {
        if (load)
            target.loadFromFile(file);
        else
            logger->saveToFile(file);
    }
    // Bare sample size without timestamps: 60000 rows of 100 four-byte floats make 24 MB. A
    // file_to_raw below 1 means the file is smaller than that.
    const double raw = double(DataLogger::recordingRows) * 100 * sizeof(float);
    state.counters["file_MB"] = double(QFileInfo(file).size()) / 1e6;
    state.counters["raw_float_MB"] = raw / 1e6;
    state.counters["file_to_raw"] = double(QFileInfo(file).size()) / raw;
}
BENCHMARK(BM_SaveLoad60000x100)
    ->ArgName("load")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    return corvak::bench::runRegisteredBenchmarks(argc, argv);
}
