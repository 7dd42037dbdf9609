/*
 * Renders XY plots in real windows and checks the pixels, the published surface rectangle and the
 * calls that reach the data source. A test hands a source to a small fixture that builds window,
 * configuration and view, waits until the window is exposed, then grabs two frames so that layout
 * and picture agree. Only after that does it turn data values into pixel positions through the
 * surface rectangle. Sources are either a static presenter filled with points or a recording stub
 * that offers chosen data indexes.
 */
#include "plotaxisconfig.h"
#include "plotconfig.h"
#include "plotseriesconfig.h"
#include "plotxyview.h"
#include "staticplotpresenter.h"
#include "testenvironment.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QSet>

#include <limits>
#include <optional>

namespace {

// A source offering the data indexes it is given, each with its own trace colour
// and the same diagonal, and recording what the plot asks of it.
class LayeredSource : public PlotDataSource
{
public:
    // Starts with no index on offer; a test switches on the ones it needs.
    AvailableDataIndexes flags{};
    QHash<int, QColor> colours;
    PlotSeriesPair line{{0, 10}, {0, 10}};
    // A set, so fetching the same series again in a later frame does not raise its size.
    QSet<CorvakId::Raw> yIdsFetched;
    QList<QVariantList> offsets;
    QList<QVariantList> cursorsSet;
    int places = 2;

    void getTimeSeries(DataIndex, CorvakId::Raw, PlotSeriesPair &) override {}
    void getXYSeries(DataIndex, CorvakId::Raw, CorvakId::Raw yId, PlotSeriesPair &out) override
    {
        yIdsFetched.insert(yId);
        out = line;
    }
    PlotValueRange getValueRange(DataIndex, CorvakId::Raw) override { return {}; }
    double getValueAtTime(DataIndex, CorvakId::Raw, TimestampMs) override { return 0; }
    double getValueAtValue(DataIndex, CorvakId::Raw, CorvakId::Raw, double value) override { return value; }
    // The middle of the fixture's 0..10 range, so a cursor dot would sit halfway along the
    // diagonal. Pixel checks on the line have to avoid that spot or turn the cursor off.
    double getCursorValue(DataIndex, CorvakId::Raw) override { return 5; }
    AvailableDataIndexes availableDataIndexes() override { return flags; }
    std::optional<DataIndexColors> dataIndexColors(DataIndex index) override
    {
        // An index without an entry answers with no value at all, which the plot can tell apart
        // from a colour.
        if (!colours.contains(index))
            return std::nullopt;
        return DataIndexColors{colours.value(index), colours.value(index)};
    }
    void setCursorFromTimeValue(DataIndex, double) override {}
    void setCursorFromValue(DataIndex index, CorvakId::Raw id, double value) override
    {
        cursorsSet.append({int(index), id, value});
    }
    void offsetCursorLogPosition(DataIndex index, CorvakId::Raw id, int offset) override
    {
        offsets.append({int(index), id, offset});
    }
    QString channelName(CorvakId::Raw) override { return QStringLiteral("Channel"); }
    QString channelUnits(CorvakId::Raw) override { return QStringLiteral("u"); }
    int decPlaces(CorvakId::Raw) override { return places; }
};

constexpr CorvakId::Raw xChannel = 0x01000064;
constexpr CorvakId::Raw yChannel = 0x01000071;

// A shown plot of 0..10 against 0..10 with a font of fixed pixel size.
struct ShownPlot
{
    // As the first member it is destroyed last. It owns the view through its content item, so the
    // configuration is gone before the view is, and the view has to cope with that. The source
    // belongs to the caller and is declared before the fixture, so it outlives both.
    QQuickWindow window;
    PlotConfig config;
    PlotXYView *view = nullptr;

    explicit ShownPlot(PlotDataSource *source)
    {
        view = new PlotXYView(window.contentItem());
        view->setSize(QSizeF(400, 300));
        QFont font;
        font.setPixelSize(12);
        view->set_font(font);
        view->set_showLegend(false);
        // Wide enough that a position truncated to whole pixels still has line colour within one
        // pixel of it.
        view->set_dataLineWidth(3);
        view->set_plotConfig(&config);
        view->set_plotData(source);
        PlotSeriesConfig *x = config.getXSeriesConfig(0);
        x->set_seriesId(xChannel);
        x->set_displayMin(0);
        x->set_displayMax(10);
        PlotSeriesConfig *y = config.getYSeriesConfig(0);
        y->set_seriesId(yChannel);
        y->set_displayMin(0);
        y->set_displayMax(10);
        y->set_displayColor(QStringLiteral("#ff0000"));
        window.resize(400, 300);
        // Showing is asynchronous, so a test must wait for exposure before it grabs a frame.
        window.show();
    }

    // Two frames: the published surface is the previous frame's layout.
    QImage settledFrame()
    {
        window.grabWindow();
        // Marks the item as changed. Without it the second grab could reuse the picture drawn with
        // the layout of the first.
        view->update();
        return window.grabWindow();
    }
};

// Compares each channel with a tolerance below 60 and ignores alpha. Against pure red, (200, 0, 0)
// differs by 55 and passes, while (190, 0, 0) differs by 65 and fails. Blended line edges can thus
// match, but red, green and blue are never taken for each other.
bool near(const QColor &a, const QColor &b)
{
    return qAbs(a.red() - b.red()) < 60 && qAbs(a.green() - b.green()) < 60 && qAbs(a.blue() - b.blue()) < 60;
}

// Whether a pixel within one of `at` has the colour.
bool colourNear(const QImage &image, QPoint at, const QColor &colour)
{
    // Nine pixels are tried, which absorbs the truncation when a caller converts a fraction of the
    // surface to whole pixels.
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            if (near(image.pixelColor(at + QPoint(dx, dy)), colour))
                return true;
        }
    }
    return false;
}

} // namespace

class TestPlotXYView : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs this once before the other tests, so the graphics API is chosen before the
    // first window is created, as Qt requires.
    void initTestCase()
    {
        // The framebuffer plot needs the OpenGL scene graph.
        QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGL);
    }

    void staticDiagonalLandsOnItsPixels()
    {
        StaticPlotPresenter source;
        source.appendToSeries(0, 0);
        source.appendToSeries(10, 10);
        ShownPlot plot(&source);
        QVERIFY(QTest::qWaitForWindowExposed(&plot.window));
        const QImage frame = plot.settledFrame();
        const QRect surface = plot.view->plottingSurfaceRect();
        QVERIFY(surface.x() > 0);        // room for the y axis
        QVERIFY(surface.height() < 300); // and the x axis
        frame.save(QDir::temp().filePath(QStringLiteral("velmoran-plotxy-diagonal.png")));
        // Image rows grow downwards, so y is measured up from the bottom edge. With a surface of
        // 365 by 272 at (35, 0), t = 0.25 gives x = 35 + 91 = 126 and y = 272 - 68 = 204.
        for (double t : {0.1, 0.25, 0.5, 0.75, 0.9}) {
            const QPoint p(int(surface.x() + surface.width() * t),
                           int(surface.y() + surface.height() - surface.height() * t));
            QVERIFY2(colourNear(frame, p, Qt::red),
                     qPrintable(QStringLiteral("%1,%2").arg(p.x()).arg(p.y())));
        }
        // A quarter from the left and a quarter from the top, where a diagonal drawn upside down
        // would pass. It also fails a surface filled with red.
        const QPoint off(surface.x() + surface.width() / 4, surface.y() + surface.height() / 4);
        QVERIFY(!colourNear(frame, off, Qt::red));
    }

    void usableFromQml()
    {
        // As the program registers them.
        qmlRegisterUncreatableType<PlotDataSource>("Corvak", 1, 0, "PlotDataSource",
                                                   "Can not create this class");
        qmlRegisterType<PlotConfig>("Corvak", 1, 0, "PlotConfig");
        qmlRegisterType<PlotAxisConfig>("Corvak", 1, 0, "PlotAxisConfig");
        qmlRegisterType<PlotSeriesConfig>("Corvak", 1, 0, "PlotSeriesConfig");
        qmlRegisterType<StaticPlotPresenter>("Corvak", 1, 0, "StaticPlotPresenter");
        qmlRegisterType<PlotXYView>("Corvak", 1, 0, "PlotXYView");
        QQmlEngine engine;
        QQmlComponent component(&engine);
        component.setData(R"(
            import QtQuick
            import Corvak 1.0
            PlotXYView {
                width: 300; height: 200
                dataLineWidth: 3
                font.pixelSize: 12
                property int xCount: config.xSeries.rowCount()
                property string yTag: config.ySeries.getRowRoleData(7, "tag")
                plotConfig: PlotConfig { id: config; xAxis: PlotAxisConfig { majorDivisions: 4 } }
                plotData: StaticPlotPresenter { id: points }
                Component.onCompleted: {
                    points.appendToSeries(0, 0)
                    points.appendToSeries(4, 4)
                    config.xSeries.setRowRoleData(0, 4, "displayMax")
                    var y = config.getYSeriesConfig(0)
                    y.seriesId = 7
                    y.displayMax = 4
                    y.displayColor = "#00ff00"
                    y.nameOverride = "Boost"
                    y.unitsOverride = "bar"
                    var x = config.getXSeriesConfig(0)
                    x.nameOverride = "Cell"
                }
            })",
                          QUrl());
        // The created object has no parent, so the pointer owns it. A failed creation or another
        // type leaves it null, and the next line then prints the component's errors.
        std::unique_ptr<PlotXYView> view(qobject_cast<PlotXYView *>(component.create()));
        QVERIFY2(view, qPrintable(component.errorString()));
        QCOMPARE(view->property("xCount").toInt(), 1);
        QCOMPARE(view->property("yTag").toString(), QStringLiteral("ySeries"));
        QCOMPARE(view->plotConfig()->xAxis()->majorDivisions(), 4u);
        // The QML wrote this through the list's row and role name; reading it from the series
        // object shows that both reach the same value.
        QCOMPARE(view->plotConfig()->getXSeriesConfig(0)->displayMax(), 4.0);

        QQuickWindow window;
        // Sets the visual parent only; ownership stays with the pointer above.
        view->setParentItem(window.contentItem());
        window.resize(300, 200);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The same two frames as in the fixture's settledFrame, written out because this view
        // comes from QML.
        window.grabWindow();
        view->update();
        const QImage frame = window.grabWindow();
        frame.save(QDir::temp().filePath(QStringLiteral("velmoran-plotxy-qml.png")));
        const QRect s = view->plottingSurfaceRect();
        // Both axes end at 4 and the points run from (0, 0) to (4, 4), so the line crosses the
        // centre of the surface.
        const QPoint middle(s.x() + s.width() / 2, s.y() + s.height() / 2);
        QVERIFY2(colourNear(frame, middle, Qt::green), qPrintable(frame.pixelColor(middle).name()));
        // The legend's first row: the series' name in its colour, at the top left.
        bool legendInk = false;
        // The diagonal is near the bottom at these x positions, so green in this strip at the top
        // can only come from the legend.
        for (int x = s.x() + 5; x < s.x() + 40 && !legendInk; ++x) {
            for (int y = 2; y < 16 && !legendInk; ++y)
                legendInk = near(frame.pixelColor(x, y), Qt::green);
        }
        QVERIFY(legendInk);
        // The window was declared after the view and is destroyed first, so the view leaves it
        // beforehand.
        view->setParentItem(nullptr);
    }

    // Divisions and decimals a saved configuration or a binding may hold are
    // bounded where the frame uses them: the frame drawn is the one of the bounds.
    void hostileDivisionsAndDecimalsDrawTheirBounds()
    {
        // Each call builds its own source and window, so two frames differ only by the arguments.
        // The x decimals go in through the loaded configuration and the y decimals through the
        // source, which covers both routes.
        auto frameWith = [](unsigned minors, unsigned xPlaces, int yPlaces) {
            LayeredSource source;
            source.flags[0] = true;
            source.places = yPlaces;
            ShownPlot plot(&source);
            plot.view->set_showLegend(true);
            // The first placeholder occurs twice, and a single arg() call fills both places.
            const QString text = QStringLiteral(R"({"xAxis": {"minorDivisions": %1},
                "yAxis": {"minorDivisions": %1},
                "xSeries": [{"seriesId": %2, "displayMax": 10, "decPlaces": %3}]})")
                                     .arg(minors)
                                     .arg(xChannel)
                                     .arg(xPlaces);
            // QVERIFY returns without a value when it fails, which a lambda returning an image
            // can't do. The inner void lambda takes that return: the failure is recorded and the
            // outer one carries on.
            [&] { QVERIFY(plot.config.load(text)); }();
            [&] { QVERIFY(QTest::qWaitForWindowExposed(&plot.window)); }();
            return plot.settledFrame();
        };
        // These are the bounds themselves: 100 minor divisions and 17 decimals. The far larger
        // values in the next call must give the identical image.
        const QImage bounded = frameWith(100, 17, 17);
        const QImage hostile = frameWith(1000000000, 2000000000, 2000000000);
        // Two null images would compare equal, so the comparison means something only after this
        // check.
        QVERIFY(!bounded.isNull());
        QCOMPARE(hostile, bounded);
        // A negative count of decimals from the source reads as none.
        QCOMPARE(frameWith(100, 0, -5), frameWith(100, 0, 0));
    }

    // A series without a colour draws in the foreground colour, not in an opaque
    // black that the default background hides.
    void seriesWithoutColourDrawsInTheForeground()
    {
        StaticPlotPresenter source;
        source.appendToSeries(0, 0);
        source.appendToSeries(10, 10);
        ShownPlot plot(&source);
        // Takes away the red that the fixture gave the series.
        plot.config.getYSeriesConfig(0)->set_displayColor(QString());
        // Cyan is far from both black and the fixture's red, so neither could pass the colour
        // check.
        plot.view->set_foregroundColor(Qt::cyan);
        QVERIFY(QTest::qWaitForWindowExposed(&plot.window));
        const QImage frame = plot.settledFrame();
        const QRect s = plot.view->plottingSurfaceRect();
        for (double t : {0.25, 0.5, 0.75}) {
            const QPoint p(int(s.x() + s.width() * t), int(s.y() + s.height() - s.height() * t));
            QVERIFY2(colourNear(frame, p, Qt::cyan), qPrintable(frame.pixelColor(p).name()));
        }
    }

    // A reference line at a value that is no finite number is not drawn (NaN
    // would map to the plot's top edge).
    void nonFiniteReferenceLinesAreNotDrawn_data()
    {
        QTest::addColumn<double>("value");
        QTest::newRow("NaN") << std::numeric_limits<double>::quiet_NaN();
        QTest::newRow("infinity") << std::numeric_limits<double>::infinity();
        QTest::newRow("minus infinity") << -std::numeric_limits<double>::infinity();
    }
    void nonFiniteReferenceLinesAreNotDrawn()
    {
        QFETCH(double, value);
        StaticPlotPresenter source;
        source.appendToSeries(0, 0);
        source.appendToSeries(10, 10);
        const auto frameWith = [&source](std::optional<double> reference) {
            ShownPlot plot(&source);
            if (reference) {
                // Sets both limits on both axes, so a line drawn for any of the four would make
                // the frame differ from the plain one.
                for (PlotSeriesConfig *series :
                     {plot.config.getXSeriesConfig(0), plot.config.getYSeriesConfig(0)}) {
                    series->set_referenceLineMin(*reference);
                    series->set_referenceLineMax(*reference);
                    series->set_referenceLineMinVisible(true);
                    series->set_referenceLineMaxVisible(true);
                }
            }
            [&] { QVERIFY(QTest::qWaitForWindowExposed(&plot.window)); }();
            return plot.settledFrame();
        };
        const QImage plain = frameWith(std::nullopt);
        QVERIFY(!plain.isNull());
        // The control case: if a line at 5 changed nothing, the equality below would prove nothing
        // either.
        QVERIFY(frameWith(5.0) != plain); // a finite one is drawn
        QCOMPARE(frameWith(value), plain);
    }

    void surfaceLagsOneFrame()
    {
        StaticPlotPresenter source;
        ShownPlot plot(&source);
        QVERIFY(QTest::qWaitForWindowExposed(&plot.window));
        plot.window.grabWindow();
        // The first frame publishes the item's own rectangle: nothing was laid out yet.
        QTRY_COMPARE(plot.view->plottingSurfaceRect(), QRect(0, 0, 400, 300));
        plot.view->update();
        plot.window.grabWindow();
        QFont font = QGuiApplication::font();
        font.setPixelSize(12);
        // The layout is measured in font heights: 2.5 of them to the left of the surface and 2
        // below it. A height of 15 gives int(37.5) = 37, hence a rectangle at (37, 0) of 363 by
        // 270.
        const int h = QFontMetrics(font).height();
        QTRY_COMPARE(plot.view->plottingSurfaceRect(),
                     QRect(int(h * 2.5), 0, 400 - int(h * 2.5), 300 - 2 * h));
    }

    void selectedIndexIsDrawnLastInItsIndexColour_data()
    {
        QTest::addColumn<int>("selected");
        QTest::addColumn<QColor>("onTop");
        // Drawing in plain ascending order would leave 5 on top whatever is selected. The rows for
        // 0 and 1 are the ones that show the selection deciding.
        QTest::newRow("0 over 5 and 1") << 0 << QColor(Qt::red);
        QTest::newRow("5 over 1 and 0") << 5 << QColor(Qt::blue);
        QTest::newRow("1 over 5 and 0") << 1 << QColor(Qt::green);
    }
    void selectedIndexIsDrawnLastInItsIndexColour()
    {
        QFETCH(int, selected);
        QFETCH(QColor, onTop);
        LayeredSource source;
        for (int i : {0, 1, 5})
            source.flags[size_t(i)] = true;
        // The three indexes share one line, so whichever is drawn last covers the others and its
        // colour tells the order.
        source.colours = {{0, Qt::red}, {1, Qt::green}, {5, Qt::blue}};
        ShownPlot plot(&source);
        plot.view->set_selectedDataIndex(selected);
        plot.view->set_cursorDataIndex(16); // no cursor dot over the line
        QVERIFY(QTest::qWaitForWindowExposed(&plot.window));
        const QImage frame = plot.settledFrame();
        const QRect s = plot.view->plottingSurfaceRect();
        // Three tenths along the line, not its middle, in spite of the name. The width is
        // multiplied before dividing so that the integer division loses less.
        const QPoint middle(s.x() + s.width() * 3 / 10, int(s.y() + s.height() - s.height() * 0.3));
        QVERIFY2(colourNear(frame, middle, onTop), qPrintable(frame.pixelColor(middle).name()));
        for (const QColor &other : {QColor(Qt::red), QColor(Qt::green), QColor(Qt::blue)}) {
            if (other != onTop)
                QVERIFY(!near(frame.pixelColor(middle), other));
        }
    }

    void sixteenOfTwentySeriesAreFetched()
    {
        LayeredSource source;
        source.flags[0] = true;
        ShownPlot plot(&source);
        // Declared after the plot and so destroyed before it, while the plot's configuration still
        // refers to it.
        PlotSeriesConfigs twenty;
        int next = 1;
        twenty.resizeRecords(20, [&] {
            auto *series = new PlotSeriesConfig(&plot.config);
            // The ids run from 0x01000001 to 0x01000014, so an id's offset is the position of its
            // series, counted from 1.
            series->set_seriesId(CorvakId::Raw(0x01000000 + next++));
            return series;
        });
        plot.config.set_ySeries(&twenty);
        QVERIFY(QTest::qWaitForWindowExposed(&plot.window));
        plot.settledFrame();
        QCOMPARE(source.yIdsFetched.size(), 16);
        // The seventeenth series is the first one past the limit.
        QVERIFY(!source.yIdsFetched.contains(0x01000000 + 17));
    }

    void noChannelXDrawsNothing()
    {
        LayeredSource source;
        source.flags[0] = true;
        ShownPlot plot(&source);
        plot.config.getXSeriesConfig(0)->set_seriesId(0x21000002);
        QVERIFY(QTest::qWaitForWindowExposed(&plot.window));
        const QImage frame = plot.settledFrame();
        // With this x id the plot must not even ask for y data, which is stricter than drawing
        // nothing.
        QVERIFY(source.yIdsFetched.isEmpty());
        const QRect s = plot.view->plottingSurfaceRect();
        QVERIFY(!colourNear(frame, QPoint(s.x() + s.width() / 2, s.y() + s.height() / 2), Qt::red));
    }

    void keysStepTheCursorAndClicksPlaceIt()
    {
        LayeredSource source;
        // Index 3 is the lowest on offer, and the key steps below go to it. The click places the
        // cursor on index 2, which this source does not offer.
        source.flags[3] = true;
        source.flags[7] = true;
        ShownPlot plot(&source);
        QVERIFY(QTest::qWaitForWindowExposed(&plot.window));
        plot.settledFrame();
        const QRect s = plot.view->plottingSurfaceRect();

        // A left click gives focus and, at the next frame, places the source's cursor.
        const QPoint click(s.x() + s.width() / 2, s.y() + 10);
        QTest::mouseClick(&plot.window, Qt::LeftButton, Qt::NoModifier, click);
        QVERIFY(plot.view->hasActiveFocus());
        QCOMPARE(plot.view->cursorPosition(), click);
        plot.window.grabWindow();
        QTRY_COMPARE(source.cursorsSet.size(), 1);
        QCOMPARE(source.cursorsSet[0][0].toInt(), 2);
        QCOMPARE(source.cursorsSet[0][1].toUInt(), xChannel);
        // One pixel is roughly 0.03 on this axis, so the tolerance allows for a few pixels of
        // rounding.
        QVERIFY(qAbs(source.cursorsSet[0][2].toDouble() - 5.0) < 0.1);

        // Keys reach the view because the click gave it focus. A plain arrow steps by 3 and one
        // with Shift by 10, negative to the left. The Up key must add no entry, hence four
        // expected steps from five presses.
        QTest::keyClick(&plot.window, Qt::Key_Right);
        QTest::keyClick(&plot.window, Qt::Key_Right, Qt::ShiftModifier);
        QTest::keyClick(&plot.window, Qt::Key_Left);
        QTest::keyClick(&plot.window, Qt::Key_Left, Qt::ShiftModifier);
        QTest::keyClick(&plot.window, Qt::Key_Up);
        const QList<QVariantList> expected{
            {3, xChannel, 3}, {3, xChannel, 10}, {3, xChannel, -3}, {3, xChannel, -10}};
        QCOMPARE(source.offsets, expected);
    }

    void rightClickTogglesTheCrosshair()
    {
        StaticPlotPresenter source;
        ShownPlot plot(&source);
        QVERIFY(QTest::qWaitForWindowExposed(&plot.window));
        QTest::mouseMove(&plot.window, QPoint(100, 100));
        // Until the crosshair is enabled, pointer moves are not reported as hovering.
        QVERIFY(!plot.view->hovering());
        QTest::mouseClick(&plot.window, Qt::RightButton, Qt::NoModifier, QPoint(100, 100));
        QVERIFY(plot.view->crosshairEnabled());
        QTest::mouseMove(&plot.window, QPoint(120, 110));
        // Polled, because the hover may arrive only once the event loop has run.
        QTRY_VERIFY(plot.view->hovering());
        QCOMPARE(plot.view->hoverPosition(), QPoint(120, 110));
        const QImage frame = plot.settledFrame();
        frame.save(QDir::temp().filePath(QStringLiteral("velmoran-plotxy-crosshair.png")));
        // Eight pixels beside the pointer is out of reach of the crosshair's vertical line, so
        // this looks for the horizontal one.
        QVERIFY(colourNear(frame, QPoint(120 + 8, 110), Qt::white));
        QTest::mouseClick(&plot.window, Qt::RightButton, Qt::NoModifier, QPoint(120, 110));
        QVERIFY(!plot.view->crosshairEnabled());
        // Switching the crosshair off ends hovering at once, without a further pointer move.
        QVERIFY(!plot.view->hovering());
    }
};

CORVAK_TEST_MAIN(TestPlotXYView)
#include "tst_plotxyview.moc"
