/*
 * Compares the XY plot's free functions and XYRenderer's static helpers with results worked out by
 * hand. Most checks are tables: a slot ending in _data declares columns and rows, and the slot
 * named without that ending runs once per row, fetching the inputs and letting QTEST compare the
 * result with the expected column. Columns are matched by their string names at run time, so both
 * slots of a pair must change together. The tests share no state and build their own layout, path
 * or cache.
 */
#include "statictextcache.h"
#include "testenvironment.h"
#include "ticklayout.h"
#include "tickspacing.h"
#include "xymapping.h"
#include "xyrenderer.h"

#include <QPainterPath>

#include <limits>

// Needed for these types to serve as columns of a test table, and only valid at global scope.
Q_DECLARE_METATYPE(XYRanges)
Q_DECLARE_METATYPE(PlotSeries)

// Tick spacing, the tick layout of an axis, the renderer's mapping rules, trace
// order and text cache: everything of the XY plot that needs no framebuffer.
class TestPlotAxes : public QObject
{
    Q_OBJECT
private slots:
    void tickSpacing_data()
    {
        QTest::addColumn<double>("min");
        QTest::addColumn<double>("max");
        QTest::addColumn<double>("pixelsPerUnit");
        QTest::addColumn<int>("maxTicks");
        QTest::addColumn<double>("firstTick");
        QTest::addColumn<double>("offset");
        QTest::addColumn<double>("step");
        QTest::addColumn<double>("stepPixels");
        // The rows follow one rule: the range divided by maxTicks is rounded up to 1, 2, 2.5 or 5
        // times a power of ten. Here 1000 / 10 is already 100, which is 50 px at 0.5 px per unit.
        QTest::newRow("decade") << 0.0 << 1000.0 << 0.5 << 10 << 0.0 << 0.0 << 100.0 << 50.0;
        // 14 / 5 = 2.8 rounds up to 5. The first multiple of 5 from 3 on is 5, (5 - 3) * 2 = 4 px
        // from the start, and the ticks are 5 * 2 = 10 px apart.
        QTest::newRow("multiplier 5") << 3.0 << 17.0 << 2.0 << 5 << 5.0 << 4.0 << 5.0 << 10.0;
        // 15 / 6 is exactly 2.5, and the minimum is itself a multiple of it, so the first tick has
        // no offset.
        QTest::newRow("negative minimum, 2.5") << -7.5 << 7.5 << 1.0 << 6 << -7.5 << 0.0 << 2.5 << 2.5;
        QTest::newRow("small range") << 0.1 << 0.35 << 100.0 << 5 << 0.1 << 0.0 << 0.05 << 5.0;
        // 7 rounds up past 5 to the next power of ten, which leaves a step longer than the range.
        QTest::newRow("maxTicks 1") << 0.0 << 7.0 << 1.0 << 1 << 0.0 << 0.0 << 10.0 << 10.0;
        QTest::newRow("maxTicks 100") << 0.0 << 1.0 << 1.0 << 100 << 0.0 << 0.0 << 0.01 << 0.01;
        // 100 ticks are the most that is accepted. From here on the input is refused, and refusal
        // means that all four fields are zero, so a caller can recognise it by a step of 0.
        QTest::newRow("maxTicks 101") << 0.0 << 1000.0 << 0.5 << 101 << 0.0 << 0.0 << 0.0 << 0.0;
        QTest::newRow("maxTicks 0") << 0.0 << 1000.0 << 0.5 << 0 << 0.0 << 0.0 << 0.0 << 0.0;
        QTest::newRow("zero range") << 5.0 << 5.0 << 1.0 << 10 << 0.0 << 0.0 << 0.0 << 0.0;
        QTest::newRow("reversed range") << 5.0 << 1.0 << 1.0 << 10 << 0.0 << 0.0 << 0.0 << 0.0;
        QTest::newRow("no pixels") << 0.0 << 10.0 << 0.0 << 10 << 0.0 << 0.0 << 0.0 << 0.0;
        // Both ends are finite, but their difference overflows to infinity.
        QTest::newRow("infinite range") << -1e308 << 1e308 << 1.0 << 10 << 0.0 << 0.0 << 0.0 << 0.0;
        // Each ordered comparison with NaN is false, so a test such as max <= min alone would let
        // this through.
        QTest::newRow("NaN maximum") << 0.0 << qQNaN() << 1.0 << 10 << 0.0 << 0.0 << 0.0 << 0.0;
    }
    void tickSpacing()
    {
        QFETCH(double, min);
        QFETCH(double, max);
        QFETCH(double, pixelsPerUnit);
        QFETCH(int, maxTicks);
        const TickSpacing s = calculateTickSpacing(min, max, pixelsPerUnit, maxTicks);
        QTEST(s.firstTickValue, "firstTick");
        QTEST(s.firstTickOffset, "offset");
        QTEST(s.tickStep, "step");
        QTEST(s.tickStepPixels, "stepPixels");
    }

    void axisTicks_data()
    {
        // `start` is the pixel where the axis begins and `length` its extent; with `inverted` the
        // values run from the far end back towards the start, as on a y axis.
        QTest::addColumn<double>("start");
        QTest::addColumn<double>("length");
        QTest::addColumn<double>("min");
        QTest::addColumn<double>("max");
        QTest::addColumn<int>("majors");
        QTest::addColumn<int>("minors");
        QTest::addColumn<bool>("inverted");
        QTest::addColumn<QList<double>>("majorValues");
        QTest::addColumn<QList<double>>("majorPixels");
        QTest::addColumn<QList<double>>("minorPixels");
        // 0..100 over 100 px with 5 divisions: step 20, no tick at the maximum.
        QTest::newRow("0-100 step 20")
            << 10.0 << 100.0 << 0.0 << 100.0 << 5 << 2 << false << QList<double>{0, 20, 40, 60, 80}
            << QList<double>{10, 30, 50, 70, 90} << QList<double>{10, 20, 30, 40, 50, 60, 70, 80, 90, 100};
        // The value v lies at 100 - v, so the minimum is at the far end. Zero minor divisions give
        // no minor ticks at all.
        QTest::newRow("inverted y") << 0.0 << 100.0 << 0.0 << 100.0 << 5 << 0 << true
                                    << QList<double>{0, 20, 40, 60, 80} << QList<double>{100, 80, 60, 40, 20}
                                    << QList<double>{};
        // Minor divisions 1: every minor lies on a major, plus one a step before the first major.
        QTest::newRow("one minor division")
            << 0.0 << 140.0 << 3.0 << 17.0 << 5 << 1 << false << QList<double>{5, 10, 15}
            << QList<double>{20, 70, 120} << QList<double>{20, 70, 120};
        // At 10 px per unit the majors 5, 10 and 15 lie at 30, 80 and 130 px. Minors come every
        // 2.5 units, or 25 px, from 2.5 at 5 px. The last, at 155 px, is past the axis end at 150:
        // the minor after a major is listed even when the axis stops before it.
        QTest::newRow("minor before the first major")
            << 0.0 << 150.0 << 2.0 << 17.0 << 5 << 2 << false << QList<double>{5, 10, 15}
            << QList<double>{30, 80, 130} << QList<double>{5, 30, 55, 80, 105, 130, 155};
        QTest::newRow("min equals max") << 0.0 << 100.0 << 4.0 << 4.0 << 5 << 2 << false << QList<double>{}
                                        << QList<double>{} << QList<double>{};
        // The limit of 100 from the tick spacing holds here too, and going over it empties the
        // lists rather than shortening them.
        QTest::newRow("more than 100 majors") << 0.0 << 100.0 << 0.0 << 100.0 << 101 << 2 << false
                                              << QList<double>{} << QList<double>{} << QList<double>{};
    }
    void axisTicks()
    {
        QFETCH(double, start);
        QFETCH(double, length);
        QFETCH(double, min);
        QFETCH(double, max);
        QFETCH(int, majors);
        QFETCH(int, minors);
        QFETCH(bool, inverted);
        const TickLayout layout = computeAxisTicks(start, length, min, max, majors, minors, inverted);
        QTEST(layout.majorTickValues, "majorValues");
        QTEST(layout.majorTickPixelPositions, "majorPixels");
        QTEST(layout.minorTickPixelPositions, "minorPixels");
    }

    // Decimal steps across zero: every tick reads as its round value, the one at
    // zero as "0" (labels are written with 6 significant digits).
    void axisTickValuesAcrossZeroAreRound_data()
    {
        QTest::addColumn<double>("min");
        QTest::addColumn<double>("max");
        QTest::addColumn<int>("majors");
        QTest::addColumn<QStringList>("labels");
        // Adding 0.1 three times to -0.3 in doubles leaves about 2.8e-17 instead of 0, and six
        // significant digits would print that remainder, not "0". The maximum 0.3 gets no tick.
        QTest::newRow("step 0.1") << -0.3 << 0.3 << 6
                                  << QStringList{"-0.3", "-0.2", "-0.1", "0", "0.1", "0.2"};
        QTest::newRow("step 0.2 from -1")
            << -1.0 << 1.0 << 10
            << QStringList{"-1", "-0.8", "-0.6", "-0.4", "-0.2", "0", "0.2", "0.4", "0.6", "0.8"};
        // The minimum is no multiple of the step: 1.2 / 6 = 0.2, the first multiple from -0.7 on
        // is -0.6, and the last one below 0.5 is 0.4.
        QTest::newRow("step 0.2 from -0.6")
            << -0.7 << 0.5 << 6 << QStringList{"-0.6", "-0.4", "-0.2", "0", "0.2", "0.4"};
        QTest::newRow("step 0.02") << -0.03 << 0.07 << 5 << QStringList{"-0.02", "0", "0.02", "0.04", "0.06"};
    }
    void axisTickValuesAcrossZeroAreRound()
    {
        QFETCH(double, min);
        QFETCH(double, max);
        QFETCH(int, majors);
        const TickLayout layout = computeAxisTicks(0, 600, min, max, majors, 2, false);
        // Comparing the text rather than the doubles checks what a reader of the axis would see.
        QStringList labels;
        for (double v : layout.majorTickValues)
            labels << QString::number(v, 'g', 6);
        QTEST(labels, "labels");
    }

    void axisTicksReuseTheirListsAndEndOnAValueThatStopsGrowing()
    {
        TickLayout layout;
        computeAxisTicks(layout, 0, 100, 0, 100, 5, 5, false);
        // This overload refills a layout the caller keeps, so repeating the same axis must not
        // make its lists grow.
        const auto capacity = layout.minorTickPixelPositions.capacity();
        computeAxisTicks(layout, 0, 100, 0, 100, 5, 5, false);
        QCOMPARE(layout.minorTickPixelPositions.capacity(), capacity);
        QCOMPARE(layout.majorTickValues.size(), 5);
        // 1e16 + 1 == 1e16: the step no longer advances the value; the layout still ends.
        computeAxisTicks(layout, 0, 100, 1e16, 1e16 + 4, 5, 1, false);
        // Doubles near 1e16 are 2 apart, so a loop that only waits for the value to pass the
        // maximum would never end. Only the bound and the pairing of the two lists are checked,
        // not which values they hold.
        QVERIFY(layout.majorTickValues.size() <= 102);
        QCOMPARE(layout.majorTickValues.size(), layout.majorTickPixelPositions.size());
    }

    void dataToPixel_data()
    {
        QTest::addColumn<XYRanges>("ranges");
        QTest::addColumn<QPointF>("data");
        QTest::addColumn<QPoint>("pixel");
        const XYRanges unit{0, 10, 0, 10};
        // The rectangle is 100 x 100 px from (5, 0), and y runs upwards: the minimum of both axes
        // is the bottom left, x = 5 and y = 100.
        QTest::newRow("origin") << unit << QPointF(0, 0) << QPoint(5, 100);
        QTest::newRow("top right") << unit << QPointF(10, 10) << QPoint(105, 0);
        // 5 + 100 * 3.33 / 10 = 38.3 and 100 - 33.3 = 66.7: truncated, not rounded.
        QTest::newRow("truncates") << unit << QPointF(3.33, 3.33) << QPoint(38, 66);
        // -0.5 truncates toward zero to 0, not down to -1.
        QTest::newRow("toward zero") << XYRanges{0, 100, 0, 10} << QPointF(-5.5, 0) << QPoint(0, 100);
        // A range of zero on either axis gives (0, 0) for the whole point, even though the other
        // axis could be mapped, and even though (0, 0) is outside this rectangle.
        QTest::newRow("zero x range") << XYRanges{3, 3, 0, 10} << QPointF(3, 5) << QPoint(0, 0);
        QTest::newRow("zero y range") << XYRanges{0, 10, 2, 2} << QPointF(5, 2) << QPoint(0, 0);
        // Only the coordinate that is NaN becomes 0; the other is mapped as usual.
        QTest::newRow("NaN sample") << unit << QPointF(qQNaN(), 5) << QPoint(0, 50);
        // The result is limited to 2^30, because converting a double that does not fit into an int
        // is undefined in C++.
        QTest::newRow("huge sample") << unit << QPointF(1e300, 5) << QPoint(1 << 30, 50);
    }
    void dataToPixel()
    {
        QFETCH(XYRanges, ranges);
        QFETCH(QPointF, data);
        // The :: is required: inside the class the plain name would find the test slot.
        QTEST(::dataToPixel(ranges, data.x(), data.y(), QRect(5, 0, 100, 100)), "pixel");
    }

    void pixelToData_data()
    {
        QTest::addColumn<XYRanges>("ranges");
        QTest::addColumn<QRect>("rect");
        QTest::addColumn<QPoint>("pixel");
        QTest::addColumn<QPointF>("data");
        const XYRanges unit{0, 100, 0, 100};
        // right - left is 100 for a 101-pixel rectangle: its last column is the maximum.
        QTest::newRow("last column") << unit << QRect(0, 0, 101, 101) << QPoint(100, 0) << QPointF(100, 100);
        // The bottom row is the y minimum, so the pixel's y is flipped on the way back to data.
        QTest::newRow("first column") << unit << QRect(0, 0, 101, 101) << QPoint(0, 100) << QPointF(0, 0);
        // The span is 11 - 1 = 10 px, so x is (15 - 10) / 10 = 0.5 of the range. dataToPixel()
        // scales by the full width instead, so the two are not exact inverses over the same
        // rectangle.
        QTest::newRow("width - 1") << unit << QRect(10, 0, 11, 11) << QPoint(15, 5) << QPointF(50, 50);
        // A width of 1 makes right - left zero, which cannot be divided by; both coordinates then
        // come back as 0, y included.
        QTest::newRow("one pixel wide") << unit << QRect(0, 0, 1, 50) << QPoint(0, 0) << QPointF(0, 0);
        QTest::newRow("one pixel high") << unit << QRect(0, 0, 50, 1) << QPoint(0, 0) << QPointF(0, 0);
    }
    void pixelToData()
    {
        QFETCH(XYRanges, ranges);
        QFETCH(QRect, rect);
        QFETCH(QPoint, pixel);
        QTEST(::pixelToData(ranges, pixel, rect), "data");
    }

    void devicePixelRatioZeroCountsAsOne()
    {
        // A ratio of 0 would shrink everything multiplied by it to nothing.
        QCOMPARE(XYRenderer::effectivePixelRatio(0), 1.0);
        QCOMPARE(XYRenderer::effectivePixelRatio(2), 2.0);
    }

    void traceOrder_data()
    {
        QTest::addColumn<QList<int>>("available");
        QTest::addColumn<int>("selected");
        QTest::addColumn<QList<int>>("order");
        // The selected trace goes last so that it is painted over the others. It changes places
        // with the last one and the rest do not move up, hence 5, 1, 0 and not 1, 5, 0.
        QTest::newRow("selected first drawn last") << QList<int>{0, 1, 5} << 0 << QList<int>{5, 1, 0};
        QTest::newRow("selected in the middle") << QList<int>{0, 1, 5} << 1 << QList<int>{0, 5, 1};
        QTest::newRow("only index 0") << QList<int>{0} << 0 << QList<int>{0};
        // A selection that is not available is not added, and the order stays ascending.
        QTest::newRow("selected not available") << QList<int>{0, 3} << 7 << QList<int>{0, 3};
        QTest::newRow("none") << QList<int>{} << 0 << QList<int>{};
    }
    void traceOrder()
    {
        QFETCH(QList<int>, available);
        QFETCH(int, selected);
        QFETCH(QList<int>, order);
        // The braces start every flag at false, so just the listed indexes are available.
        PlotDataSource::AvailableDataIndexes flags{};
        for (int i : available)
            flags[size_t(i)] = true;
        const std::vector<int> drawn = XYRenderer::traceOrder(flags, selected);
        QCOMPARE(QList<int>(drawn.begin(), drawn.end()), order);
    }

    void tracePathNeedsEqualLengths()
    {
        QPainterPath path;
        PlotSeriesPair samples{{0, 5, 10}, {0, 5, 10}};
        XYRenderer::buildTracePath(path, samples, {0, 10, 0, 10}, QRect(0, 0, 100, 100));
        // One move to the first sample and a line to each of the two others.
        QCOMPARE(path.elementCount(), 3);
        QCOMPARE(path.elementAt(1).x, 50.0);
        QCOMPARE(path.elementAt(1).y, 50.0);
        // The path still holds the trace from above. With 3 x values and 2 y values it has to come
        // back empty, neither keeping the old trace nor drawing the samples that do pair up.
        samples.second.pop_back();
        XYRenderer::buildTracePath(path, samples, {0, 10, 0, 10}, QRect(0, 0, 100, 100));
        QVERIFY(path.isEmpty());
    }

    // A NaN sample is a gap: the line ends before it and starts again after it,
    // never reaching the plot's edge.
    void tracePathBreaksAtNaN_data()
    {
        const float nan = std::numeric_limits<float>::quiet_NaN();
        QTest::addColumn<PlotSeries>("xs");
        QTest::addColumn<PlotSeries>("ys");
        QTest::addColumn<QList<QPointF>>("moves");
        QTest::addColumn<int>("lines");
        // A sample (x, y) lies at (10x, 100 - 10y), so the two pieces start at (10, 90) and (40,
        // 60), with one line in each.
        QTest::newRow("y gap") << PlotSeries{1, 2, 3, 4, 5} << PlotSeries{1, 2, nan, 4, 5}
                               << QList<QPointF>{{10, 90}, {40, 60}} << 2;
        // A lone sample between gaps draws nothing.
        QTest::newRow("x gap") << PlotSeries{1, nan, 3, 4} << PlotSeries{1, 2, 3, 4}
                               << QList<QPointF>{{30, 70}} << 1;
        // The last sample stands alone after the gap and leaves a move to (40, 60) without a line.
        // The lone first sample of the row above leaves not even that, because QPainterPath
        // replaces a move that is directly followed by another.
        QTest::newRow("leading and repeated")
            << PlotSeries{nan, 1, 2, nan, nan, 4} << PlotSeries{0, 1, 2, 3, nan, 4}
            << QList<QPointF>{{10, 90}, {40, 60}} << 1;
        QTest::newRow("all NaN") << PlotSeries{nan, nan} << PlotSeries{1, 2} << QList<QPointF>{} << 0;
    }
    void tracePathBreaksAtNaN()
    {
        QFETCH(PlotSeries, xs);
        QFETCH(PlotSeries, ys);
        QFETCH(int, lines);
        QPainterPath path;
        XYRenderer::buildTracePath(path, PlotSeriesPair{xs, ys}, {0, 10, 0, 10}, QRect(0, 0, 100, 100));
        QList<QPointF> moves;
        int lineCount = 0;
        // An empty path still holds its initial move to (0, 0).
        for (int i = 0; i < path.elementCount() && !path.isEmpty(); ++i) {
            const QPainterPath::Element e = path.elementAt(i);
            // dataToPixel() turns NaN into pixel 0, so a NaN that slipped into the path would show
            // up as a zero coordinate; the finite samples in the table all map above 0.
            QVERIFY2(e.x > 0 && e.y > 0, "a sample drawn at the plot's edge");
            if (e.isMoveTo())
                moves << QPointF(e);
            else
                ++lineCount;
        }
        QTEST(moves, "moves");
        QCOMPARE(lineCount, lines);
    }

    void staticTextCacheFlushesAfterItHoldsMoreThan256()
    {
        StaticTextCache cache;
        for (int i = 0; i < 257; ++i)
            QCOMPARE(cache.lookup(QString::number(i)).text(), QString::number(i));
        // The size is tested before a text is added: the 257th lookup found 256 entries, which is
        // still allowed, so nothing has been flushed yet.
        QCOMPARE(cache.size(), 257);
        // Even a text the cache holds is looked up after the flush.
        QTest::ignoreMessage(QtInfoMsg, "Static Text Cache Flush");
        // The message announced above must arrive or the test fails, so this lookup has to be the
        // one that flushes. "5" is then stored afresh as the only entry.
        const QStaticText &again = cache.lookup(QStringLiteral("5"));
        QCOMPARE(again.text(), QStringLiteral("5"));
        QCOMPARE(again.performanceHint(), QStaticText::AggressiveCaching);
        QCOMPARE(cache.size(), 1);
    }
};

CORVAK_TEST_MAIN(TestPlotAxes)
#include "tst_plotaxes.moc"
