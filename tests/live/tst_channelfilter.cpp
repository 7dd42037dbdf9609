/*
 * Drives ChannelFilter with timed samples and compares each output with a hand-worked value. Every
 * data row is a list of steps run in order on one fresh filter, so a step's expected value depends
 * on the state left by the steps before it. The numbers follow a first-order low-pass: y = old + e
 * * (new - old), with e = dt / (timeConstant + dt).
 */
#include "channelfilter.h"
#include "testenvironment.h"

#include <cmath>
#include <limits>

namespace {

constexpr double rc1Hz = 1.0 / (2.0 * M_PI); // cut-off 1 Hz
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// One call of filter() on channel 1, or a clear() when clearFirst is set.
struct Step
{
    qulonglong timeMs;
    double value;
    double timeConstantS;
    double expected;
    bool clearFirst = false;
};

// NaN never equals itself, and the difference of two equal infinities is NaN, so both cases are
// settled before the subtraction. The tolerance of 1e-4 suits expected values rounded to four
// decimals.
bool same(double a, double b)
{
    if (std::isnan(a) || std::isnan(b))
        return std::isnan(a) && std::isnan(b);
    if (std::isinf(a) || std::isinf(b))
        return a == b;
    return std::fabs(a - b) < 1e-4;
}

} // namespace

Q_DECLARE_METATYPE(QList<Step>)

class TestChannelFilter : public QObject
{
    Q_OBJECT
private slots:
    void filter_data()
    {
        QTest::addColumn<QList<Step>>("steps");
        // With dt = 0.04 s and a time constant of 0.159155 s, e is 0.200849: from 0 towards 100
        // gives 20.0849, then 20.0849 + 0.200849 * 79.9151 gives about 36.1357.
        QTest::newRow("worked 1 Hz") << QList<Step>{
            {1000, 0, rc1Hz, 0}, {1040, 100, rc1Hz, 20.0849}, {1080, 100, rc1Hz, 36.1357}};
        // Without a filter the value passes, yet it is the state a later filter blends with.
        QTest::newRow("time constant 0 keeps state")
            << QList<Step>{{1000, 5, 0, 5}, {1040, 50, 0, 50}, {1080, 100, rc1Hz, 50 + 0.200849 * 50}};
        QTest::newRow("negative and NaN time constant pass")
            << QList<Step>{{1000, 1, rc1Hz, 1}, {1040, 7, -1, 7}, {1080, 9, kNaN, 9}};
        QTest::newRow("same time stamp passes and replaces state")
            << QList<Step>{{1000, 0, rc1Hz, 0}, {1000, 100, rc1Hz, 100}, {1040, 0, rc1Hz, 100 - 20.0849}};
        QTest::newRow("NaN and kInf leave no state")
            << QList<Step>{{1000, kNaN, rc1Hz, kNaN}, {1010, kInf, rc1Hz, kInf}, {1040, 100, rc1Hz, 100}};
        // The stamp must stay at 1000 too: measured from 1020, dt would be 20 ms and the last
        // output only about 11.16.
        QTest::newRow("NaN does not touch existing state")
            << QList<Step>{{1000, 0, rc1Hz, 0}, {1020, -kInf, rc1Hz, -kInf}, {1040, 100, rc1Hz, 20.0849}};
        QTest::newRow("clear forgets") << QList<Step>{{1000, 0, rc1Hz, 0}, {1040, 100, rc1Hz, 100, true}};
        // The stamp 0 counts as no state: a blend over the 40 ms would give about 89.96 in the
        // last step, not 50.
        QTest::newRow("time 0 makes the next sample a first one")
            << QList<Step>{{1000, 0, rc1Hz, 0}, {0, 100, rc1Hz, 100}, {40, 50, rc1Hz, 50}};
        // An earlier stamp wraps to a huge dt: practically e = 1.
        QTest::newRow("earlier stamp passes") << QList<Step>{{1000, 0, rc1Hz, 0}, {500, 100, rc1Hz, 100}};
    }

    void filter()
    {
        QFETCH(QList<Step>, steps);
        ChannelFilter f;
        for (qsizetype i = 0; i < steps.size(); ++i) {
            const Step &s = steps[i];
            if (s.clearFirst)
                f.clear();
            const double y = f.filter(CorvakId(1), s.timeMs, s.value, s.timeConstantS);
            QVERIFY2(
                same(y, s.expected),
                qPrintable(QStringLiteral("step %1: got %2, expected %3").arg(i).arg(y).arg(s.expected)));
        }
    }

    // Channels are independent, also when one id differs from another only above bit 15.
    void channelsAreIndependent()
    {
        ChannelFilter f;
        // The ids are 5 and 65541, equal in their low 16 bits. If they shared state, the first
        // sample of b would blend from 0 to 20.0849 instead of passing as 100.
        const CorvakId a(5), b(5 | (1u << 16));
        QCOMPARE(f.filter(a, 1000, 0, rc1Hz), 0.0);
        QCOMPARE(f.filter(b, 1040, 100, rc1Hz), 100.0);
        QVERIFY(same(f.filter(a, 1040, 100, rc1Hz), 20.0849));
        QVERIFY(same(f.filter(b, 1080, 0, rc1Hz), 100 - 20.0849));
    }
};

CORVAK_TEST_MAIN(TestChannelFilter)
#include "tst_channelfilter.moc"
