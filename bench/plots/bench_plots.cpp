#include "allocationcounter.h"
#include "benchmarkmain.h"
#include "datalogger.h"
#include "dataloggerpresenter.h"
#include "manualclock.h"
#include "plotrenderer.h"
#include "plotstripnode.h"
#include "xyplotrenderer.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

// The plots' frame builders and the data source that feeds them, over a full
// history: 60000 rows of 8 channels at 100 Hz (10 minutes). No registry: the
// figures are the plots' and the history's own cost.
namespace {

constexpr int channels = 8;
constexpr qint64 rowStepMs = 10;

CorvakId::Raw channel(int c)
{
    return CorvakId::Raw(0x01000000 + c);
}

struct History
{
    ManualClock clock{0, 0};
    std::unique_ptr<DataLogger> logger;
    std::unique_ptr<DataLoggerPresenter> presenter;

    History()
    {
        logger = std::make_unique<DataLogger>(nullptr);
        logger->setClock(&clock);
        presenter = std::make_unique<DataLoggerPresenter>(logger.get(), nullptr);
        for (int row = 0; row < DataLogger::recordingRows; ++row) {
            LiveValueList values;
            for (int c = 0; c < channels; ++c)
                values.append({CorvakId(channel(c)), QVariant(std::sin(row * 0.01 + c) * 100)});
            clock.setNow(row * rowStepMs);
            logger->logValues(qulonglong(row * rowStepMs), values);
            if (row % 1000 == 0)
                QCoreApplication::processEvents();
        }
        QCoreApplication::processEvents();
    }

    // Following again: the window moves to the newest data with the next row.
    void follow()
    {
        presenter->set_paused(false);
        const qint64 t = logger->newestRecordedData() + rowStepMs;
        clock.setNow(t);
        LiveValueList values;
        for (int c = 0; c < channels; ++c)
            values.append({CorvakId(channel(c)), QVariant(0.0)});
        logger->logValues(qulonglong(t), values);
        QCoreApplication::processEvents();
    }

    // Paused on [start, end] (ms of the log).
    void pauseOn(TimestampMs start, TimestampMs end)
    {
        presenter->set_paused(true);
        presenter->setWindow(start, end);
    }
};

History &history()
{
    static History h;
    return h;
}

TimePlotSettings eightChannels()
{
    TimePlotSettings s;
    for (int c = 0; c < channels; ++c) {
        s.plottedIds.append(channel(c));
        s.plottedColors.append(QColor::fromHsv(c * 40, 255, 255));
    }
    s.gridlineColor = Qt::darkGray;
    s.valueMin = -120;
    s.valueMax = 120;
    s.autoscaleIndex = -1;
    return s;
}

// The vertex list of a frame showing the whole history: 480,000 points.
void BM_TimePlotBuildWholeHistory(benchmark::State &state)
{
    History &h = history();
    h.pauseOn(0, TimestampMs(DataLogger::recordingRows) * rowStepMs);
    PlotRenderer renderer;
    renderer.synchronize(eightChannels(), h.presenter.get());
    size_t points = 0;
    for (const auto &slot : renderer.seriesSlots())
        points += slot.series.second.size() / 2;
    for (auto _ : state) {
        const auto &list = renderer.buildVertices();
        benchmark::DoNotOptimize(list.data());
    }
    state.SetItemsProcessed(qint64(state.iterations()) * qint64(points));
    state.counters["points"] = double(points);
}
BENCHMARK(BM_TimePlotBuildWholeHistory)->Unit(benchmark::kMillisecond);

// Pulling a 10 s window of 8 channels from the presenter, following the newest
// data (arg 1) or paused in the middle of the history (arg 0).
void BM_TimePlotSynchronizeTenSeconds(benchmark::State &state)
{
    History &h = history();
    const bool following = state.range(0) != 0;
    if (following)
        h.follow();
    else
        h.pauseOn(300000, 310000);
    PlotRenderer renderer;
    const TimePlotSettings settings = eightChannels();
    size_t points = 0;
    for (auto _ : state) {
        renderer.synchronize(settings, h.presenter.get());
        points = 0;
        for (const auto &slot : renderer.seriesSlots())
            points += slot.series.second.size() / 2;
    }
    state.SetItemsProcessed(qint64(state.iterations()) * qint64(points));
    state.counters["points"] = double(points);
}
BENCHMARK(BM_TimePlotSynchronizeTenSeconds)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

// One frame of an eight-channel time plot while recording at 50 Hz: a row
// arrives (not timed), then the frame pulls its 10 s window from a history of
// 30,000 rows and more and fills the node. Items are the points drawn.
void BM_TimePlotFrameWhileRecording(benchmark::State &state)
{
    constexpr qint64 stepMs = 20;
    ManualClock clock{0, 0};
    DataLogger logger(nullptr);
    logger.setClock(&clock);
    DataLoggerPresenter presenter(&logger, nullptr);
    qint64 row = 0;
    const auto arrive = [&] {
        LiveValueList values;
        for (int c = 0; c < channels; ++c)
            values.append({CorvakId(channel(c)), QVariant(std::sin(double(row) * 0.02 + c) * 100)});
        clock.setNow(row * stepMs);
        logger.logValues(qulonglong(row * stepMs), values);
        ++row;
        QCoreApplication::processEvents();
    };
    while (row < 30000)
        arrive();
    const TimePlotSettings settings = eightChannels();
    PlotRenderer renderer;
    PlotStripNode node(PlotMaterial::Program::TimePlot, 3333);
    long long allocations = 0;
    size_t points = 0;
    for (auto _ : state) {
        state.PauseTiming();
        arrive();
        const long long before = corvak::test::allocationCount();
        state.ResumeTiming();
        renderer.synchronize(settings, &presenter);
        node.setVertices(renderer.buildVertices());
        state.PauseTiming();
        allocations += corvak::test::allocationCount() - before;
        points += renderer.vertices().size();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(qint64(points));
    state.counters["allocs/frame"] = double(allocations) / double(state.iterations());
}
BENCHMARK(BM_TimePlotFrameWhileRecording)->Unit(benchmark::kMicrosecond);

// One data-logger query as the paused presenter makes it: a 10 s window with the
// 1 s margin, in the middle of the history.
void BM_GetSeriesInRangeTenSeconds(benchmark::State &state)
{
    History &h = history();
    PlotSeries out;
    for (auto _ : state) {
        h.logger->getSeriesInRange(CorvakId(channel(0)), 300000, 310000, 1000, out, true);
        benchmark::DoNotOptimize(out.data());
    }
    state.SetItemsProcessed(qint64(state.iterations()) * qint64(out.size() / 2));
}
BENCHMARK(BM_GetSeriesInRangeTenSeconds)->Unit(benchmark::kMicrosecond);

// A whole frame of the XY plot over the paused 10 s window: 7 channels against one.
void BM_XyPlotFrameTenSeconds(benchmark::State &state)
{
    History &h = history();
    h.pauseOn(300000, 310000);
    XyPlotSettings s;
    for (int c = 1; c < channels; ++c)
        s.plottedIds.append(channel(c));
    s.xChannelId = channel(0);
    s.autoScaleX = true;
    s.autoscaleIndex = -1;
    s.valueMin = -120;
    s.valueMax = 120;
    XYPlotRenderer renderer;
    for (auto _ : state) {
        renderer.synchronize(s, h.presenter.get());
        renderer.buildVertices();
        benchmark::DoNotOptimize(renderer.pointVertices().data());
    }
    state.SetItemsProcessed(qint64(state.iterations()) * qint64(renderer.pointVertices().size()));
}
BENCHMARK(BM_XyPlotFrameTenSeconds)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    return corvak::bench::runRegisteredBenchmarks(argc, argv);
}
