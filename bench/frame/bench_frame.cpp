#include "benchmarkmain.h"

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QSignalSpy>
#include <QSurfaceFormat>
#include <QThread>

#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <cstring>
#include <memory>

// Frames of a 1400 x 1000 window in which one thing changes per frame: a small
// square (the least any live page draws), or 32 cells of large changing numbers
// (what a grid page of 8 x 4 cells draws). The CPU of the whole process per frame
// includes the renderer's threads (Mesa's software rasteriser here): it is the
// floor under each live page's CPU at a given frame rate. With --software the
// window draws on Qt Quick's software scene graph with its threaded loop, as the
// program does where OpenGL is a software rasteriser.
namespace {

const char *const scenes[] = {
    R"(import QtQuick
Item {
    property int n
    Rectangle { x: n % 100; width: 10; height: 10; color: "white" }
})",
    R"(import QtQuick
Grid {
    property int n
    columns: 8
    Repeater {
        model: 32
        Rectangle {
            required property int index
            width: 175; height: 250; color: "#202020"; border.color: "#404040"
            Text {
                anchors.centerIn: parent; color: "white"; font.pixelSize: 60
                text: ((n * 7 + index * 13) % 100000) / 10
            }
        }
    }
})",
};

double processCpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval &t) { return double(t.tv_sec) + double(t.tv_usec) / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// Hidden before it goes: Qt 6.4's threaded software loop can hang destroying a
// window whose render thread is awake.
struct HiddenWhenDone
{
    QQuickWindow &window;
    ~HiddenWhenDone()
    {
        window.hide();
        QThread::msleep(1);
    }
};

void BM_WindowFrame(benchmark::State &state)
{
    QQuickWindow window;
    const HiddenWhenDone hidden{window};
    window.setColor(Qt::black);
    window.resize(1400, 1000);
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData(scenes[state.range(0)], QUrl());
    std::unique_ptr<QObject> scene(component.create());
    auto *item = qobject_cast<QQuickItem *>(scene.get());
    if (!item) {
        state.SkipWithError(qPrintable(component.errorString()));
        return;
    }
    item->setParentItem(window.contentItem());
    QSignalSpy swapped(&window, &QQuickWindow::frameSwapped);
    window.show();
    if (!swapped.wait(5000)) {
        state.SkipWithError("the window drew no frame");
        return;
    }
    int n = 0;
    const double cpuBefore = processCpuSeconds();
    for (auto _ : state) {
        swapped.clear();
        item->setProperty("n", ++n);
        if (!swapped.wait(5000)) {
            state.SkipWithError("a change drew no frame");
            return;
        }
    }
    const double cpuPerFrame = (processCpuSeconds() - cpuBefore) / double(state.iterations());
    state.SetItemsProcessed(state.iterations());
    state.counters["process_cpu_ms_per_frame"] = 1000 * cpuPerFrame;
    // The share of one core that 50 such frames a second take (the telemetry's rate).
    state.counters["cpu_percent_at_50_fps"] = 100 * 50 * cpuPerFrame;
}
BENCHMARK(BM_WindowFrame)->ArgName("grid")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// Takes --software out of the arguments; true when it was there.
bool takeSoftwareOption(int &argc, char **argv)
{
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--software") == 0) {
            for (int j = i; j + 1 < argc; ++j)
                argv[j] = argv[j + 1];
            --argc;
            return true;
        }
    }
    return false;
}

} // namespace

int main(int argc, char **argv)
{
    if (takeSoftwareOption(argc, argv)) {
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
        qputenv("QSG_RENDER_LOOP", "threaded");
    }
    // As the program does: frames are not held to the display's refresh.
    QSurfaceFormat format = QSurfaceFormat::defaultFormat();
    format.setSwapInterval(0);
    QSurfaceFormat::setDefaultFormat(format);
    QGuiApplication app(argc, argv);
    return corvak::bench::runRegisteredBenchmarks(argc, argv);
}
