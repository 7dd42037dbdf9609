#include "plotfixture.h"
#include "plotrange.h"
#include "plotrenderer.h"
#include "plotstripnode.h"
#include "testenvironment.h"
#include "xyplotrenderer.h"

#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <limits>

Q_DECLARE_METATYPE(PlotVertex)

namespace {

constexpr quint32 red = 0xFF0000FFu;
constexpr quint32 green = 0x00FF00FFu;
constexpr quint32 grid = 0x404040FFu;

using Vertices = std::vector<PlotVertex>;

QString describe(const Vertices &list)
{
    QStringList out;
    for (const PlotVertex &v : list)
        out << QStringLiteral("(%1, %2, %3)").arg(v.x).arg(v.y).arg(v.color, 8, 16, QLatin1Char('0'));
    return out.join(QLatin1Char(' '));
}

void compareVertices(const Vertices &actual, const Vertices &expected)
{
    if (actual != expected)
        QFAIL(qPrintable(
            QStringLiteral("\nactual:   %1\nexpected: %2").arg(describe(actual), describe(expected))));
}

// The time plot's nine value lines over (low, high) for a window of `total` ms,
// alternating direction and reaching 1000 ms past both edges.
Vertices horizontalGrid(float low, float high, float total)
{
    Vertices out;
    for (int i = 1; i <= 9; ++i) {
        const float y = float(i) * (high - low) / 10 + low;
        const float a = i % 2 ? -total - 1000 : 1000;
        const float b = i % 2 ? 1000 : -total - 1000;
        out.push_back({a, y, grid});
        out.push_back({b, y, grid});
    }
    return out;
}

// The time lines of a time-plot frame: the grid-coloured vertices after the nine
// value lines, two per line.
Vertices timeLines(const Vertices &list)
{
    Vertices out;
    int seen = 0;
    for (const PlotVertex &v : list) {
        if (v.color == grid && ++seen > 18)
            out.push_back(v);
    }
    return out;
}

QString describe(const XyPlotUniforms &u)
{
    return QStringLiteral("x %1..%2 value %3..%4").arg(u.xStart).arg(u.xEnd).arg(u.valueLow).arg(u.valueHigh);
}

bool finiteAndOpen(float low, float high)
{
    return std::isfinite(low) && std::isfinite(high) && low < high && std::isfinite(high - low);
}

} // namespace

class TestPlotRenderer : public QObject
{
    Q_OBJECT

    std::unique_ptr<PlotFixture> m_f;

    DataLoggerPresenter *presenter() { return m_f->presenter.get(); }

    // Rows every second from 0 to 10 s: channel 1 rises 0..10, channel 2 holds 4.
    void recordTenSeconds()
    {
        m_f->record(0, 10000, 1000, {1, 2},
                    [](CorvakId::Raw id, TimestampMs t) { return id == 1 ? double(t) / 1000 : 4.0; });
        QCOMPARE(presenter()->windowTotalTimeMs(), 10000.0);
        QCOMPARE(presenter()->timePerDivisionMs(), 1000.0);
    }

    static TimePlotSettings settings(QList<uint> ids, QList<QColor> colors)
    {
        TimePlotSettings s;
        s.plottedIds = ids;
        s.plottedColors = colors;
        s.gridlineColor = QColor(0x40, 0x40, 0x40);
        s.valueMin = 0;
        s.valueMax = 20;
        s.autoscaleIndex = -1;
        return s;
    }

private slots:
    void init() { m_f = std::make_unique<PlotFixture>(); }
    void cleanup() { m_f.reset(); }

    // Grid, separators, series entered through transparent copies, an empty slot
    // skipped, a slot without a colour in white, and no cursor while following.
    void timePlotVertexListWhileFollowing()
    {
        recordTenSeconds();
        PlotRenderer renderer;
        renderer.synchronize(settings({1, 0, 2}, {Qt::red}), presenter());

        Vertices expected = horizontalGrid(0, 20, 10000);
        expected.push_back({1000, 18, 0});
        // The time lines are entered through a transparent copy of the first one's foot.
        expected.push_back({-1000, -1000, 0});
        for (int i = 1; i <= 9; ++i) {
            const float x = float(-1000 * i);
            expected.push_back({x, i % 2 ? -1000.0f : 1020.0f, grid});
            expected.push_back({x, i % 2 ? 1020.0f : -1000.0f, grid});
        }
        expected.push_back({-9000, 1020, 0});
        // Following: newest first, back to the second-oldest row.
        expected.push_back({0, 10, 0});
        for (int k = 0; k <= 9; ++k)
            expected.push_back({float(-1000 * k), float(10 - k), red});
        expected.push_back({-9000, 1, 0});
        expected.push_back({0, 4, 0});
        for (int k = 0; k <= 9; ++k)
            expected.push_back({float(-1000 * k), 4, plotcolor::white});
        expected.push_back({-9000, 4, 0});

        compareVertices(renderer.buildVertices(), expected);
        QCOMPARE(renderer.uniforms(), (TimePlotUniforms{-10000, 0, 0, 20}));
        // A second frame rebuilds the same list.
        renderer.synchronize(settings({1, 0, 2}, {Qt::red}), presenter());
        compareVertices(renderer.buildVertices(), expected);
    }

    void timePlotCursorOnlyWhilePaused()
    {
        recordTenSeconds();
        presenter()->setCursorFromTimeValue(PlotDataSource::INDEX_REALTIME_FIXED_WINDOW, 7500);
        QVERIFY(!presenter()->followNewData());
        PlotRenderer renderer;
        renderer.synchronize(settings({1}, {Qt::red}), presenter());
        const Vertices &list = renderer.buildVertices();
        const float c = float(7500 - presenter()->windowEndTimeMs());
        QVERIFY(list.size() > 3);
        compareVertices(Vertices(list.end() - 3, list.end()),
                        {{c, 20, 0}, {c, 20, plotcolor::yellow}, {c, 0, plotcolor::yellow}});
        // Paused, the series runs oldest first within the window and its margin.
        QCOMPARE(std::count_if(list.begin(), list.end(), [](const PlotVertex &v) { return v.color == red; }),
                 10);

        presenter()->set_paused(false);
        renderer.synchronize(settings({1}, {Qt::red}), presenter());
        const Vertices &following = renderer.buildVertices();
        QVERIFY(std::none_of(following.begin(), following.end(),
                             [](const PlotVertex &v) { return v.color == plotcolor::yellow; }));
    }

    void timePlotWithoutPresenterKeepsItsFrame()
    {
        PlotRenderer renderer;
        renderer.synchronize(settings({1}, {Qt::red}), nullptr);
        QVERIFY(renderer.buildVertices().empty());

        recordTenSeconds();
        renderer.synchronize(settings({1}, {Qt::red}), presenter());
        const Vertices before = renderer.buildVertices();
        renderer.synchronize(settings({2}, {Qt::green}), nullptr);
        compareVertices(renderer.buildVertices(), before);
    }

    void timePlotAutoscale_data()
    {
        QTest::addColumn<int>("autoscaleIndex");
        QTest::addColumn<QList<uint>>("ids");
        QTest::addColumn<bool>("fromChannel");
        QTest::newRow("off") << -1 << QList<uint>{1, 2} << false;
        QTest::newRow("past the slots") << 2 << QList<uint>{1, 2} << false;
        QTest::newRow("second slot") << 1 << QList<uint>{2, 1} << true;
        QTest::newRow("an empty slot asks too") << 0 << QList<uint>{0, 1} << true;
    }
    void timePlotAutoscale()
    {
        QFETCH(int, autoscaleIndex);
        QFETCH(QList<uint>, ids);
        QFETCH(bool, fromChannel);
        recordTenSeconds();
        TimePlotSettings s = settings(ids, {});
        s.autoscaleIndex = autoscaleIndex;
        PlotRenderer renderer;
        renderer.synchronize(s, presenter());
        TimePlotUniforms expected{-10000, 0, 0, 20};
        if (fromChannel) {
            const PlotValueRange r =
                presenter()->getValueRange(PlotDataSource::INDEX_REALTIME_FIXED_WINDOW, ids[autoscaleIndex]);
            const PlotRange drawn = drawableRange(r.min, r.max);
            expected.valueLow = drawn.low;
            expected.valueHigh = drawn.high;
        }
        QCOMPARE(renderer.uniforms(), expected);
    }

    // Ranges the shader would divide by zero or overflow with come out drawable;
    // ordinary ones, inverted included, stay exact.
    void drawableRanges_data()
    {
        constexpr double inf = std::numeric_limits<double>::infinity();
        constexpr double big = 3.4e38;
        QTest::addColumn<double>("low");
        QTest::addColumn<double>("high");
        QTest::addColumn<bool>("exact");
        QTest::newRow("ordinary") << -5.0 << 16000.0 << true;
        QTest::newRow("inverted finite") << 10.0 << -10.0 << true;
        QTest::newRow("defaults") << 0.0 << 0.0 << false;
        QTest::newRow("fresh channel") << 42.0 << 42.0 << false;
        QTest::newRow("padded empty column") << inf << -inf << false;
        QTest::newRow("beyond float") << big * 1.1 << -big * 1.1 << false;
        QTest::newRow("span overflows float") << -big << big << false;
        QTest::newRow("NaN bound") << std::nan("") << 5.0 << false;
    }
    void drawableRanges()
    {
        QFETCH(double, low);
        QFETCH(double, high);
        QFETCH(bool, exact);
        const PlotRange r = drawableRange(low, high);
        if (exact) {
            QCOMPARE(r, (PlotRange{float(low), float(high)}));
            return;
        }
        QVERIFY2(finiteAndOpen(r.low, r.high), qPrintable(QStringLiteral("%1 %2").arg(r.low).arg(r.high)));
        QVERIFY(std::isfinite(r.low - 1000) && std::isfinite(r.high + 1000));
        if (std::isfinite(low) && low == high)
            QVERIFY(r.low < float(low) && float(low) < r.high);
    }

    // A channel that never held a finite value, autoscaled, and a window of 0 ms.
    void timePlotDegenerateInputsStayDrawable()
    {
        constexpr double inf = std::numeric_limits<double>::infinity();
        m_f->record(0, 2000, 1000, {3}, [](CorvakId::Raw, TimestampMs) { return inf; });
        TimePlotSettings s = settings({3}, {Qt::red});
        s.autoscaleIndex = 0;
        PlotRenderer renderer;
        renderer.synchronize(s, presenter());
        TimePlotUniforms u = renderer.uniforms();
        QVERIFY(finiteAndOpen(u.valueLow, u.valueHigh));
        for (const PlotVertex &v : renderer.buildVertices())
            QVERIFY(!std::isnan(v.y) || v.color == 0);

        PlotFixture empty;
        renderer.synchronize(settings({1}, {}), empty.presenter.get());
        QCOMPARE(empty.presenter->windowTotalTimeMs(), 0.0);
        u = renderer.uniforms();
        QVERIFY(finiteAndOpen(u.timeStart, u.timeEnd));
    }

    // The division drawn: the presenter's while 100 lines hold the window, else
    // the round step that fits them; none below 1 ms or over an endless window.
    void timeGridDivision_data()
    {
        QTest::addColumn<double>("window");
        QTest::addColumn<double>("perDivision");
        QTest::addColumn<double>("drawn");
        QTest::newRow("ten divisions") << 10000.0 << 1000.0 << 1000.0;
        QTest::newRow("fraction truncated") << 10000.0 << 1000.9 << 1000.0;
        QTest::newRow("exactly 100") << 100000.0 << 1000.0 << 1000.0;
        QTest::newRow("one past 100") << 100001.0 << 1000.0 << 2000.0;
        QTest::newRow("a day") << 86400000.0 << 1000.0 << 1000000.0;
        QTest::newRow("below 1 ms") << 10000.0 << 0.5 << 0.0;
        QTest::newRow("NaN division") << 10000.0 << std::nan("") << 0.0;
        QTest::newRow("endless window") << std::numeric_limits<double>::infinity() << 1000.0 << 0.0;
    }
    void timeGridDivision()
    {
        QFETCH(double, window);
        QFETCH(double, perDivision);
        QTEST(PlotRenderer::gridDivisionMs(window, perDivision), "drawn");
    }

    // A log whose clock jumped from time since boot to epoch time (two rows 1.7e12
    // ms apart), saved and opened, and a live window typed near 2^31 ms: the
    // division follows the window and a frame holds at most 100 time lines.
    void timeGridStaysBoundedOverAnyWindow()
    {
        m_f->record(0, 1700000000000, 1700000000000, {1}, [](CorvakId::Raw, TimestampMs) { return 3.0; });
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("jump.dlf"));
        QVERIFY(m_f->logger->saveToFile(file));
        QVERIFY(presenter()->loadFromFile(QUrl::fromLocalFile(file)));
        QCoreApplication::processEvents();
        QCOMPARE(presenter()->windowTotalTimeMs(), 1.7e12);
        // The opened log's own span, not the live default window, sets the division.
        QCOMPARE(presenter()->timePerDivisionMs(), 2000.0);
        PlotRenderer renderer;
        renderer.synchronize(settings({1}, {Qt::red}), presenter());
        const Vertices &list = renderer.buildVertices();
        Vertices lines = timeLines(list);
        QCOMPARE(lines.size(), size_t(2 * 84));
        QCOMPARE(lines[0].x, -2e10f);
        QVERIFY(list.size() < 300);

        PlotFixture live;
        live.presenter->set_defaultRealTimeWindowMs(2147483647);
        live.record(0, 2000, 1000, {1}, [](CorvakId::Raw, TimestampMs) { return 3.0; });
        QCOMPARE(live.presenter->windowTotalTimeMs(), 2147483647.0);
        renderer.synchronize(settings({1}, {Qt::red}), live.presenter.get());
        lines = timeLines(renderer.buildVertices());
        QCOMPARE(lines.size(), size_t(2 * 84));
        QCOMPARE(lines[0].x, -2.5e7f);
    }

    // The x channel 2 on every row, channel 1 a number only from 3 s: only the first
    // min(counts) pairs draw, and the closing vertex takes each list's last value.
    void xyPlotPairsUpToTheShorterList()
    {
        for (TimestampMs t = 0; t <= 5000; t += 1000) {
            m_f->clock.setNow(t);
            const double y = t >= 3000 ? double(t) / 100 : std::nan("");
            LiveValueList row{{CorvakId(2), QVariant(double(t) / 1000)}, {CorvakId(1), QVariant(y)}};
            m_f->logger->logValues(qulonglong(t), row);
        }
        QCoreApplication::processEvents();
        XyPlotSettings s;
        s.plottedIds = {1};
        s.plottedColors = {Qt::green};
        s.xChannelId = 2;
        s.autoScaleX = true;
        s.valueMin = 0;
        s.valueMax = 50;
        s.autoscaleIndex = -1;
        s.connectPoints = true;
        XYPlotRenderer renderer;
        renderer.synchronize(s, presenter());
        renderer.buildVertices();
        // Following, newest first, the oldest row unread: x 5..1, y 50, 40, 30.
        QVERIFY2(renderer.uniforms() == (XyPlotUniforms{1, 5, 0, 50}),
                 qPrintable(describe(renderer.uniforms())));
        const Vertices &lines = renderer.lineVertices();
        QCOMPARE(lines.size(), size_t(55 + 5));
        compareVertices(Vertices(lines.begin() + 55, lines.end()),
                        {{5, 50, 0}, {5, 50, green}, {4, 40, green}, {3, 30, green}, {1, 30, 0}});
        QVERIFY(renderer.pointVertices().empty());

        s.connectPoints = false;
        renderer.synchronize(s, presenter());
        renderer.buildVertices();
        QCOMPARE(renderer.lineVertices().size(), size_t(55));
        compareVertices(renderer.pointVertices(), {{5, 50, green}, {4, 40, green}, {3, 30, green}});
    }

    void xyPlotWithoutXChannelDrawsOnlyTheGrid()
    {
        recordTenSeconds();
        presenter()->setCursorFromTimeValue(PlotDataSource::INDEX_REALTIME_FIXED_WINDOW, 5000);
        XyPlotSettings s;
        s.plottedIds = {1, 2};
        s.gridlineColor = QColor(0x40, 0x40, 0x40);
        s.xValueMin = -10;
        s.xValueMax = 10;
        s.valueMin = 0;
        s.valueMax = 100;
        s.autoscaleIndex = -1;
        s.connectPoints = true;
        XYPlotRenderer renderer;
        renderer.synchronize(s, presenter());
        renderer.buildVertices();
        QCOMPARE(renderer.uniforms(), (XyPlotUniforms{-10, 10, 0, 100}));
        const Vertices &lines = renderer.lineVertices();
        QCOMPARE(lines.size(), size_t(55));
        compareVertices(Vertices(lines.begin(), lines.begin() + 6), {{-1010, 10, grid},
                                                                     {1010, 10, grid},
                                                                     {1010, 10, 0},
                                                                     {1010, 20, grid},
                                                                     {-1010, 20, grid},
                                                                     {-1010, 20, 0}});
        // The x lines are entered through a transparent copy of the first one's foot.
        compareVertices(Vertices(lines.begin() + 27, lines.begin() + 31),
                        {{-8, -1000, 0}, {-8, -1000, grid}, {-8, 1100, grid}, {-8, 1100, 0}});
        QVERIFY(renderer.pointVertices().empty());
    }

    // Paused, the cursor sits at the x value of the sample nearest the cursor time;
    // exactly between two samples the earlier index wins. It is entered through a
    // transparent copy of its top, so no segment joins the last series sample (or
    // the grid's end) to it.
    void xyPlotCursorAtNearestSample_data()
    {
        QTest::addColumn<bool>("connectPoints");
        QTest::addColumn<PlotVertex>("beforeCursor");
        QTest::addColumn<int>("points");
        QTest::newRow("points") << false << PlotVertex{9, 1008, 0} << 10;
        // The series runs oldest first and closes on its last value, 4 at x 9.
        QTest::newRow("connected") << true << PlotVertex{9, 4, 0} << 0;
    }
    void xyPlotCursorAtNearestSample()
    {
        QFETCH(bool, connectPoints);
        QFETCH(PlotVertex, beforeCursor);
        QFETCH(int, points);
        recordTenSeconds();
        presenter()->setCursorFromTimeValue(PlotDataSource::INDEX_REALTIME_FIXED_WINDOW, 6500);
        XyPlotSettings s;
        s.plottedIds = {2};
        s.xChannelId = 1;
        s.xValueMin = 0;
        s.xValueMax = 10;
        s.valueMin = 0;
        s.valueMax = 8;
        s.autoscaleIndex = -1;
        s.connectPoints = connectPoints;
        XYPlotRenderer renderer;
        renderer.synchronize(s, presenter());
        renderer.buildVertices();
        const Vertices &lines = renderer.lineVertices();
        // Paused the x samples run oldest first: 6000 ms comes before 7000 ms.
        compareVertices(
            Vertices(lines.end() - 5, lines.end()),
            {beforeCursor, {6, 8, 0}, {6, 8, plotcolor::yellow}, {6, 0, plotcolor::yellow}, {6, 0, 0}});
        QCOMPARE(renderer.pointVertices().size(), size_t(points));
    }

    // The node's storage grows to exactly what a frame needs and stays; a shorter
    // list is padded with transparent copies of its last vertex.
    void stripNodeStorageOnlyGrows()
    {
        PlotStripNode node(PlotMaterial::Program::TimePlot, 3333);
        QCOMPARE(node.capacity(), 3333);
        Vertices big(5000, PlotVertex{1, 2, red});
        node.setVertices(big);
        QCOMPARE(node.capacity(), 5000);
        const auto *data = static_cast<const PlotVertex *>(node.geometry()->vertexData());
        node.setVertices({{3, 4, red}, {5, 6, green}});
        QCOMPARE(node.capacity(), 5000);
        QCOMPARE(static_cast<const PlotVertex *>(node.geometry()->vertexData()), data);
        QCOMPARE(data[1], (PlotVertex{5, 6, green}));
        QCOMPARE(data[2], (PlotVertex{5, 6, 0}));
        QCOMPARE(data[4999], (PlotVertex{5, 6, 0}));
    }

    // Steady frames reuse the vertex list's storage.
    void steadyFramesKeepTheirStorage()
    {
        recordTenSeconds();
        PlotRenderer renderer;
        renderer.synchronize(settings({1, 2}, {Qt::red}), presenter());
        const PlotVertex *first = renderer.buildVertices().data();
        for (int i = 0; i < 3; ++i) {
            renderer.synchronize(settings({1, 2}, {Qt::red}), presenter());
            QCOMPARE(renderer.buildVertices().data(), first);
        }
    }
};

CORVAK_TEST_MAIN(TestPlotRenderer)
#include "tst_plotrenderer.moc"
