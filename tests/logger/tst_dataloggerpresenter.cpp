/*
 * Checks how DataLoggerPresenter turns the rows of a real DataLogger into a plot window, a cursor
 * and series data, both while following live data and while paused or after loading a file. Each
 * test gets a new logger and presenter, feeds them through record() under a manual clock, then
 * compares the window, the series and the reasons carried by the updated signal. Tests of a paused
 * view go through pausedOn(), which records a long log first, pauses by setting the cursor and
 * then sets the window. Recorded values are the time divided by 100, so an expected value also
 * tells which row was read.
 */
#include "datalogger.h"
#include "dataloggerpresenter.h"
#include "manualclock.h"
#include "recordedlogwriter.h"
#include "registryfixture.h"
#include "testenvironment.h"

#include <QSignalSpy>
#include <QTemporaryDir>

#include <limits>

namespace {

LiveValueList one(CorvakId::Raw id, double v)
{
    return {{CorvakId(id), QVariant(v)}};
}

// Takes the first argument of every captured emission as an int, in emission order, so a test can
// compare the whole sequence or just its last entry.
QList<int> reasons(const QSignalSpy &spy)
{
    QList<int> out;
    for (const auto &args : spy)
        out.append(args.at(0).toInt());
    return out;
}

} // namespace

class TestDataLoggerPresenter : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    RegistryFixture m_registry;
    ManualClock m_clock{0, 0};
    std::unique_ptr<DataLogger> m_logger;
    std::unique_ptr<DataLoggerPresenter> m_presenter;

    // Records channel 1 at every 100 ms from `from` to `to`, with the clock at each batch.
    void record(TimestampMs from, TimestampMs to)
    {
        // Both ends are included: record(0, 20000) logs 201 rows, the last with value 200. A call
        // with from equal to to logs exactly one row.
        for (TimestampMs t = from; t <= to; t += 100) {
            // The clock moves before the batch is logged, so the logger sees a current time equal
            // to the batch's own timestamp.
            m_clock.setNow(t);
            m_logger->logValues(qulonglong(t), one(1, double(t) / 100));
        }
        // Lets work posted to the event loop run before the caller checks the presenter.
        QCoreApplication::processEvents();
    }

    // Paused over a recording from 0 to 100000, showing [start, end].
    void pausedOn(TimestampMs start, TimestampMs end, double cursor)
    {
        record(0, 100000);
        // Setting the cursor is what pauses the presenter, even when the time does not change. It
        // has to come before setWindow(), because a window set while live data is followed does
        // not become the shown one.
        m_presenter->setCursorFromTimeValue(PlotDataSource::INDEX_REALTIME_FIXED_WINDOW, cursor);
        m_presenter->setWindow(start, end);
    }

    DataLoggerPresenter &p() { return *m_presenter; }

private slots:
    void init()
    {
        // The clock is shared between tests and keeps the last time of the previous one, so it
        // goes back to 0 before the logger is created.
        m_clock.setNow(0);
        m_logger = std::make_unique<DataLogger>(m_registry.manager());
        m_logger->setClock(&m_clock);
        m_presenter = std::make_unique<DataLoggerPresenter>(m_logger.get(), m_registry.manager());
    }
    void cleanup()
    {
        // The presenter was given a raw pointer to the logger, so it is destroyed first.
        m_presenter.reset();
        m_logger.reset();
    }

    void initialState()
    {
        QVERIFY(p().followNewData() && p().recordNewData() && !p().paused());
        QCOMPARE(p().defaultRealTimeWindowMs(), 10000.0);
        QCOMPARE(p().timePerDivisionMs(), 1000.0);
        QCOMPARE(p().cursorTimeMs(), 0.0);
        const auto flags = p().availableDataIndexes();
        QVERIFY(flags[0]);
        // Together with the check of flags[0], a count of one proves that no other index is
        // reported as available.
        QCOMPARE(std::count(flags.begin(), flags.end(), true), 1);
    }

    void followsTheNewestData()
    {
        QSignalSpy updated(&p(), &PlotDataSource::updated);
        record(0, 20000);
        QCOMPARE(p().windowStartTimeMs(), 10000.0);
        QCOMPARE(p().windowEndTimeMs(), 20000.0);
        QCOMPARE(p().windowTotalTimeMs(), 10000.0);
        QCOMPARE(p().loggedStartTimeMs(), 0.0);
        QCOMPARE(p().loggedEndTimeMs(), 20000.0);
        QCOMPARE(p().loggedTotalTimeMs(), 20000.0);
        QVERIFY(reasons(updated).contains(PlotDataSource::NewData));
        QVERIFY(reasons(updated).contains(PlotDataSource::WindowMoved));

        // Following reads back over the window plus a second; the newest value is the cursor value.
        PlotSeriesPair out;
        // Puts a marker in the first series: getTimeSeries() is expected to fill only the second
        // and leave this one untouched.
        out.first = {42};
        p().getTimeSeries(PlotDataSource::INDEX_REALTIME_FIXED_WINDOW, 1, out);
        QCOMPARE(out.first, PlotSeries{42});
        QCOMPARE(out.second.size(), size_t(2 * 111)); // 20000 back to 9000
        // The second series holds time and value in turn, with times relative to the newest row
        // and the newest row first. 9000 to 20000 in steps of 100 is 111 rows, hence 222 numbers,
        // and the last pair starts with 9000 - 20000 = -11000.
        QCOMPARE(out.second[0], 0.0f);
        QCOMPARE(out.second[1], 200.0f);
        QCOMPARE(out.second[out.second.size() - 2], -11000.0f);
        QCOMPARE(p().getCursorValue(PlotDataSource::INDEX_REALTIME_FIXED_WINDOW, 1), 200.0);
        QCOMPARE(p().getValueAtValue(PlotDataSource::INDEX_REALTIME_FIXED_WINDOW, 1, 2, 3.0), 200.0);
    }

    void otherIndexesGiveEmptyResults_data()
    {
        QTest::addColumn<int>("index");
        for (int i : {1, 2, 14, 15, 16})
            QTest::newRow(qPrintable(QString::number(i))) << i;
    }
    void otherIndexesGiveEmptyResults()
    {
        QFETCH(int, index);
        record(0, 2000);
        const auto i = PlotDataSource::DataIndex(index);
        // The series start with contents so that the test can tell "left as it was" from
        // "cleared": for these indexes neither getter may change them.
        PlotSeriesPair out{{1}, {2, 3}};
        p().getTimeSeries(i, 1, out);
        p().getXYSeries(i, 1, 1, out);
        QCOMPARE(out.first, PlotSeries{1});
        QCOMPARE(out.second, (PlotSeries{2, 3}));
        QCOMPARE(p().getValueRange(i, 1), (PlotValueRange{0, 0}));
        QCOMPARE(p().getValueAtTime(i, 1, 1000), 0.0);
        QCOMPARE(p().getValueAtValue(i, 1, 1, 1.0), 0.0);
        QCOMPARE(p().getCursorValue(i, 1), 0.0);
        QVERIFY(!p().dataIndexColors(i).has_value());
    }

    void cursorPausesAndFreezesTheView()
    {
        record(0, 20000);
        // The spies are created after recording, so the exact comparison below sees only what the
        // cursor call emits.
        QSignalSpy updated(&p(), &PlotDataSource::updated);
        QSignalSpy historic(m_logger.get(), &DataLogger::historicValuesChanged);
        // The cursor time is unchanged (0), yet the cursor still pauses and announces itself.
        p().setCursorFromTimeValue(PlotDataSource::INDEX_REALTIME_FIXED_WINDOW, 0);
        QVERIFY(p().paused());
        QVERIFY(!p().recordNewData() && !p().followNewData());
        QVERIFY(!m_logger->recordNewData());
        QCOMPARE(reasons(updated), QList<int>{PlotDataSource::CursorMoved});
        QCOMPARE(historic.size(), 0);

        p().setCursorFromTimeValue(PlotDataSource::INDEX_REALTIME_FIXED_WINDOW, 15050.7);
        QCOMPARE(historic.size(), 1);
        // The fraction is dropped, 15050.7 becoming 15050. That time lies between the rows at
        // 15000 and 15100, and the cursor value is that of the earlier one, 150.
        QCOMPARE(historic.at(0).at(0).value<TimestampMs>(), 15050);
        QCOMPARE(p().getCursorValue(PlotDataSource::INDEX_REALTIME_FIXED_WINDOW, 1), 150.0);
        QCOMPARE(p().getValueAtValue(PlotDataSource::INDEX_REALTIME_FIXED_WINDOW, 1, 1, 1.0), 0.0);

        // Paused: new batches are not recorded and the window stays where it froze.
        record(20100, 25000);
        QCOMPARE(p().windowStartTimeMs(), 10000.0);
        QCOMPARE(p().windowEndTimeMs(), 20000.0);
        PlotSeriesPair out;
        p().getTimeSeries(PlotDataSource::INDEX_REALTIME_FIXED_WINDOW, 1, out);
        // While paused the series runs from oldest to newest, the reverse of the live order, with
        // times relative to the window's end: 9000 - 20000 = -11000 first and 0 last.
        QCOMPARE(out.second.front(), -11000.0f); // margin of a second before the window
        QCOMPARE(out.second[out.second.size() - 2], 0.0f);

        // Resuming restarts recording and following and forgets the opened log's name.
        p().set_paused(false);
        QVERIFY(p().recordNewData() && p().followNewData() && m_logger->recordNewData());
        // The clock already stands at 25000, yet the resume time is that of the last recorded row,
        // 20000.
        QCOMPARE(p().resumeTimeMs(), 20000.0); // the log clock restarts from the newest row
    }

    void zoom_data()
    {
        QTest::addColumn<double>("cursor");
        QTest::addColumn<double>("factor");
        QTest::addColumn<TimestampMs>("start");
        QTest::addColumn<TimestampMs>("end");
        QTest::addColumn<TimestampMs>("viewStart");
        QTest::addColumn<TimestampMs>("viewEnd");
        // The factor is a percentage of the span. 1 on 10000 ms removes 100 ms, and with the
        // cursor out of view each side loses 50.
        QTest::newRow("in, cursor outside: centred")
            << 5000.0 << 1.0 << TimestampMs(20000) << TimestampMs(30000) << TimestampMs(20050)
            << TimestampMs(29950);
        // The span is again 9900 ms, but the whole view lies 55 ms earlier than the centred
        // result, towards the cursor. The 80% row mirrors this with 55 ms later, and at 50% there
        // is no shift.
        QTest::newRow("in, cursor at 20%") << 22000.0 << 1.0 << TimestampMs(20000) << TimestampMs(30000)
                                           << TimestampMs(19995) << TimestampMs(29895);
        QTest::newRow("in, cursor at 80%") << 28000.0 << 1.0 << TimestampMs(20000) << TimestampMs(30000)
                                           << TimestampMs(20105) << TimestampMs(30005);
        QTest::newRow("in, cursor at 50%") << 25000.0 << 10.0 << TimestampMs(20000) << TimestampMs(30000)
                                           << TimestampMs(20500) << TimestampMs(29500);
        // A negative factor widens the view: 2% of 10000 is 200 ms, 100 on each side.
        QTest::newRow("out") << 5000.0 << -2.0 << TimestampMs(20000) << TimestampMs(30000)
                             << TimestampMs(19900) << TimestampMs(30100);
        // 40% off a 30 ms view would leave 18 ms, so the window is expected to stay as it is.
        QTest::newRow("in beyond the limit") << 5000.0 << 40.0 << TimestampMs(20000) << TimestampMs(20030)
                                             << TimestampMs(20000) << TimestampMs(20030);
        // The view already covers the whole log. The extra 5000 ms on each side would pass its
        // ends, so both are held at 0 and 100000.
        QTest::newRow("out past the log") << 5000.0 << -10.0 << TimestampMs(0) << TimestampMs(100000)
                                          << TimestampMs(0) << TimestampMs(100000);
    }
    void zoom()
    {
        QFETCH(double, cursor);
        QFETCH(double, factor);
        QFETCH(TimestampMs, start);
        QFETCH(TimestampMs, end);
        QFETCH(TimestampMs, viewStart);
        QFETCH(TimestampMs, viewEnd);
        pausedOn(start, end, cursor);
        QSignalSpy updated(&p(), &PlotDataSource::updated);
        p().zoom(factor);
        QCOMPARE(p().windowStartTimeMs(), double(viewStart));
        QCOMPARE(p().windowEndTimeMs(), double(viewEnd));
        QCOMPARE(p().windowTotalTimeMs(), double(viewEnd - viewStart));
        // Also holds for the rows where the window does not change: ViewChanged must still be
        // emitted, and last() needs at least one entry.
        QCOMPARE(reasons(updated).last(), int(PlotDataSource::ViewChanged));
    }

    void pan_data()
    {
        QTest::addColumn<double>("factor");
        QTest::addColumn<TimestampMs>("start");
        QTest::addColumn<TimestampMs>("end");
        QTest::addColumn<TimestampMs>("viewStart");
        QTest::addColumn<TimestampMs>("viewEnd");
        // Panning moves by half the factor in percent of the span: 1 gives 0.5% of 10000, or 50
        // ms, and -10 gives 500 ms to the left.
        QTest::newRow("right by 0.5%")
            << 1.0 << TimestampMs(20000) << TimestampMs(30000) << TimestampMs(20050) << TimestampMs(30050);
        QTest::newRow("left by 5%") << -10.0 << TimestampMs(20000) << TimestampMs(30000) << TimestampMs(19500)
                                    << TimestampMs(29500);
        // Each edge is limited on its own. The start is held at 0 while the end still moves to
        // 9500, so the view shrinks to 9500 ms instead of stopping. The next row does the same at
        // the other end.
        QTest::newRow("left at the log's start")
            << -10.0 << TimestampMs(0) << TimestampMs(10000) << TimestampMs(0) << TimestampMs(9500);
        QTest::newRow("right at the log's end")
            << 10.0 << TimestampMs(90000) << TimestampMs(100000) << TimestampMs(90500) << TimestampMs(100000);
    }
    void pan()
    {
        QFETCH(double, factor);
        QFETCH(TimestampMs, start);
        QFETCH(TimestampMs, end);
        QFETCH(TimestampMs, viewStart);
        QFETCH(TimestampMs, viewEnd);
        pausedOn(start, end, 0);
        QSignalSpy updated(&p(), &PlotDataSource::updated);
        p().pan(factor);
        QCOMPARE(p().windowStartTimeMs(), double(viewStart));
        QCOMPARE(p().windowEndTimeMs(), double(viewEnd));
        QCOMPARE(reasons(updated).last(), int(PlotDataSource::ViewChanged));
    }

    void panCursorStaysInTheView()
    {
        pausedOn(20000, 30000, 29990);
        // The cursor uses the same step as pan(), 0.5% of the view per unit: 29990 + 500 would be
        // 30490 and is held at 30000. The -1 below then moves it 50 ms back.
        p().panCursor(10); // +500 ms, held at the view's end
        QCOMPARE(p().cursorTimeMs(), 30000.0);
        p().panCursor(-1);
        QCOMPARE(p().cursorTimeMs(), 29950.0);
        p().setCursorFromTimeValue(PlotDataSource::INDEX_REALTIME_FIXED_WINDOW, 20010);
        p().panCursor(-10);
        QCOMPARE(p().cursorTimeMs(), 20000.0);
    }

    void timePerDivision_data()
    {
        QTest::addColumn<TimestampMs>("span");
        QTest::addColumn<double>("perDivision");
        // Pairs lie on both sides of each threshold, which belongs to the larger step: 799 ms
        // gives 10 per division and 800 gives 100. From 15000 on the value stays at 2000.
        const QList<std::pair<TimestampMs, double>> table{
            {799, 10},   {800, 100},   {1999, 100},   {2000, 200},   {3999, 200},  {4000, 500},
            {6999, 500}, {7000, 1000}, {14999, 1000}, {15000, 2000}, {60000, 2000}};
        for (const auto &[span, perDivision] : table)
            QTest::newRow(qPrintable(QString::number(span))) << span << perDivision;
    }
    void timePerDivision()
    {
        QFETCH(TimestampMs, span);
        QFETCH(double, perDivision);
        pausedOn(20000, 20000 + span, 0);
        QCOMPARE(p().timePerDivisionMs(), perDivision);
    }

    void timePerDivisionFollowsTheDefaultWindowWhileLive()
    {
        record(0, 20000);
        p().set_defaultRealTimeWindowMs(3000);
        p().setWindow(0, 100); // a view of 100 ms counts only once paused
        // 200 belongs to the 3000 ms default window; the 100 ms view would have given 10.
        QCOMPARE(p().timePerDivisionMs(), 200.0);
        record(20100, 20100);
        QCOMPARE(p().windowStartTimeMs(), 17100.0);
        p().set_followNewData(false); // freezes what is shown
        p().setWindow(1000, 2000);
        QCOMPARE(p().windowStartTimeMs(), 1000.0);
        QCOMPARE(p().windowEndTimeMs(), 2000.0);
    }

    void pinnedWindows()
    {
        record(0, 20000);
        m_clock.setNow(20500);
        p().pinWindowStartToNow();
        // The clock is ahead of the newest row at 20000, so the pinned start lies after all data
        // and the total is reported as 0, not as a negative span.
        QCOMPARE(p().windowStartTimeMs(), 20500.0);
        QCOMPARE(p().windowTotalTimeMs(), 0.0);
        PlotSeriesPair out{{7}, {7}};
        p().getXYSeries(PlotDataSource::INDEX_REALTIME_FIXED_WINDOW, 1, 1, out);
        QCOMPARE(out.first, PlotSeries{7}); // pinned with no span yet: nothing

        record(20600, 23000);
        QCOMPARE(p().windowStartTimeMs(), 20500.0); // the start stays, the end follows
        QCOMPARE(p().windowEndTimeMs(), 23000.0);
        m_clock.setNow(23050);
        p().pinWindowEndToNow();
        record(23100, 24000);
        QCOMPARE(p().windowEndTimeMs(), 23050.0);
        QCOMPARE(p().windowTotalTimeMs(), 2550.0);
        p().getXYSeries(PlotDataSource::INDEX_REALTIME_FIXED_WINDOW, 1, 1, out);
        // The earlier 7 is gone, so a filled series replaces the old contents. Unlike the time
        // series there is no margin of a second: only rows inside 20500 to 23050 count. Both axes
        // read channel 1, so the two series are equal.
        QCOMPARE(out.first.size(), size_t(25)); // 20600 .. 23000 in range, values only
        QCOMPARE(out.first, out.second);

        p().unpinWindow();
        // Without pins the window is again the default 10000 ms, counted back from the newest row
        // at 24000.
        QCOMPARE(p().windowStartTimeMs(), 14000.0);
        QCOMPARE(p().windowEndTimeMs(), 24000.0);
        p().getXYSeries(PlotDataSource::INDEX_REALTIME_FIXED_WINDOW, 1, 1, out);
        QCOMPARE(out.first.front(), 240.0f); // back from the newest row
    }

    void loadShowsTheWholeFile()
    {
        record(1000, 5000);
        QVERIFY(p().saveToFile(QUrl::fromLocalFile(m_dir.filePath("a log.dlf"))));
        p().set_paused(true);
        p().setWindow(2000, 3000);
        QVERIFY(p().saveVisibleWindowToFile(QUrl::fromLocalFile(m_dir.filePath("window.dlf"))));
        // Recording has to be on again before the load, or the spy below would have no change from
        // true to false to count.
        p().set_paused(false);
        p().clearDataLogger();

        QSignalSpy recording(&p(), &DataLoggerPresenter::recordNewDataChanged);
        QVERIFY(p().loadFromFile(QUrl::fromLocalFile(m_dir.filePath("window.dlf"))));
        QCOMPARE(p().lastOpenedLogName(), QStringLiteral("window.dlf"));
        QVERIFY(!p().followNewData());
        QVERIFY(!p().paused()); // a load does not change the pause switch
        // The logger stopped recording on the load, and the presenter says so.
        QVERIFY(!m_logger->recordNewData());
        QVERIFY(!p().recordNewData());
        QCOMPARE(recording.size(), 1);
        QCOMPARE(p().windowStartTimeMs(), 2000.0);
        QCOMPARE(p().windowEndTimeMs(), 3000.0);

        QVERIFY(p().loadFromFile(QUrl::fromLocalFile(m_dir.filePath("a log.dlf"))));
        QCOMPARE(p().lastOpenedLogName(), QStringLiteral("a log.dlf"));
        QCOMPARE(p().loggedStartTimeMs(), 1000.0);
        QCOMPARE(p().windowStartTimeMs(), 1000.0);
        QCOMPARE(p().windowEndTimeMs(), 5000.0);
        // The cursor lies before the first row at 1000, so the oldest value is returned: 1000 /
        // 100 = 10.
        QCOMPARE(p().getCursorValue(PlotDataSource::INDEX_REALTIME_FIXED_WINDOW, 1),
                 10.0); // at the cursor, 0

        QSignalSpy errors(&p(), &DataLoggerPresenter::fileError);
        // The percent sign is part of the file name here, so %20 must come back unchanged and not
        // as a space. The name is updated even though the load fails, and the failure is signalled
        // once.
        QVERIFY(!p().loadFromFile(QUrl::fromLocalFile(m_dir.filePath("missing%20one.dlf"))));
        QCOMPARE(p().lastOpenedLogName(), QStringLiteral("missing%20one.dlf"));
        QCOMPARE(errors.size(), 1);
    }

    // A recorded log whose times run from one end of the range to the other:
    // window, zoom, pan and cursor stay defined and inside the range.
    void logSpanningTheWholeTimeRange()
    {
        constexpr TimestampMs top = std::numeric_limits<TimestampMs>::max();
        constexpr TimestampMs bottom = std::numeric_limits<TimestampMs>::min();
        RecordedLogWriter writer(3, {CorvakId(1)});
        // Rows are written newest first. With a signed time type, top minus bottom does not fit in
        // that type, so spans and steps computed from this log would overflow in plain integer
        // arithmetic.
        const TimestampMs times[] = {top, 0, bottom};
        for (int row = 0; row < 3; ++row) {
            writer.setTimestamp(row, times[row]);
            writer.setSample(0, row, float(row));
        }
        const QString file = m_dir.filePath("whole range.dlf");
        QVERIFY(writer.save(file));
        QVERIFY(p().loadFromFile(QUrl::fromLocalFile(file)));
        p().set_paused(true);
        const auto inRange = [&] {
            for (double t : {p().windowStartTimeMs(), p().windowEndTimeMs(), p().cursorTimeMs()}) {
                // Written as a negated range test so that NaN, for which every comparison is
                // false, fails as well.
                if (!(t >= double(bottom) && t <= double(top)))
                    return false;
            }
            return true;
        };
        p().setWindow(bottom, top);
        // Factors of 200 either way ask for a change of twice the span, which a view can only
        // survive if the result is limited.
        for (double factor : {50.0, -50.0, 200.0, -200.0}) {
            p().zoom(factor);
            QVERIFY(inRange());
            p().pan(factor);
            QVERIFY(inRange());
            p().panCursor(factor);
            QVERIFY(inRange());
        }
        // Neither value fits an integer timestamp, and converting such a double directly is
        // undefined in C++. The cursor is left at the extreme so that the series read and the save
        // below work from it.
        p().setCursorFromTimeValue(PlotDataSource::INDEX_REALTIME_FIXED_WINDOW, 1e300);
        p().setCursorFromTimeValue(PlotDataSource::INDEX_REALTIME_FIXED_WINDOW, -1e300);
        PlotSeriesPair out;
        p().getXYSeries(PlotDataSource::INDEX_REALTIME_FIXED_WINDOW, 1, 1, out);
        QVERIFY(p().saveVisibleWindowToFile(QUrl::fromLocalFile(m_dir.filePath("window.dlf"))));
    }

    void clearAnnouncesItself()
    {
        record(0, 1000);
        QSignalSpy updated(&p(), &PlotDataSource::updated);
        p().clearDataLogger();
        QCOMPARE(reasons(updated), QList<int>{PlotDataSource::DataCleared});
        PlotSeriesPair out;
        p().getTimeSeries(PlotDataSource::INDEX_REALTIME_FIXED_WINDOW, 1, out);
        QVERIFY(out.second.empty());
    }

    void channelTextsComeFromTheRegistry()
    {
        const CorvakId id = RegistryFixture::convertedChannel();
        QCOMPARE(p().channelName(id), m_registry.manager()->name(id));
        QCOMPARE(p().channelUnits(id), m_registry.manager()->units(id));
        QCOMPARE(p().decPlaces(id), m_registry.manager()->decPlaces(id));
        // Guards the comparisons above: two empty unit strings would also be equal.
        QVERIFY(!p().channelUnits(id).isEmpty());
    }
};

// The Q_OBJECT class is defined in a .cpp, so its moc-generated code has to be included here,
// after the class.
CORVAK_TEST_MAIN(TestDataLoggerPresenter)
#include "tst_dataloggerpresenter.moc"
