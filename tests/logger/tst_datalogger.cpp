/*
 * Tests DataLogger through its public interface: batches or log files go in, and the result is
 * checked through series and value queries, signals and files written back to disk. Two views of
 * the history are compared throughout: saved() writes a snapshot file and reads back the raw
 * columns, while filtered() asks for the series a plot would get. Most tests build a fresh logger,
 * but all share one temporary folder and one channel registry, so a test that overrides a filter
 * cut-off has to clear it again. Signals that arrive later than the call need the event loop to
 * run before they can be counted.
 */
#include "datalogger.h"
#include "log22fixture.h"
#include "manualclock.h"
#include "recordedlogreader.h"
#include "recordedlogwriter.h"
#include "registryfixture.h"
#include "testenvironment.h"

#include <QSignalSpy>
#include <QTemporaryDir>

#include <cmath>
#include <limits>

namespace {

// Keeps the order of the pairs, so a test decides in which order the logger meets new channels.
LiveValueList batch(std::initializer_list<std::pair<CorvakId::Raw, QVariant>> values)
{
    LiveValueList list;
    for (const auto &[id, v] : values)
        list.append({CorvakId(id), v});
    return list;
}

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

} // namespace

// Qt Test runs all the slots on one instance. Files in m_dir therefore survive from one test to
// the next, which is why tests use file names of their own; only snapshot.dlf is overwritten by
// each saved() call.
class TestDataLogger : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Shared by the loggers of all tests, which react when one of its filter cut-offs changes. Ids
    // such as 1 to 4 are unknown to it, so their values come back unfiltered and unconverted and
    // can be compared directly.
    RegistryFixture m_registry;

    QString path(const QString &name) const { return m_dir.filePath(name); }

    // What the logger holds, as it saves it: times and raw columns, oldest row first.
    RecordedLogReader::Content saved(DataLogger &logger)
    {
        // Stays empty if the save fails, and the result of the read is not checked. Callers see a
        // failure only as missing rows, so a test expecting an empty history should also check
        // something else.
        RecordedLogReader::Content content;
        const QString file = path("snapshot.dlf");
        if (logger.saveToFile(file))
            RecordedLogReader::read(file, content);
        return content;
    }

    // Unlike saved(), this goes through the plot query: it gives filtered samples in displayed
    // units and leaves out gaps. To have the last interesting sample included, a test must log one
    // more row after it.
    std::vector<float> filtered(DataLogger &logger, CorvakId id)
    {
        // Every row but the newest, times dropped.
        PlotSeries out;
        logger.getSeriesInRange(id, std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), 0, out,
                                false);
        return std::vector<float>(out.begin(), out.end());
    }

private slots:
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    // Fills the ring to exactly its capacity, then adds one row and then nine more, so that the
    // oldest rows are overwritten and the stored order no longer matches the time order.
    void ringKeeps60000Rows()
    {
        DataLogger logger(m_registry.manager());
        logger.logValues(1000, batch({{1, 1e6}})); // an extreme that leaves with the first row
        for (int i = 1; i < 60000; ++i)
            logger.logValues(1000 + 10 * i, batch({{1, i}}));
        QCOMPARE(logger.oldestRecordedData(), 1000);
        QCOMPARE(logger.newestRecordedData(), 1000 + 599990);
        // The values span 1 to 1e6, and the range is padded by 5 % of that span: 0.05 * (1e6 - 1)
        // is added above the maximum.
        QCOMPARE(logger.valueRange(1).max, 1e6 + (1e6 - 1) * 0.05);
        auto content = saved(logger);
        QCOMPARE(content.timestamps.size(), size_t(60000));
        QCOMPARE(content.timestamps.front(), 1000);

        QSignalSpy oldest(&logger, &DataLogger::oldestRecordedDataChanged);
        // Row 60001 pushes out the row at 1000, the only one holding 1e6. The oldest time becomes
        // 1010, and the row count stays at 60000.
        logger.logValues(1000 + 600000, batch({{1, 60000}}));
        QCOMPARE(oldest.size(), 1);
        QCOMPARE(oldest.at(0).at(0).value<TimestampMs>(), 1010); // the second batch's time
        content = saved(logger);
        QCOMPARE(content.timestamps.size(), size_t(60000));
        QCOMPARE(content.timestamps.front(), 1010);
        QCOMPARE(content.timestamps.back(), 601000);
        QCOMPARE(content.samples[0].front(), 1.0f);
        QCOMPARE(content.samples[0].back(), 60000.0f);
        QVERIFY(std::is_sorted(content.timestamps.begin(), content.timestamps.end()));
        // The range narrows again once the extreme has left the ring.
        QCOMPARE(logger.valueRange(1), (PlotValueRange{1 - 59999 * 0.05, 60000 + 59999 * 0.05}));

        // A window across the wrap point is saved in time order.
        for (int i = 60001; i < 60010; ++i)
            logger.logValues(1000 + 10 * i, batch({{1, i}}));
        // Row i lies at 1000 + 10 * i, so the window 600950 to 601040 covers i = 59995 to 60004.
        // These rows lie on both sides of the wrap point and must still come out as one rising
        // run.
        PlotSeries across;
        logger.getSeriesInRange(1, 1000 + 599950, 1000 + 600040, 0, across, false);
        QCOMPARE(across, (PlotSeries{59995, 59996, 59997, 59998, 59999, 60000, 60001, 60002, 60003, 60004}));
        // Both ends belong to the range: 600900 to 601050 takes i = 59990 to 60005, which is 16
        // rows.
        QVERIFY(logger.saveRangeToFile(path("wrap.dlf"), 1000 + 599900, 1000 + 600050));
        QCOMPARE(RecordedLogReader::read(path("wrap.dlf"), content), RecordedLogReader::Result::Ok);
        QCOMPARE(content.timestamps.size(), size_t(16));
        for (size_t k = 0; k < 16; ++k) {
            QCOMPARE(content.timestamps[k], TimestampMs(1000 + 599900 + 10 * k));
            QCOMPARE(content.samples[0][k], float(59990 + k));
        }
        // A second logger shows that the saved range is a complete log of its own, whose oldest
        // and newest times are those of the window.
        DataLogger loaded(m_registry.manager());
        QVERIFY(loaded.loadFromFile(path("wrap.dlf")));
        QCOMPARE(loaded.oldestRecordedData(), 1000 + 599900);
        QCOMPARE(loaded.newestRecordedData(), 1000 + 600050);
    }

    // A row has a sample for every known channel, even when its batch names only some of them. A
    // channel missing from the batch repeats its held value, and one that is first met later reads
    // 0 in the rows before it.
    void rowsHoldLatestValues()
    {
        DataLogger logger(m_registry.manager());
        for (int i = 0; i < 9; ++i)
            logger.logValues(100 * i, batch({{1, i}}));
        logger.logValues(900, batch({{2, 42.0}}));            // channel 2 first occurs in the 10th batch
        logger.logValues(1000, batch({{1, 7.0}}));            // channel 2 missing: held
        logger.logValues(1100, batch({{1, 8.0}, {3, kNaN}})); // channel 3 never finite

        const auto content = saved(logger);
        QCOMPARE(content.channels, (QList<CorvakId>{1, 2, 3}));
        // Rows 0 to 8 were logged before channel 2 existed. They are filled with 0 and not with
        // NaN, so they count as ordinary samples.
        const std::vector<float> two = content.samples[1];
        QCOMPARE(std::vector<float>(two.begin(), two.begin() + 9), std::vector<float>(9, 0.0f));
        QCOMPARE(two[9], 42.0f);
        QCOMPARE(two[10], 42.0f);
        QCOMPARE(content.samples[0][9], 8.0f); // channel 1 held into the 10th row
        QVERIFY(std::isnan(content.samples[2][11]));
        QCOMPARE(content.samples[2][10], 0.0f); // created at the 12th batch
        QCOMPARE(logger.latestValue(2), 42.0);
    }

    void nonFiniteValuesRecordNaNAndKeepTheHeldValue_data()
    {
        QTest::addColumn<double>("value");
        QTest::newRow("NaN") << kNaN;
        QTest::newRow("infinity") << kInf;
        QTest::newRow("minus infinity") << -kInf;
    }
    // The raw column records what came in, but the held value, the latest value and the range
    // ignore it. One bad sample thus shows as a gap and does not spread into later rows.
    void nonFiniteValuesRecordNaNAndKeepTheHeldValue()
    {
        QFETCH(double, value);
        DataLogger logger(m_registry.manager());
        logger.logValues(100, batch({{1, 5.0}}));
        logger.logValues(200, batch({{1, 6.0}}));
        const PlotValueRange before = logger.valueRange(1);
        logger.logValues(300, batch({{1, value}}));
        // This batch leaves channel 1 out, so its sample in row 400 shows which value is being
        // held: 6, from before the bad one.
        logger.logValues(400, batch({{2, 1.0}}));

        const auto content = saved(logger);
        // Infinity is stored as infinity and not turned into NaN; only a NaN input gives a NaN
        // sample.
        QCOMPARE(std::isnan(content.samples[0][2]), std::isnan(value));
        if (!std::isnan(value))
            QCOMPARE(double(content.samples[0][2]), value);
        QCOMPARE(content.samples[0][3], 6.0f); // the held value is unchanged
        QCOMPARE(logger.latestValue(1), 6.0);
        QCOMPARE(logger.valueRange(1), before);
        // Rows 200 and 400 both hold 6 and both lie 100 ms away from 300, the row of the bad
        // sample.
        QCOMPARE(logger.valueAtTime(1, 300), 6.0); // the NaN row is skipped; the nearest older wins
    }

    void ignoredBatchesChangeNothing()
    {
        DataLogger logger(m_registry.manager());
        logger.logValues(100, batch({{1, 1.0}}));
        // newValuesLogged of the first batch is still queued. It has to be delivered before the
        // spies exist, or they would count it as caused by the ignored batches.
        QCoreApplication::processEvents();
        QSignalSpy newest(&logger, &DataLogger::newestRecordedDataChanged);
        QSignalSpy logged(&logger, &DataLogger::newValuesLogged);
        logger.logValues(200, {});
        logger.set_recordNewData(false);
        logger.logValues(300, batch({{1, 2.0}}));
        // Gives a queued signal the chance to arrive; without this, logged.size() would be 0 even
        // if a batch had been accepted.
        QCoreApplication::processEvents();
        QCOMPARE(newest.size(), 0);
        QCOMPARE(logged.size(), 0);
        QCOMPARE(saved(logger).timestamps, (std::vector<TimestampMs>{100}));
    }

    // The signal is queued, so a receiver runs after logValues() has returned. Calls are not
    // merged: two batches give two signals.
    void newValuesLoggedArrivesAfterTheCall()
    {
        DataLogger logger(m_registry.manager());
        QSignalSpy logged(&logger, &DataLogger::newValuesLogged);
        logger.logValues(1, batch({{1, 1.0}}));
        logger.logValues(2, batch({{1, 1.0}}));
        QCOMPARE(logged.size(), 0);
        QCoreApplication::processEvents();
        QCOMPARE(logged.size(), 2);
    }

    // The pause must leave no hole in the recorded times. The first batch after resuming is placed
    // at the newest recorded time, and the later ones keep their distance from it.
    void pauseRebasesTheTimeAxis()
    {
        ManualClock clock(0, 0);
        DataLogger logger(m_registry.manager());
        logger.setClock(&clock);
        QSignalSpy resumed(&logger, &DataLogger::resumeTimeChanged);
        logger.logValues(1000, batch({{1, 1.0}}));
        logger.logValues(1100, batch({{1, 1.0}}));
        logger.set_recordNewData(false);
        clock.setNow(5000); // paused for a while: currentTime keeps advancing from the newest row
        // The argument of currentTime() is an offset added to the result; here it is 0, and the
        // 5000 ms come from the clock alone.
        QCOMPARE(logger.currentTime(0), 1100 + 5000);
        logger.set_recordNewData(true);
        QCOMPARE(resumed.size(), 1);
        QCOMPARE(logger.resumeTime(), 1100); // the log clock restarts from the newest row
        // The shift is 9000 - 1100 = 7900, so 9000 becomes 1100 and 9100 becomes 1200. The time
        // 1100 therefore occurs twice in the history.
        logger.logValues(9000, batch({{1, 1.0}}));
        logger.logValues(9100, batch({{1, 1.0}}));
        QCOMPARE(saved(logger).timestamps, (std::vector<TimestampMs>{1000, 1100, 1100, 1200}));
        // The clock has not moved since the batch at 1200, so only the offset counts: 1200 - 50.
        QCOMPARE(logger.currentTime(-50), 1150);
    }

    // Times from the network at the ends of the range: held there, never
    // wrapped, and every distance computed from them stays defined.
    void absurdTimesAreHeldAtTheEnds()
    {
        constexpr TimestampMs newest = std::numeric_limits<TimestampMs>::max();
        ManualClock clock(0, 0);
        DataLogger logger(m_registry.manager());
        logger.setClock(&clock);
        logger.logValues(10, batch({{1, 1.0}}));
        // Batch times are unsigned 64-bit numbers, while the history uses the narrower
        // TimestampMs. Five past its maximum is stored as the maximum and does not wrap to a
        // negative time.
        logger.logValues(quint64(newest) + 5, batch({{1, 2.0}}));
        QCOMPARE(saved(logger).timestamps, (std::vector<TimestampMs>{10, newest}));
        clock.setNow(std::numeric_limits<qint64>::max());
        QCOMPARE(logger.currentTime(1000), newest);

        // Paused and resumed between frames far apart in time.
        logger.set_recordNewData(false);
        // The clock jumps from the largest to the smallest value while paused, the greatest
        // backward step it can make.
        clock.setNow(std::numeric_limits<qint64>::min());
        logger.set_recordNewData(true);
        // Resuming puts the first batch at the newest recorded time, which is already the maximum,
        // even though the batch itself says 0.
        logger.logValues(0, batch({{1, 3.0}}));
        logger.logValues(std::numeric_limits<quint64>::max(), batch({{1, 4.0}}));
        const std::vector<TimestampMs> times = saved(logger).timestamps;
        QCOMPARE(times.size(), size_t(4));
        QCOMPARE(times[2], newest);
        PlotSeries series;
        // The results of these two queries are not compared. They are here to run the time
        // arithmetic with the widest possible window, margin and duration.
        logger.getSeriesInRange(CorvakId(1), std::numeric_limits<TimestampMs>::min(), newest, newest, series,
                                true);
        logger.getSeriesBackFrom(CorvakId(1), std::numeric_limits<TimestampMs>::min(), newest, series, true);
        // The row at 10 is the nearest to the smallest time, since the other rows lie far later.
        QCOMPARE(logger.valueAtTime(1, std::numeric_limits<TimestampMs>::min()), 1.0);
    }

    // clear() removes rows and the time shift but not the knowledge of channels and their last
    // values, so recording goes on without a channel dropping to 0.
    void clearKeepsHeldValuesAndDropsTheOffset()
    {
        DataLogger logger(m_registry.manager());
        logger.logValues(1000, batch({{1, 3.0}, {2, 4.0}}));
        logger.set_recordNewData(false);
        logger.set_recordNewData(true);
        logger.logValues(7000, batch({{1, 5.0}})); // rebased to 1000
        logger.clear();
        QVERIFY(saved(logger).timestamps.empty());
        // With the shift of 6000 still in force this row would be stored at 44000; it has to keep
        // its own time of 50000.
        logger.logValues(50000, batch({{1, 6.0}}));
        logger.logValues(50100, batch({{1, 7.0}}));
        const auto content = saved(logger);
        QCOMPARE(content.timestamps, (std::vector<TimestampMs>{50000, 50100}));
        QCOMPARE(content.samples[1], (std::vector<float>{4.0f, 4.0f})); // held across the clear
    }

    // A constant channel has no span to pad, so its range is first widened to take in 0 below and
    // 1 above. 5 gives 0 to 5, 0 gives 0 to 1, and -2 gives -2 to 1; then 5 % of that span is
    // added on both sides, for -2 this is 0.15. An ordinary spread is padded as it is: -10 to 10
    // gets 1 on each side.
    void valueRangePadding_data()
    {
        QTest::addColumn<QList<double>>("values");
        QTest::addColumn<double>("min");
        QTest::addColumn<double>("max");
        QTest::newRow("no range yet") << QList<double>{} << 0.0 << 100.0;
        QTest::newRow("constant 5") << QList<double>{5, 5, 5} << -0.25 << 5.25;
        QTest::newRow("constant 0") << QList<double>{0, 0} << -0.05 << 1.05;
        QTest::newRow("constant -2") << QList<double>{-2, -2} << -2.15 << 1.15;
        QTest::newRow("spread") << QList<double>{-10, 10} << -11.0 << 11.0;
    }
    // In the row without values the loop logs nothing, so channel 1 has no column and the default
    // range of 0 to 100 is expected.
    void valueRangePadding()
    {
        QFETCH(QList<double>, values);
        QFETCH(double, min);
        QFETCH(double, max);
        DataLogger logger(m_registry.manager());
        for (int i = 0; i < values.size(); ++i)
            logger.logValues(10 + i, batch({{1, values[i]}, {2, 1.0}}));
        // Enough rows for every column's range to be recomputed; channel 1 is held.
        logger.logValues(100, batch({{2, 1.0}}));
        logger.logValues(101, batch({{2, 1.0}}));
        const PlotValueRange range = logger.valueRange(1);
        // qFuzzyCompare() works relative to the size of its arguments and is too strict near zero.
        // The minimum can be as small as -0.05, so both sides are moved by 1000; the maxima are
        // all above 1 and need no shift.
        QVERIFY2(qFuzzyCompare(range.min + 1000, min + 1000) && qFuzzyCompare(range.max, max),
                 qPrintable(QStringLiteral("%1 %2").arg(range.min).arg(range.max)));
    }

    // The channel is stored in one unit and shown in another. The logger has to convert on the way
    // out of each query, and the registry's own conversion serves as the expected value.
    void queriesConvertToDisplayedUnits()
    {
        DataLogger logger(m_registry.manager());
        const CorvakId id = m_registry.convertedChannel();
        logger.logValues(100, batch({{id, 10.0}}));
        logger.logValues(200, batch({{id, 20.0}}));
        logger.logValues(300, batch({{id, 30.0}}));
        auto shown = [&](double x) { return m_registry.manager()->value(id, x); };
        QCOMPARE(logger.latestValue(id), shown(30));
        QCOMPARE(logger.valueAtTime(id, 190), shown(20));
        PlotSeries out;
        logger.getSeriesInRange(id, 0, 300, 0, out, true);
        // Times are relative to the reference, here the window's end at 300. Row 100 gives -200;
        // row 200 would give -100, but the last time entry is moved to 0. Row 300 is the newest
        // and is left out.
        QCOMPARE(out, (PlotSeries{-200, float(shown(10)), 0, float(shown(20))}));
        const PlotValueRange range = logger.valueRange(id);
        // The padding is worked out in database units, 5 % of 30 - 10 = 1, and the padded limits
        // are converted afterwards. Padding after the conversion could differ for units with an
        // offset.
        QCOMPARE(range.min, shown(10 - 1));
        QCOMPARE(range.max, shown(30 + 1));
        // Historic values stay in database units.
        QSignalSpy historic(&logger, &DataLogger::historicValuesChanged);
        logger.valuesAtTime(200);
        QCOMPARE(historic.at(0).at(1).value<LiveValueList>().at(0).second.toFloat(), 20.0f);
    }

    // Covers both series queries on one small history. With times the output alternates time and
    // value; without them it holds values only.
    void seriesQueries()
    {
        DataLogger logger(m_registry.manager());
        // Starts with leftovers so that the checks for an empty result also show that a query
        // clears what the caller passed in.
        PlotSeries out{9, 9, 9};
        logger.getSeriesBackFrom(1, 100, 100, out, true);
        QVERIFY(out.empty());
        logger.getSeriesInRange(1, 0, 100, 0, out, true);
        QVERIFY(out.empty()); // no column: not even the flat line

        logger.logValues(100, batch({{1, 1.0}}));
        logger.getSeriesBackFrom(1, 100, 100, out, true);
        QVERIFY(out.empty()); // fewer than 2 rows
        logger.logValues(200, batch({{1, 2.0}}));
        logger.logValues(300, batch({{1, 3.0}}));
        logger.logValues(400, batch({{1, 4.0}}));

        // Goes back 150 ms from 400, that is to 250, and lists the newest row first: 400 at 0 and
        // 300 at -100. Row 200 is out of reach.
        logger.getSeriesBackFrom(1, 400, 150, out, true);
        QCOMPARE(out, (PlotSeries{0, 4, -100, 3}));
        logger.getSeriesBackFrom(1, 400, 1000, out, false);
        QCOMPARE(out, (PlotSeries{4, 3, 2})); // the oldest row is never visited

        // Rows 200 and 300 lie in the window. Relative to its end at 350 they are at -150 and -50,
        // and the -50 becomes 0 so that the line reaches the edge of the plot.
        logger.getSeriesInRange(1, 150, 350, 0, out, true);
        QCOMPARE(out, (PlotSeries{-150, 2, 0, 3})); // the last time entry is moved to the window's end
        logger.getSeriesInRange(1, 100, 400, 0, out, true);
        QCOMPARE(out, (PlotSeries{-300, 1, -200, 2, 0, 3})); // the newest row is not visited
        logger.getSeriesInRange(1, 210, 290, 0, out, true);
        QCOMPARE(out, (PlotSeries{-80, 4, 0, 4})); // no sample: flat line at the held value
        // The window grows to 190 to 310 while times stay relative to 290, so row 200 is at -90
        // and row 300 at 10. An entry past the window's end keeps its own time.
        logger.getSeriesInRange(1, 210, 290, 20, out, true);
        QCOMPARE(out, (PlotSeries{-90, 2, 10, 3})); // the margin reaches the neighbours

        // Once time went back the rows in range are no longer one run.
        logger.logValues(250, batch({{1, 5.0}}));
        logger.logValues(500, batch({{1, 6.0}}));
        logger.getSeriesInRange(1, 150, 260, 0, out, true);
        QCOMPARE(out, (PlotSeries{-60, 2, 0, 5}));
    }

    // The distance decides, not the direction: 1100 is 100 ms from both rows and takes the older
    // one, while 1101 is 101 ms from the first and 99 ms from the second. Times before the first
    // row give that row, and an unknown channel or an empty history gives 0.
    void valueAtTimeTakesTheNearestRowOlderOnTies()
    {
        DataLogger logger(m_registry.manager());
        QCOMPARE(logger.valueAtTime(1, 0), 0.0);
        logger.logValues(1000, batch({{1, 10.0}}));
        logger.logValues(1200, batch({{1, 12.0}}));
        QCOMPARE(logger.valueAtTime(1, 1100), 10.0);
        QCOMPARE(logger.valueAtTime(1, 1101), 12.0);
        QCOMPARE(logger.valueAtTime(1, -5000), 10.0);
        QCOMPARE(logger.valueAtTime(2, 1100), 0.0);
    }

    // The sets of times cover what a quick search can get wrong: equal times next to each other,
    // times that jump back so the rows are not sorted, and a history with no neighbours at all.
    void nearestRowLookupsMatchAPlainScan_data()
    {
        QTest::addColumn<QList<uint32_t>>("times");
        QTest::newRow("rising, with repeats") << QList<uint32_t>{100, 200, 200, 200, 300, 400, 400, 500, 900};
        QTest::newRow("going back") << QList<uint32_t>{500, 100, 300, 300, 200, 900, 0, 450};
        QTest::newRow("one row") << QList<uint32_t>{250};
    }
    void nearestRowLookupsMatchAPlainScan()
    {
        // The lookups against the plain nearest-row scan over every row in use, with
        // gaps (NaN) in each channel and the search start carried from channel to channel.
        QFETCH(QList<uint32_t>, times);
        // The history comes from a log22 file because a value missing from a record stays a gap
        // there, while logValues() would fill it with the held value.
        QByteArray payload;
        for (qsizetype k = 0; k < times.size(); ++k) {
            std::vector<std::pair<uint32_t, double>> values;
            for (uint32_t id = 1; id <= 3; ++id) {
                // Channel 1 has gaps at every odd k, channel 2 at k = 1, 4, 7 and channel 3 at k =
                // 1, 5. The value k * 10 + id tells which row and channel a wrong answer came
                // from.
                if ((k + id) % (id + 1) != 0) // a different pattern of gaps per channel
                    values.push_back({id, double(k * 10 + id)});
            }
            payload += log22fixture::record(times[k], values);
        }
        DataLogger logger(m_registry.manager());
        logger.loadFromLog22(std::make_shared<log22::Log>(log22fixture::file(payload)));
        const auto content = saved(logger);
        QCOMPARE(content.timestamps.size(), size_t(times.size()));

        // The reference answer: looks at every row from the given start, skips gaps and returns
        // the index of the nearest, or -1 if there is none.
        auto plain = [&](size_t column, TimestampMs time, size_t from) {
            int best = -1;
            quint64 bestDistance = 0;
            for (size_t k = from; k < content.timestamps.size(); ++k) {
                if (std::isnan(content.samples[column][k]))
                    continue;
                const TimestampMs s = content.timestamps[k];
                const quint64 d = quint64(s > time ? s - time : time - s);
                // The strict comparison keeps the first of several equally near rows, which is the
                // older-on-ties rule the logger follows.
                if (best < 0 || d < bestDistance) {
                    best = int(k);
                    bestDistance = d;
                }
            }
            return best;
        };
        QSignalSpy historic(&logger, &DataLogger::historicValuesChanged);
        // Starts before the first row and ends after the last one. The steps of 25 hit rows
        // exactly and also fall on midpoints, such as 150 between 100 and 200, where the tie rule
        // decides.
        for (TimestampMs time = -50; time <= 1000; time += 25) {
            LiveValueList expected;
            size_t from = 0;
            for (size_t c = 0; c < 3; ++c) {
                const int any = plain(c, time, 0);
                QCOMPARE(logger.valueAtTime(content.channels[qsizetype(c)], time),
                         any < 0 ? 0.0 : double(content.samples[c][size_t(any)]));
                const int best = plain(c, time, from);
                if (best < 0)
                    continue;
                // valuesAtTime() does not search each channel from the beginning but from five
                // rows before the previous channel's match. A match at row 7 makes the next search
                // start at row 2, so its result can differ from valueAtTime(). A channel with no
                // sample from there on is left out, and the start stays where it was.
                from = size_t(std::max(0, best - 5));
                expected.append({content.channels[qsizetype(c)], QVariant(content.samples[c][size_t(best)])});
            }
            logger.valuesAtTime(time);
            QCOMPARE(historic.takeLast().at(1).value<LiveValueList>(), expected);
        }
    }

    // The answer comes as a signal carrying the requested time and a list of values. It is sent
    // for an empty history too, with an empty list, so a receiver can clear what it shows.
    void valuesAtTime()
    {
        DataLogger logger(m_registry.manager());
        QSignalSpy historic(&logger, &DataLogger::historicValuesChanged);
        logger.valuesAtTime(5);
        QCOMPARE(historic.size(), 1);
        QCOMPARE(historic.at(0).at(0).value<TimestampMs>(), 5);
        QVERIFY(historic.at(0).at(1).value<LiveValueList>().isEmpty());

        // Channel 2 has no usable sample in the first ten rows. The time 1240 asked for below is
        // nearest to row 1200, where i is 12 and both channels have a value.
        for (int i = 0; i < 20; ++i)
            logger.logValues(100 * i, i < 10 ? batch({{1, i}, {2, kNaN}}) : batch({{1, i}, {2, -i}}));
        logger.valuesAtTime(1240);
        const LiveValueList values = historic.at(1).at(1).value<LiveValueList>();
        QCOMPARE(values.size(), 2);
        QCOMPARE(values[0].first, CorvakId(1));
        QCOMPARE(values[0].second.typeId(), QMetaType::Float);
        QCOMPARE(values[0].second.toFloat(), 12.0f);
        QCOMPARE(values[1].second.toFloat(), -12.0f);
    }

    // Compares raw columns as well as filtered series, because the file keeps the raw samples and
    // a load has to filter them anew.
    void saveLoadRoundTrip()
    {
        DataLogger logger(m_registry.manager());
        for (int i = 0; i < 50; ++i)
            logger.logValues(1000 + 20 * i, batch({{1, std::sin(i / 5.0) * 10}, {2, i}}));
        const auto before = saved(logger);
        QVERIFY(logger.saveToFile(path("round.dlf")));

        DataLogger loaded(m_registry.manager());
        QSignalSpy recording(&loaded, &DataLogger::recordNewDataChanged);
        QSignalSpy opened(&loaded, &DataLogger::logFileOpened);
        QVERIFY(loaded.loadFromFile(path("round.dlf")));
        // Loading switches recording off, so that live batches do not mix with the loaded rows.
        QCOMPARE(recording.size(), 1);
        QCOMPARE(opened.size(), 1);
        QVERIFY(!loaded.recordNewData());
        QCOMPARE(loaded.lastOpenedLogPath(), path("round.dlf"));
        QCOMPARE(loaded.oldestRecordedData(), 1000);
        QCOMPARE(loaded.newestRecordedData(), 1980);
        const auto after = saved(loaded);
        QCOMPARE(after.timestamps, before.timestamps);
        QCOMPARE(after.channels, before.channels);
        QCOMPARE(after.samples, before.samples);
        QCOMPARE(filtered(loaded, 2), filtered(logger, 2));
        // Loaded ranges follow the raw values.
        QCOMPARE(loaded.valueRange(2), (PlotValueRange{0 - 49 * 0.05, 49 + 49 * 0.05}));

        // Resuming drops the loaded history.
        loaded.set_recordNewData(true);
        loaded.logValues(70, batch({{3, 1.0}}));
        QCOMPARE(saved(loaded).timestamps, (std::vector<TimestampMs>{70}));
        QVERIFY(loaded.lastOpenedLogPath().isEmpty());
    }

    // A loaded log takes a sample that is no finite float as the recording
    // took it: a gap in the series that leaves the range as it was, in both
    // file formats.
    void nonFiniteSamplesLoadAsTheyWereRecorded()
    {
        using namespace log22fixture;
        // 1e300 is finite as a double but too large for a float, so it has to be handled like the
        // infinities. What counts for the range is 1, 2, 3 and 4.
        const QList<double> values{1, 2, kInf, 3, 1e300, -kInf, kNaN, 4};
        DataLogger recorded(m_registry.manager());
        QByteArray records;
        for (qsizetype i = 0; i < values.size(); ++i) {
            const uint32_t time = uint32_t(100 * (i + 1));
            // Channel 2 gets the negated values, so each infinity is tried at both ends of a
            // range.
            recorded.logValues(time, batch({{1, values[i]}, {2, -values[i]}}));
            records += record(time, {{1, values[i]}, {2, -values[i]}});
        }
        // The plot query leaves out the newest row. This extra row brings the sample 4 at time 800
        // into the compared series.
        recorded.logValues(2000, batch({{1, 4.0}, {2, -4.0}}));
        records += record(2000, {{1, 4.0}, {2, -4.0}});
        // The finite values span 1 to 4, so the padding is 3 * 0.05 on each side.
        QCOMPARE(recorded.valueRange(1), (PlotValueRange{1 - 3 * 0.05, 4 + 3 * 0.05}));
        QVERIFY(recorded.saveToFile(path("nonfinite.dlf")));

        DataLogger fromFile(m_registry.manager());
        QVERIFY(fromFile.loadFromFile(path("nonfinite.dlf")));
        DataLogger fromLog22(m_registry.manager());
        fromLog22.loadFromLog22(std::make_shared<log22::Log>(file(records)));
        for (DataLogger *loaded : {&fromFile, &fromLog22}) {
            for (CorvakId::Raw id : {1u, 2u}) {
                QCOMPARE(loaded->valueRange(id), recorded.valueRange(id));
                QCOMPARE(filtered(*loaded, id), filtered(recorded, id));
            }
        }
        // The file keeps the samples as they came.
        const auto content = saved(fromFile);
        // Raw samples survive load and save unchanged. On channel 2 the entry at index 5 is the
        // negated minus infinity and is therefore positive.
        QCOMPARE(content.samples[0][2], std::numeric_limits<float>::infinity());
        QCOMPARE(content.samples[1][5], std::numeric_limits<float>::infinity());
    }

    // Rows lie at 100, 200, 300 and 400. The first case shows that a row exactly on the end of the
    // range is saved, and the last that reversed bounds give no rows rather than an error.
    void saveRange_data()
    {
        QTest::addColumn<TimestampMs>("start");
        QTest::addColumn<TimestampMs>("end");
        QTest::addColumn<std::vector<TimestampMs>>("rows");
        QTest::newRow("inside") << TimestampMs(150) << TimestampMs(300) << std::vector<TimestampMs>{200, 300};
        QTest::newRow("between two rows")
            << TimestampMs(210) << TimestampMs(290) << std::vector<TimestampMs>{};
        QTest::newRow("after the newest")
            << TimestampMs(500) << TimestampMs(900) << std::vector<TimestampMs>{};
        QTest::newRow("around everything")
            << TimestampMs(0) << TimestampMs(900) << std::vector<TimestampMs>{100, 200, 300, 400};
        QTest::newRow("end before start")
            << TimestampMs(300) << TimestampMs(200) << std::vector<TimestampMs>{};
    }
    void saveRange()
    {
        QFETCH(TimestampMs, start);
        QFETCH(TimestampMs, end);
        QFETCH(std::vector<TimestampMs>, rows);
        DataLogger logger(m_registry.manager());
        for (int t = 100; t <= 400; t += 100)
            logger.logValues(t, batch({{1, t / 10.0}, {2, -t}}));
        // A range without rows still saves and reads back as Ok: the file then has its channel
        // list and no samples.
        QVERIFY(logger.saveRangeToFile(path("range.dlf"), start, end));
        RecordedLogReader::Content content;
        QCOMPARE(RecordedLogReader::read(path("range.dlf"), content), RecordedLogReader::Result::Ok);
        QCOMPARE(content.timestamps, rows);
        QCOMPARE(content.channels, (QList<CorvakId>{1, 2}));
        for (size_t k = 0; k < rows.size(); ++k)
            QCOMPARE(content.samples[1][k], float(-rows[k]));
    }

    // A log file holds raw samples, so the filter in force while loading decides what is shown,
    // not the one at recording time. The logger that recorded had no filter on this channel.
    void loadingFiltersWithTheCurrentTimeConstants()
    {
        const CorvakId id = m_registry.filteredChannel();
        DataLogger logger(m_registry.manager());
        // Raw steps 0, 100, 100 at 40 ms spacing.
        logger.logValues(1000, batch({{id, 0.0}}));
        logger.logValues(1040, batch({{id, 100.0}}));
        logger.logValues(1080, batch({{id, 100.0}}));
        logger.logValues(1120, batch({{id, 100.0}}));
        QVERIFY(logger.saveToFile(path("filter.dlf")));

        // With steps of 0.04 s and a time constant of 0.159 s each row moves by 0.04 / (0.159 +
        // 0.04) = 0.200849 of the remaining distance. The second row gives 20.0849, and the third
        // 20.0849 + 0.200849 * 79.9151 = 36.1357.
        m_registry.setCutoffHz(id, 1.0); // time constant 1/(2 pi) s
        DataLogger loaded(m_registry.manager());
        QVERIFY(loaded.loadFromFile(path("filter.dlf")));
        const std::vector<float> once = filtered(loaded, id);
        // Four rows were saved, but the series leaves out the newest.
        QCOMPARE(once.size(), size_t(3));
        QCOMPARE(once[0], 0.0f);
        QVERIFY(qAbs(once[1] - 20.0849f) < 1e-3);
        QVERIFY(qAbs(once[2] - 36.1357f) < 1e-3);

        // A changed cut-off reloads the file and refilters it.
        QSignalSpy opened(&loaded, &DataLogger::logFileOpened);
        // The reload does not happen within this call, so the test waits for logFileOpened. It
        // needs filter.dlf to be still in place.
        m_registry.setCutoffHz(id, 0.0);
        QVERIFY(opened.wait(2000));
        QCOMPARE(filtered(loaded, id), (std::vector<float>{0, 100, 100}));

        // A recorded history is never reloaded.
        QSignalSpy recordedOpened(&logger, &DataLogger::logFileOpened);
        m_registry.setCutoffHz(id, 2.0);
        // There is no signal to wait for when nothing should happen. Running the event loop twice
        // leaves room for a queued call that queues another.
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        QCOMPARE(recordedOpened.size(), 0);
        // Puts the shared registry back to no filter on this channel, and lets the queued
        // reactions run while both loggers still exist.
        m_registry.setCutoffHz(id, 0.0);
        QCoreApplication::processEvents();
    }

    // The ring limit of 60000 rows applies to recording. A loaded file may be longer and must be
    // kept whole; resuming discards it and goes back to normal recording.
    void fileLoadHoldsAllItsRowsUntilResume()
    {
        RecordedLogWriter writer(100000, {CorvakId(4)});
        for (int k = 0; k < 100000; ++k) {
            // Time and sample both equal the row index, so any row can be checked by asking for
            // its own number.
            writer.setTimestamp(k, k);
            writer.setSample(0, k, float(k));
        }
        QVERIFY(writer.save(path("long.dlf")));
        DataLogger logger(m_registry.manager());
        QVERIFY(logger.loadFromFile(path("long.dlf")));
        QCOMPARE(saved(logger).timestamps.size(), size_t(100000));
        QCOMPARE(logger.valueAtTime(4, 99999), 99999.0);
        logger.set_recordNewData(true);
        QVERIFY(saved(logger).timestamps.empty());
        logger.logValues(7, batch({{4, 1.0}}));
        QCOMPARE(saved(logger).timestamps, (std::vector<TimestampMs>{7}));
    }

    // The flag "opens" separates two kinds of failure. A file that cannot be opened leaves the
    // logger as it was; one that opens but has no usable content has already replaced the history.
    void failedLoads_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("opens");
        QTest::newRow("missing file") << QByteArray() << false;
        QTest::newRow("garbage") << QByteArray("not a log at all") << true;
        QTest::newRow("empty file") << QByteArray("") << true;
    }
    // Both kinds return false, report one fileError naming the file, and never send logFileOpened.
    void failedLoads()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, opens);
        const QString file = path(opens ? "bad.dlf" : "absent.dlf");
        if (opens) {
            QFile f(file);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(bytes);
        }
        DataLogger logger(m_registry.manager());
        logger.logValues(100, batch({{1, 1.0}}));
        QSignalSpy errors(&logger, &DataLogger::fileError);
        QSignalSpy opened(&logger, &DataLogger::logFileOpened);
        QVERIFY(!logger.loadFromFile(file));
        QCOMPARE(errors.size(), 1);
        QVERIFY(errors.at(0).at(0).toString().contains(QFileInfo(file).fileName()));
        QCOMPARE(opened.size(), 0);
        if (!opens) {
            QVERIFY(logger.recordNewData()); // nothing changed
            QCOMPARE(saved(logger).timestamps.size(), size_t(1));
        } else {
            // The old row is gone, recording is off and the path names the bad file, so the logger
            // is in the state of a loaded but empty log.
            QVERIFY(!logger.recordNewData());
            QCOMPARE(logger.lastOpenedLogPath(), file);
            QVERIFY(saved(logger).timestamps.empty());
            QCOMPARE(logger.valueAtTime(1, 100), 0.0);
        }
    }

    void truncatedFilesLoadNothing()
    {
        DataLogger source(m_registry.manager());
        for (int i = 0; i < 300; ++i)
            source.logValues(i * 10, batch({{1, i}, {2, i * 0.5}}));
        QVERIFY(source.saveToFile(path("whole.dlf")));
        QFile whole(path("whole.dlf"));
        QVERIFY(whole.open(QIODevice::ReadOnly));
        const QByteArray bytes = whole.readAll();
        DataLogger logger(m_registry.manager());
        // The cuts leave a single byte, a third, a half, and all but the last byte. The last one
        // matters most: nearly everything is present, and still no rows may be taken over.
        for (qsizetype cut : {qsizetype(1), bytes.size() / 3, bytes.size() / 2, bytes.size() - 1}) {
            QFile f(path("cut.dlf"));
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(bytes.left(cut));
            // Closing writes the buffered bytes out; the logger opens the file by name and would
            // otherwise find less than the cut intended.
            f.close();
            QVERIFY(!logger.loadFromFile(path("cut.dlf")));
            QVERIFY(saved(logger).timestamps.empty());
        }
        // An empty history saves and then does not load.
        QVERIFY(logger.saveToFile(path("empty.dlf")));
        QVERIFY(!logger.loadFromFile(path("empty.dlf")));
    }

    void failedSaveReportsAndKeepsTheOlderFile()
    {
        DataLogger logger(m_registry.manager());
        logger.logValues(1, batch({{1, 1.0}}));
        QSignalSpy errors(&logger, &DataLogger::fileError);
        // The folder does not exist, so neither kind of save can create its file. Each failure is
        // reported once.
        QVERIFY(!logger.saveToFile(path("no/such/folder/x.dlf")));
        QVERIFY(!logger.saveRangeToFile(path("no/such/folder/x.dlf"), 0, 10));
        QCOMPARE(errors.size(), 2);
        // A folder in the way: the rename fails, and what was there stays.
        QVERIFY(QDir(m_dir.path()).mkpath("occupied.dlf/inner"));
        // The target name is taken by a folder that is not empty, so the finished file cannot take
        // its place.
        QVERIFY(!logger.saveToFile(path("occupied.dlf")));
        QVERIFY(QFileInfo(path("occupied.dlf/inner")).isDir());
        QCOMPARE(errors.size(), 3);
    }

    // Runs through recording, loading, clearing, resuming and a failed load, and also fixes the
    // order in which the signals arrive.
    void receiversMayQueryTheLoggerFromEverySignal()
    {
        // Each receiver takes the logger's lock again; none may find it still held.
        DataLogger logger(m_registry.manager());
        QStringList seen;
        // Makes a receiver that notes its name and then calls four queries. The name is captured
        // by copy because the parameter is gone once queryOn() returns, while the logger and the
        // list are captured by reference.
        auto queryOn = [&](const char *name) {
            return [&, name] {
                seen.append(QString::fromLatin1(name));
                logger.currentTime(0);
                logger.valueRange(1);
                PlotSeries out;
                logger.getSeriesBackFrom(1, 0, 10, out, true);
                logger.valueAtTime(1, 0);
            };
        };
        connect(&logger, &DataLogger::recordNewDataChanged, &logger, queryOn("record"));
        connect(&logger, &DataLogger::oldestRecordedDataChanged, &logger, queryOn("oldest"));
        connect(&logger, &DataLogger::newestRecordedDataChanged, &logger, queryOn("newest"));
        connect(&logger, &DataLogger::resumeTimeChanged, &logger, queryOn("resume"));
        connect(&logger, &DataLogger::lastOpenedLogPathChanged, &logger, queryOn("path"));
        connect(&logger, &DataLogger::logFileOpened, &logger, queryOn("opened"));
        connect(&logger, &DataLogger::historicValuesChanged, &logger, queryOn("historic"));
        connect(&logger, &DataLogger::newValuesLogged, &logger, queryOn("logged"));
        connect(&logger, &DataLogger::fileError, &logger, queryOn("error"));
        ManualClock clock(0, 0);
        logger.setClock(&clock);

        logger.logValues(10, batch({{1, 1.0}}));
        logger.logValues(20, batch({{1, 2.0}}));
        // The two "logged" entries appear here, after the direct signals of both batches.
        QCoreApplication::processEvents();
        logger.valuesAtTime(15);
        QVERIFY(logger.saveToFile(path("signals.dlf")));
        // The file holds the same rows 10 and 20 that are in memory, and no "newest" or "oldest"
        // is expected for this load. The log22 file further down has a single row at 5, and there
        // both are.
        QVERIFY(logger.loadFromFile(path("signals.dlf")));
        logger.clear();
        clock.setNow(30);
        logger.set_recordNewData(true);
        QVERIFY(!logger.loadFromFile(path("absent.dlf")));
        logger.loadFromLog22(
            std::make_shared<log22::Log>(log22fixture::file(log22fixture::record(5, {{1, 1}}))));
        QCOMPARE(seen, (QStringList{"newest", "oldest", "newest", "logged", "logged", "historic", // recording
                                    "record", "path", "opened",                                   // load
                                    "path",                                                       // clear
                                    "resume", "record",                                           // resume
                                    "error",                                           // failed load
                                    "record", "path", "newest", "oldest", "opened"})); // log22
    }

    // Channel ids come with the incoming batches, so the number of columns needs a limit. Channels
    // beyond it are dropped, while the known ones in the same batch are still recorded.
    void newChannelsAreBounded()
    {
        QList<QString> warnings;
        // A message handler is a plain function pointer, so the lambda cannot capture anything and
        // reaches the list through this static pointer. It is set anew in each run because the
        // list is local.
        static QList<QString> *sink = nullptr;
        sink = &warnings;
        const auto previous =
            qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &m) {
                if (type == QtWarningMsg)
                    sink->append(m);
            });
        DataLogger logger(m_registry.manager());
        QCOMPARE(logger.channelLimit(), 1024);
        logger.setChannelLimit(3);
        logger.logValues(1, batch({{1, 1.0}, {2, 2.0}}));
        // Channel 3 takes the last free place, and channel 4 is dropped. Channel 5 in the next
        // batch is dropped as well, but only one warning is given for both.
        logger.logValues(2, batch({{3, 3.0}, {4, 4.0}, {1, 1.5}}));
        logger.logValues(3, batch({{5, 5.0}, {2, 2.5}}));
        // Must come before the checks: a failed QCOMPARE returns at once and would leave a handler
        // writing into a list that no longer exists.
        qInstallMessageHandler(previous);

        QCOMPARE(warnings.size(), 1);
        const auto content = saved(logger);
        QCOMPARE(content.channels, (QList<CorvakId>{1, 2, 3}));
        QCOMPARE(content.samples[0], (std::vector<float>{1.0f, 1.5f, 1.5f}));
        QCOMPARE(content.samples[1], (std::vector<float>{2.0f, 2.0f, 2.5f}));
        // A dropped channel behaves like one never seen.
        QCOMPARE(logger.latestValue(4), 0.0);
    }

    // A log22 load takes the records as they are: times are not sorted or shifted, and a value
    // missing from a record stays NaN instead of repeating the one before.
    void log22LoadsRowsColumnsAndNaNs()
    {
        using namespace log22fixture;
        DataLogger logger(m_registry.manager());
        // This row must not survive the load; channel 99 is absent from the columns checked below.
        logger.logValues(5, batch({{99, 1.0}}));
        QSignalSpy opened(&logger, &DataLogger::logFileOpened);
        auto log = std::make_shared<log22::Log>(
            file(record(1000, {{7, 2.0}, {5, 1.0}}) + record(1100, {{7, 3.0}}) + record(1050, {{7, -4.0}})));
        // Called by name through the meta-object, which works only if the method is invokable and
        // its argument type is known there. Both objects live in this thread, so the call has
        // finished when it returns.
        QVERIFY(QMetaObject::invokeMethod(&logger, "loadFromLog22", Q_ARG(std::shared_ptr<log22::Log>, log)));
        QCOMPARE(opened.size(), 1);
        QCOMPARE(logger.lastOpenedLogPath(), QStringLiteral("Unnamed Log"));
        QVERIFY(!logger.recordNewData());
        QCOMPARE(logger.oldestRecordedData(), 1000);
        // The newest time is that of the last row, 1050, and not the largest one, 1100.
        QCOMPARE(logger.newestRecordedData(), 1050); // times are taken as they are

        const auto content = saved(logger);
        QCOMPARE(content.timestamps, (std::vector<TimestampMs>{1000, 1100, 1050}));
        // The columns are in order of id, although the first record lists channel 7 before 5.
        QCOMPARE(content.channels, (QList<CorvakId>{5, 7}));
        QCOMPARE(content.samples[0][0], 1.0f);
        QVERIFY(std::isnan(content.samples[0][1])); // no sample and hold
        QVERIFY(std::isnan(content.samples[0][2]));
        QCOMPARE(content.samples[1], (std::vector<float>{2, 3, -4}));
        // Channel 5 has a sample only in the row at 1000, so that one answers for 1100 too.
        QCOMPARE(logger.valueAtTime(5, 1100), 1.0); // filtered NaN rows are skipped

        // All-negative channel: the stored maximum is the largest of them.
        auto negative = std::make_shared<log22::Log>(file(record(1, {{3, -5.0}}) + record(2, {{3, -1.0}})));
        // The values -5 and -1 span 4. A maximum that started from 0 would give a wrong upper
        // limit here.
        logger.loadFromLog22(negative);
        const PlotValueRange range = logger.valueRange(3);
        QCOMPARE(range.max, -1.0 + 4 * 0.05);
        QCOMPARE(range.min, -5.0 - 4 * 0.05);
    }

    void log22WithoutRecordsLeavesAnEmptyPausedHistory_data()
    {
        QTest::addColumn<bool>("null");
        QTest::newRow("null log") << true;
        QTest::newRow("no records") << false;
    }
    // The earlier history is dropped and recording stops, yet logFileOpened is not sent because
    // there is nothing to show.
    void log22WithoutRecordsLeavesAnEmptyPausedHistory()
    {
        QFETCH(bool, null);
        DataLogger logger(m_registry.manager());
        logger.logValues(5, batch({{1, 1.0}}));
        QSignalSpy opened(&logger, &DataLogger::logFileOpened);
        // These five bytes are the beginning that log22fixture::file() writes, without the size
        // and the data block after it.
        logger.loadFromLog22(null ? nullptr
                                  : std::make_shared<log22::Log>(std::string("\xBE\xEF\xCA\xFE\x16", 5)));
        QCOMPARE(opened.size(), 0);
        QVERIFY(!logger.recordNewData());
        QVERIFY(saved(logger).timestamps.empty());
    }

    // A log22 history has no file path to read again, so the logger has to rebuild the filtered
    // columns from the log it was given.
    void log22HistoryIsRebuiltOnAFilterChange()
    {
        using namespace log22fixture;
        const CorvakId id = m_registry.filteredChannel();
        DataLogger logger(m_registry.manager());
        logger.loadFromLog22(std::make_shared<log22::Log>(
            file(record(1000, {{id, 0.0}}) + record(1040, {{id, 100.0}}) + record(1080, {{id, 100.0}}))));
        QCOMPARE(logger.valueAtTime(id, 1040), 100.0);
        QSignalSpy opened(&logger, &DataLogger::logFileOpened);
        m_registry.setCutoffHz(id, 1.0);
        QVERIFY(opened.wait(2000));
        // The same step as in the file test: 40 ms at a cut-off of 1 Hz takes the value from 0 to
        // 20.0849 of 100.
        QVERIFY(qAbs(logger.valueAtTime(id, 1040) - 20.0849) < 1e-3);
        QCOMPARE(logger.lastOpenedLogPath(), QStringLiteral("Unnamed Log"));
        // Clears the override for the tests that share the registry, and waits until the rebuild
        // it sets off is done.
        m_registry.setCutoffHz(id, 0.0);
        QVERIFY(opened.wait(2000));
    }
};

CORVAK_TEST_MAIN(TestDataLogger)
#include "tst_datalogger.moc"
