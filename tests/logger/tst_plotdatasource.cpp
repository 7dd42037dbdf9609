/*
 * Checks what PlotDataSource offers without any plot data: the search for the lowest available
 * index, the defaults of the base class and the enum values looked up by name. FlagSource gives
 * empty answers for the data methods, so the flags a test sets are its only input, and they reach
 * the search through availableDataIndexes().
 */
#include "plotdatasource.h"
#include "testenvironment.h"

namespace {

// The smallest data source: offers the flags it is given and nothing else.
class FlagSource : public PlotDataSource
{
public:
    AvailableDataIndexes flags{};

    void getTimeSeries(DataIndex, CorvakId::Raw, PlotSeriesPair &) override {}
    void getXYSeries(DataIndex, CorvakId::Raw, CorvakId::Raw, PlotSeriesPair &) override {}
    PlotValueRange getValueRange(DataIndex, CorvakId::Raw) override { return {}; }
    double getValueAtTime(DataIndex, CorvakId::Raw, TimestampMs) override { return 0; }
    double getValueAtValue(DataIndex, CorvakId::Raw, CorvakId::Raw, double) override { return 0; }
    double getCursorValue(DataIndex, CorvakId::Raw) override { return 0; }
    AvailableDataIndexes availableDataIndexes() override { return flags; }
    void setCursorFromTimeValue(DataIndex, double) override {}
    void setCursorFromValue(DataIndex, CorvakId::Raw, double) override {}
    void offsetCursorLogPosition(DataIndex, CorvakId::Raw, int) override {}
    QString channelName(CorvakId::Raw) override { return {}; }
    QString channelUnits(CorvakId::Raw) override { return {}; }
    int decPlaces(CorvakId::Raw) override { return 0; }
};

} // namespace

class TestPlotDataSource : public QObject
{
    Q_OBJECT
private slots:
    void firstNonZeroIndex_data()
    {
        QTest::addColumn<QList<int>>("set");
        QTest::addColumn<int>("expected");
        QTest::newRow("none") << QList<int>{} << 16;
        QTest::newRow("realtime") << QList<int>{0} << 0;
        // The order in which flags are set does not count: of 15, 3 and 7 the lowest index wins.
        QTest::newRow("lowest of several") << QList<int>{15, 3, 7} << 3;
        // 16 is also the answer for no flag at all, so the two cases give the same result.
        QTest::newRow("unknown only") << QList<int>{16} << 16;
    }
    void firstNonZeroIndex()
    {
        QFETCH(QList<int>, set);
        QFETCH(int, expected);
        FlagSource source;
        for (int i : set)
            source.flags[size_t(i)] = true;
        // The leading :: is needed, since inside this class the plain name means the test slot.
        QCOMPARE(int(::firstNonZeroIndex(source)), expected);
    }

    void baseHasNoColoursAndEnumsReachTheMetaObject()
    {
        FlagSource source;
        // FlagSource overrides neither dataIndexColors nor cursorTimeMs, so the base class answers
        // here.
        for (int i = 0; i < PlotDataSource::INDEX_COUNT; ++i)
            QVERIFY(!source.dataIndexColors(PlotDataSource::DataIndex(i)).has_value());
        QCOMPARE(source.cursorTimeMs(), 0.0);
        const QMetaEnum e = QMetaEnum::fromType<PlotDataSource::DataIndex>();
        // keyToValue gives -1 for an unknown name, so a renamed entry fails just like a renumbered
        // one.
        QCOMPARE(e.keyToValue("INDEX_ADDITIONAL_REFERENCE_12"), 14);
        QCOMPARE(e.keyToValue("INDEX_ADDITIONAL_REFERENCE_BEST"), 15);
        QCOMPARE(QMetaEnum::fromType<PlotDataSource::PlotUpdateReason>().keyToValue("ViewChanged"), 8);
    }
};

CORVAK_TEST_MAIN(TestPlotDataSource)
#include "tst_plotdatasource.moc"
