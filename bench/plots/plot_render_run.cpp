// One measured render run: a window of four GPU time plots with eight channels
// each, fed at 100 Hz for a while (30 s unless an argument says otherwise),
// reporting the median and 95th-percentile frame intervals and, per plot, the
// time the GUI thread waits in updatePaintNode. Run under Xvfb with
// QSG_RHI_BACKEND=opengl; it is not a Google Benchmark and scripts/bench skips it.
#include "datalogger.h"
#include "dataloggerpresenter.h"
#include "gputimeplot.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QMutex>
#include <QQuickWindow>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

namespace {

constexpr int plots = 4;
constexpr int channelsPerPlot = 8;

class TimedTimePlot : public GpuTimePlot
{
public:
    std::vector<double> syncMs;

protected:
    QSGNode *updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *data) override
    {
        QElapsedTimer timer;
        timer.start();
        QSGNode *node = GpuTimePlot::updatePaintNode(oldNode, data);
        syncMs.push_back(double(timer.nsecsElapsed()) / 1e6);
        return node;
    }
};

double percentile(std::vector<double> values, double p)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const size_t k = std::min(values.size() - 1, size_t(p * double(values.size() - 1) + 0.5));
    return values[k];
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    const int seconds = argc > 1 ? std::max(1, atoi(argv[1])) : 30;

    DataLogger logger(nullptr);
    DataLoggerPresenter presenter(&logger, nullptr);
    QQuickWindow window;
    window.resize(1280, 960);
    std::vector<TimedTimePlot *> items;
    for (int p = 0; p < plots; ++p) {
        auto *plot = new TimedTimePlot;
        plot->setParentItem(window.contentItem());
        plot->setPosition(QPointF(0, p * 240));
        plot->setSize(QSizeF(1280, 235));
        IdList ids;
        ColorList colors;
        for (int c = 0; c < channelsPerPlot; ++c) {
            ids.append(uint(0x01000000 + p * channelsPerPlot + c));
            colors.append(QColor::fromHsv(c * 45, 255, 255));
        }
        plot->set_plottedIds(ids);
        plot->set_plottedColors(colors);
        plot->set_gridlineColor(Qt::darkGray);
        plot->set_autoscaleIndex(0);
        plot->set_presenter(&presenter);
        items.push_back(plot);
    }

    QMutex mutex;
    std::vector<double> intervals;
    QElapsedTimer clock;
    clock.start();
    qint64 lastSwap = -1;
    QObject::connect(
        &window, &QQuickWindow::frameSwapped, &window,
        [&] {
            QMutexLocker locker(&mutex);
            const qint64 now = clock.nsecsElapsed();
            if (lastSwap >= 0)
                intervals.push_back(double(now - lastSwap) / 1e6);
            lastSwap = now;
        },
        Qt::DirectConnection);

    int row = 0;
    QTimer feed;
    feed.setTimerType(Qt::PreciseTimer);
    // Rows are due every 10 ms of the clock: a late tick catches up, so the data
    // rate stays 100 Hz even while rendering holds the GUI thread.
    QObject::connect(&feed, &QTimer::timeout, &logger, [&] {
        while (qint64(row) * 10 <= clock.elapsed()) {
            LiveValueList values;
            for (int c = 0; c < plots * channelsPerPlot; ++c)
                values.append(
                    {CorvakId(CorvakId::Raw(0x01000000 + c)), QVariant(std::sin(row * 0.02 + c) * 100)});
            logger.logValues(qulonglong(row) * 10, values);
            ++row;
        }
    });
    feed.start(10);
    window.show();
    QTimer::singleShot(seconds * 1000, &app, &QCoreApplication::quit);
    app.exec();

    QMutexLocker locker(&mutex);
    std::printf("render loop %s, %d s, %d rows fed, %zu frames\n",
                qgetenv("QSG_RENDER_LOOP").isEmpty() ? "default" : qgetenv("QSG_RENDER_LOOP").constData(),
                seconds, row, intervals.size() + 1);
    std::printf("frame interval: median %.2f ms, 95th percentile %.2f ms\n", percentile(intervals, 0.5),
                percentile(intervals, 0.95));
    for (int p = 0; p < plots; ++p) {
        const auto &s = items[size_t(p)]->syncMs;
        std::printf(
            "plot %d updatePaintNode: median %.3f ms, 95th percentile %.3f ms, max %.3f ms (%zu frames)\n",
            p + 1, percentile(s, 0.5), percentile(s, 0.95),
            s.empty() ? 0.0 : *std::max_element(s.begin(), s.end()), s.size());
    }
    return 0;
}
