/*
 * Drives a plot view without a window and checks when it asks for a repaint, what its pointers
 * read once their objects are gone, and where decimal places come from. A counting subclass turns
 * repaint requests into a number, which a test reads right after a presenter or configuration has
 * signalled a change. The last test also gives the view a QML context with a channel registry,
 * which the view looks up again when its source reports changed series.
 */
#include "channelfixture.h"
#include "channelmanager.h"
#include "plotaxisconfig.h"
#include "plotconfig.h"
#include "plotseriesconfig.h"
#include "plotview.h"
#include "staticplotpresenter.h"
#include "testenvironment.h"

#include <QQmlContext>
#include <QQmlEngine>
#include <QTemporaryDir>

namespace {

// Counts the repaints the base asks for; it is never shown, so needs no renderer.
class CountingPlotView : public PlotView
{
public:
    int repaints = 0;
    Renderer *createRenderer() const override { return nullptr; }

protected:
    void scheduleRepaint() override { ++repaints; }
};

constexpr CorvakId::Raw engineSpeed = 0x01000064; // 0 places
constexpr CorvakId::Raw oilPressure = 0x01000071;

} // namespace

class TestPlotView : public QObject
{
    Q_OBJECT
private slots:
    // Reasons are passed as plain numbers. With real-time traces hidden, reason 5 asks for no
    // repaint, and reason 6 does so only if the cursor, legend or selected index is 0. The other
    // reasons repaint a visible view even then, and an invisible view repaints for none of the
    // rows tried.
    void repaintsPerReason_data()
    {
        QTest::addColumn<int>("reason");
        QTest::addColumn<bool>("visible");
        QTest::addColumn<bool>("realTime");
        QTest::addColumn<QList<int>>("indexes"); // cursor, legend, selected
        QTest::addColumn<int>("repaints");
        // None of these is 0, so a repaint in a row using them can't come from an index that
        // points at the real-time data.
        const QList<int> references{1, 2, 15};
        QTest::newRow("window moved, real time shown") << 5 << true << true << references << 1;
        QTest::newRow("window moved, real time hidden") << 5 << true << false << references << 0;
        QTest::newRow("new data, real time hidden") << 6 << true << false << references << 0;
        QTest::newRow("new data, cursor at 0") << 6 << true << false << QList<int>{0, 2, 15} << 1;
        QTest::newRow("new data, legend at 0") << 6 << true << false << QList<int>{1, 0, 15} << 1;
        QTest::newRow("new data, selected 0") << 6 << true << false << QList<int>{1, 2, 0} << 1;
        QTest::newRow("cursor moved, real time hidden") << 1 << true << false << references << 1;
        QTest::newRow("data cleared") << 0 << true << false << references << 1;
        QTest::newRow("view changed") << 8 << true << true << references << 1;
        QTest::newRow("series changed") << 4 << true << true << references << 1;
        QTest::newRow("invisible, cursor moved") << 1 << false << true << references << 0;
        // All three indexes are 0 and real time is shown, yet invisibility wins.
        QTest::newRow("invisible, new data") << 6 << false << true << QList<int>{0, 0, 0} << 0;
        QTest::newRow("invisible, series changed") << 4 << false << true << references << 0;
    }
    void repaintsPerReason()
    {
        QFETCH(int, reason);
        QFETCH(bool, visible);
        QFETCH(bool, realTime);
        QFETCH(QList<int>, indexes);
        CountingPlotView view;
        view.setVisible(visible);
        view.set_realTimeTracesVisible(realTime);
        view.set_cursorDataIndex(indexes[0]);
        view.set_legendDataIndex(indexes[1]);
        view.set_selectedDataIndex(indexes[2]);
        StaticPlotPresenter source;
        view.set_plotData(&source);
        // Drops whatever the setters above may have counted, so that only the signal below is
        // measured.
        view.repaints = 0;
        emit source.updated(PlotDataSource::PlotUpdateReason(reason));
        QTEST(view.repaints, "repaints");
    }

    void sourcesAndConfigurationsConnectOnceAndStayConnected()
    {
        CountingPlotView view;
        StaticPlotPresenter first, second;
        QVERIFY(view.set_plotData(&first));
        QVERIFY(!view.set_plotData(&first));
        view.set_plotData(nullptr);
        view.set_plotData(&first); // set again after null: still one connection
        first.clearSeries();
        // One repaint in total: the setters before it asked for none, and the repeated assignment
        // did not connect the source twice, which would have given 2.
        QCOMPARE(view.repaints, 1);
        view.set_plotData(&second);
        view.set_plotDataSecondary(&first);
        // This source was the primary one earlier and is now the secondary. It must still count
        // once, so the two calls take the total from 1 to 3.
        first.clearSeries();
        second.clearSeries();
        QCOMPARE(view.repaints, 3);

        PlotConfig config;
        view.set_plotConfig(&config);
        view.repaints = 0;
        config.notifyPlotsOfChange();
        QCOMPARE(view.repaints, 1);
        view.set_plotConfig(nullptr);
        // The configuration is no longer set on the view but stays connected, so a change to its
        // axis still adds a repaint.
        config.xAxis()->set_majorDivisions(2);
        QCOMPARE(view.repaints, 2);
    }

    void whatQmlDestroysFirstReadsAsNull()
    {
        CountingPlotView view;
        PlotConfig config;
        view.set_plotConfig(&config);
        {
            // Everything in this block dies at its closing brace, while the view and the
            // configuration that point to it live on.
            StaticPlotPresenter source;
            view.set_plotData(&source);
            view.set_plotDataSecondary(&source);
            PlotSeriesConfigs list;
            PlotAxisConfig axis;
            config.set_ySeries(&list);
            config.set_zAxis(&axis);
        }
        QVERIFY(!view.plotData());
        QVERIFY(!view.plotDataSecondary());
        QVERIFY(!config.ySeries());
        QVERIFY(!config.zAxis());
        QVERIFY(!config.getYSeriesConfig(0));
        // A configuration whose y list and z axis are gone must still save, and load what it
        // saved.
        QVERIFY(config.load(config.save()));
    }

    void settersAnnounceOnlyChanges()
    {
        CountingPlotView view;
        QSignalSpy colour(&view, &PlotView::backgroundColorChanged);
        QCOMPARE(view.backgroundColor(), QColor(Qt::black));
        QCOMPARE(view.focusColor(), QColor(Qt::blue));
        // Black is already the default, so the setter returns false and sends no signal; the count
        // of 1 below belongs to white alone.
        QVERIFY(!view.set_backgroundColor(Qt::black));
        QVERIFY(view.set_backgroundColor(Qt::white));
        QCOMPARE(colour.count(), 1);
        QFont font = view.font();
        font.setPixelSize(31);
        QVERIFY(view.set_font(font));
        QVERIFY(!view.set_font(font));
        QVERIFY(view.set_legendDataIndex(99)); // stored as given
        QCOMPARE(view.legendDataIndex(), 99);
    }

    void decimalPlacesFollowTheRegistry()
    {
        // Declared before the registry, so the directory is removed only after the registry using
        // its database has been destroyed.
        QTemporaryDir dir;
        std::unique_ptr<ChannelManager> registry = corvak::test::makeLoadedChannelManager(
            corvak::test::writeSmallChannelDatabase(dir.filePath(QStringLiteral("channels.db"))));
        QVERIFY(registry->ready());

        QQmlEngine engine;
        QQmlContext context(engine.rootContext());
        CountingPlotView view;
        // The view is built in C++, so no engine gives it a context. Without this call it would
        // have none in which to find the channelManager property.
        QQmlEngine::setContextForObject(&view, &context);
        PlotConfig config;
        config.getXSeriesConfig(0)->set_seriesId(engineSpeed);
        config.getYSeriesConfig(0)->set_seriesId(oilPressure);
        // The same channel as the x series, for which the registry has 0 places. The override with
        // 5 therefore shows which of the two wins.
        config.getYSeriesConfig(1)->set_seriesId(engineSpeed);
        config.getYSeriesConfig(1)->set_overrideChannelManager(true);
        config.getYSeriesConfig(1)->set_decPlaces(5);
        PlotSeriesConfig zSeries;
        view.set_plotConfig(&config);
        StaticPlotPresenter source;
        view.set_plotData(&source);

        // No registry in the context yet: nothing changes.
        view.classBegin();
        view.componentComplete();
        QCOMPARE(config.getXSeriesConfig(0)->decPlaces(), 3u);

        context.setContextProperty(QStringLiteral("channelManager"), registry.get());
        QSignalSpy places(config.getXSeriesConfig(0), &PlotSeriesConfig::decPlacesChanged);
        source.clearSeries(); // SeriesChanged resolves the registry again
        QCOMPARE(places.count(), 1);
        QCOMPARE(config.getXSeriesConfig(0)->decPlaces(), 0u);
        QCOMPARE(int(config.getYSeriesConfig(0)->decPlaces()), registry->decPlaces(oilPressure));
        QCOMPARE(config.getYSeriesConfig(1)->decPlaces(), 5u);
        // Resolving again yields the same 0 places, so no second change signal may follow.
        source.clearSeries();
        QCOMPARE(places.count(), 1);
    }
};

// The test class has its Q_OBJECT in a .cpp file, so the moc output has to be included below;
// without it the meta-object code would be missing at link time.
CORVAK_TEST_MAIN(TestPlotView)
#include "tst_plotview.moc"
