#include "batchrecorder.h"
#include "channelmanager.h"
#include "livedatafilter.h"
#include "liveregistry.h"
#include "manualclock.h"
#include "testenvironment.h"

#include <cmath>
#include <limits>

namespace {
constexpr CorvakId::Raw coolant = 16777321;     // 1 Hz
constexpr CorvakId::Raw engineSpeed = 16777316; // 20 Hz
constexpr CorvakId::Raw oilPressure = 16777329; // no filter
constexpr CorvakId::Raw dateTime = 1090520486;  // text
constexpr CorvakId::Raw unknown = 0x01000FFF;
} // namespace

class TestLiveDataFilter : public QObject
{
    Q_OBJECT
    std::unique_ptr<ChannelManager> registry;

private slots:
    void initTestCase()
    {
        registry = makeLiveRegistry();
        QVERIFY(registry && registry->ready());
        QVERIFY(std::fabs(registry->lowpassTimeConstant(CorvakId(coolant)) - 1.0 / (2 * M_PI)) < 1e-9);
    }

    // The arrival time is the time base, values become doubles, and only finite numbers are filtered.
    void filtersByArrivalTime()
    {
        ManualClock clock(0, 1000);
        LiveDataFilter filter(registry.get());
        filter.setClock(&clock);
        BatchRecorder out;
        out.record(&filter, &LiveDataFilter::outputValues, "out");

        const double nan = std::numeric_limits<double>::quiet_NaN();
        filter.inputValues(5, values({{coolant, 0}, {oilPressure, 3}, {dateTime, "12:00"}, {unknown, 1}}));
        clock.advance(40);
        // The batch's own timestamp plays no part: it goes backwards here.
        const LiveValueList second =
            values({{coolant, 100}, {oilPressure, 4}, {dateTime, "12:01"}, {unknown, 2}, {engineSpeed, nan}});
        filter.inputValues(4, second);
        clock.advance(40);
        filter.inputValues(3, values({{coolant, 100}, {engineSpeed, 7000}}));

        QCOMPARE(second.at(0).second, QVariant(100)); // the sender's list is left alone
        QCOMPARE(out.entries.size(), 3);
        const auto v = [&](int batch, int pair) { return out.entries.at(batch).values.at(pair).second; };
        QCOMPARE(out.entries.at(0).timestampMs, 5ull);
        QCOMPARE(out.entries.at(1).timestampMs, 4ull);
        QCOMPARE(v(0, 0).metaType(), QMetaType::fromType<double>()); // an int in, a double out
        QCOMPARE(v(0, 0).toDouble(), 0.0);
        QVERIFY(std::fabs(v(1, 0).toDouble() - 20.0849) < 1e-4);
        QVERIFY(std::fabs(v(2, 0).toDouble() - 36.1357) < 1e-4);
        QCOMPARE(v(1, 1).toDouble(), 4.0);    // no filter: passes
        QCOMPARE(v(1, 2), QVariant("12:01")); // text untouched
        QCOMPARE(v(1, 2).metaType(), QMetaType::fromType<QString>());
        QCOMPARE(v(1, 3).toDouble(), 2.0);       // unknown channel: passes
        QVERIFY(std::isnan(v(1, 4).toDouble())); // NaN passes and leaves no state,
        QCOMPARE(v(2, 1).toDouble(), 7000.0);    // so the next value is a first one
    }

    // A new cut-off takes effect with the channel's next sample; its state stays.
    void cutOffChangeTakesEffectAtOnce()
    {
        ManualClock clock(0, 1000);
        LiveDataFilter filter(registry.get());
        filter.setClock(&clock);
        BatchRecorder out;
        out.record(&filter, &LiveDataFilter::outputValues, "out");
        filter.inputValues(1, values({{oilPressure, 0}}));
        registry->overrideLowpassFilterHz(CorvakId(oilPressure).baseId(), 1.0);
        clock.advance(40);
        filter.inputValues(2, values({{oilPressure, 100}}));
        registry->clearLowpassFilterOverride(CorvakId(oilPressure).baseId());
        QVERIFY(std::fabs(out.entries.at(1).values.at(0).second.toDouble() - 20.0849) < 1e-4);
    }
};

CORVAK_TEST_MAIN(TestLiveDataFilter)
#include "tst_livedatafilter.moc"
