/*
 * Times XY plotting over logged data at two depths, and axis tick computation by itself.
 * LoggedPlot fills a logger and configures the series; one benchmark takes its data through the
 * presenter as far as painter paths, the other lets the renderer synchronize with a view and paint
 * into a framebuffer. The painted case needs a current OpenGL context and is skipped without one.
 */
#include "benchmarkmain.h"
#include "datalogger.h"
#include "dataloggerpresenter.h"
#include "plotconfig.h"
#include "plotseriesconfig.h"
#include "plotxyview.h"
#include "ticklayout.h"
#include "xyrenderer.h"

#include <QGuiApplication>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>
#include <QOpenGLFunctions>

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

// One XY plot frame of 8 series x 10,000 points from the data logger: the CPU side
// (series fetch, mapping, path building) alone, and the whole frame painted into a
// framebuffer by whatever OpenGL the machine has (Mesa's software rasteriser here).
namespace {

constexpr int points = 10000;
constexpr int ySeries = 8;
constexpr CorvakId::Raw xId = 0x01000000;

CorvakId::Raw yId(int k)
{
    return CorvakId::Raw(0x01000001 + k);
}

// The presenter holds a pointer to the logger, so the logger is declared first and destroyed last.
struct LoggedPlot
{
    DataLogger logger{nullptr};
    DataLoggerPresenter presenter{&logger, nullptr};
    PlotConfig config;

    LoggedPlot()
    {
        // 10000 points * 10 ms gives a window of 100000 ms, wide enough for all rows, which are
        // stamped 10 to 100000.
        presenter.set_defaultRealTimeWindowMs(points * 10.0);
        for (int row = 0; row < points; ++row) {
            LiveValueList values;
            // x swings between 0 and 100 and series k between 10 + k and 90 + k, at most 97, so
            // every point falls inside the 0 to 100 ranges used for mapping.
            values.append({CorvakId(xId), QVariant(std::sin(row * 0.003) * 50 + 50)});
            for (int k = 0; k < ySeries; ++k)
                values.append({CorvakId(yId(k)), QVariant(std::cos(row * 0.002 + k) * 40 + 50 + k)});
            logger.logValues(qulonglong(row) * 10 + 10, values);
            if (row % 1000 == 0)
                QCoreApplication::processEvents();
        }
        QCoreApplication::processEvents();
        PlotSeriesConfig *x = config.getXSeriesConfig(0);
        x->set_seriesId(xId);
        x->set_displayMax(100);
        for (int k = 0; k < ySeries; ++k) {
            PlotSeriesConfig *y = config.getYSeriesConfig(k);
            y->set_seriesId(yId(k));
            y->set_displayColor(QColor::fromHsv(k * 40, 200, 255).name());
        }
    }
};

void BM_XYFrameCpuSide(benchmark::State &state)
{
    LoggedPlot plot;
    std::array<PlotSeriesPair, ySeries> traces;
    QPainterPath path;
    const QRect rect(30, 0, 1570, 860);
    const XYRanges ranges{0, 100, 0, 100};
    size_t fetched = 0;
    for (auto _ : state) {
        // Restarted each frame, so after the loop it holds one frame's count, which is then
        // multiplied by the iterations.
        fetched = 0;
        for (int k = 0; k < ySeries; ++k) {
            plot.presenter.getXYSeries(PlotDataSource::INDEX_REALTIME_FIXED_WINDOW, xId, yId(k),
                                       traces[size_t(k)]);
            XYRenderer::buildTracePath(path, traces[size_t(k)], ranges, rect);
            benchmark::DoNotOptimize(path.elementCount());
            fetched += traces[size_t(k)].first.size();
        }
    }
    state.counters["points_per_frame"] = double(fetched);
    state.SetItemsProcessed(int64_t(state.iterations()) * int64_t(fetched));
}
BENCHMARK(BM_XYFrameCpuSide)->Unit(benchmark::kMillisecond);

void BM_XYFramePainted(benchmark::State &state)
{
    // Surface and context are declared before the renderer and framebuffer, so they still exist
    // when those release their OpenGL resources.
    QOffscreenSurface surface;
    surface.create();
    QOpenGLContext context;
    if (!context.create() || !context.makeCurrent(&surface)) {
        state.SkipWithError("no OpenGL context on this platform (run under X with QT_QPA_PLATFORM=xcb)");
        return;
    }
    LoggedPlot plot;
    PlotXYView view;
    const QSize size(1600, 900);
    view.setSize(size);
    QFont font;
    font.setPixelSize(14);
    view.set_font(font);
    view.set_plotConfig(&plot.config);
    view.set_plotData(&plot.presenter);
    XYRenderer renderer;
    std::unique_ptr<QOpenGLFramebufferObject> fbo(renderer.createFramebufferObject(size));
    fbo->bind();
    for (auto _ : state) {
        renderer.synchronize(&view);
        renderer.paintFrame(size);
        // OpenGL may queue commands; waiting for them to complete puts the drawing itself into the
        // measured time, not just its submission.
        context.functions()->glFinish();
    }
    state.counters["samples"] = fbo->format().samples();
    state.SetItemsProcessed(int64_t(state.iterations()) * points * ySeries);
    fbo->release();
}
BENCHMARK(BM_XYFramePainted)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_AxisTicks(benchmark::State &state)
{
    TickLayout x, y;
    double shift = 0;
    for (auto _ : state) {
        computeAxisTicks(x, 30, 1570, shift, 100 + shift, 10, 5, false);
        computeAxisTicks(y, 0, 860, -shift, 50, 10, 5, true);
        benchmark::DoNotOptimize(x.majorTickValues.data());
        // Shifting the limits gives consecutive iterations different input. The x range keeps its
        // width of 100 while the y range grows from 50 to about 60, until shift passes 10 and
        // returns to 0.
        shift = shift > 10 ? 0 : shift + 0.1;
    }
}
BENCHMARK(BM_AxisTicks);

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    return corvak::bench::runRegisteredBenchmarks(argc, argv);
}
