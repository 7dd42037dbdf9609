/*
 * Tests the multiplexer, which passes on one of two inputs, and the throttle, which gathers
 * batches and sends them merged at a limited rate. The merge is checked with small hand-made cases
 * and against a plain, slow reference on pseudo-random data. Timing is checked on a simulated time
 * line that feeds batches and ticks in order of time and notes when each output comes. Most tests
 * never enter the event loop, so the throttle's real timer cannot interfere; the last one lets it
 * run.
 */
#include "batchrecorder.h"
#include "livedatamux.h"
#include "livedatathrottle.h"
#include "testenvironment.h"

#include <QSignalSpy>
#include <QTimer>

using Entry = BatchRecorder::Entry;

namespace {
// One call of inputValues, kept as data for the merge table.
struct Input
{
    qulonglong timestampMs;
    LiveValueList values;
};

// Batches at the given times (ms) against the throttle's ticks at phase,
// phase + 40, ... on a simulated clock: the throttle's own timer is stopped
// and its timeout emitted at each tick's time.
struct Timeline
{
    struct Output
    {
        double atMs;
        qulonglong timestampMs; // the newest batch in it: its index
        // True if the output was sent from within inputValues, false if it was sent from a tick.
        bool inBatchTurn;
        int ticksBefore; // ticks since the previous output
    };
    QList<Output> outputs;

    // Plays the whole run at construction and leaves only the outputs behind. Arrivals must be in
    // ascending order, since just the next one is compared with the next tick.
    Timeline(const QList<double> &arrivals, double phaseMs, double untilMs)
    {
        LiveDataThrottle throttle;
        QTimer *timer = throttle.findChild<QTimer *>();
        timer->stop();
        double now = 0;
        bool inBatch = false;
        int ticks = 0;
        // The lambda runs inside the call that causes the output, so now, inBatch and ticks still
        // describe that very moment.
        QObject::connect(&throttle, &LiveDataThrottle::outputValues,
                         [&](qulonglong t, const LiveValueList &) {
                             outputs.append({now, t, inBatch, ticks});
                             ticks = 0;
                         });
        double tick = phaseMs;
        qsizetype next = 0;
        // Runs on past the last arrival up to untilMs, so that batches still waiting get ticks to
        // leave on.
        while (tick <= untilMs || next < arrivals.size()) {
            // At equal times the tick would go first. The tables avoid ties: arrivals are whole
            // milliseconds and the phases end in .5.
            if (next < arrivals.size() && arrivals[next] < tick) {
                now = arrivals[next];
                inBatch = true;
                // The index serves as timestamp, so the timestamp of an output tells the newest
                // batch it contains.
                throttle.inputValues(qulonglong(next), values({{1, double(next)}}));
                inBatch = false;
                ++next;
            } else {
                now = tick;
                // Counted before the timeout, so an output sent by this tick already includes it.
                ++ticks;
                // QTimer::timeout is a private signal and cannot be emitted from outside; calling
                // it by name runs the connected slots at once.
                QMetaObject::invokeMethod(timer, "timeout");
                tick += timer->interval();
            }
        }
    }
};

// Arrival times from 100 ms on, 20 ms apart, each moved by at most jitterMs either way. The
// generator starts from a fixed seed, so every run gets the same times. With a jitter of 3 the
// first step gives 52332 % 7 = 0, less 3 is -3, so the first batch comes at 97 ms. Neighbours stay
// at least 14 ms apart and keep their order.
QList<double> every20Ms(int count, int jitterMs)
{
    QList<double> times;
    quint32 seed = 7;
    for (int i = 0; i < count; ++i) {
        seed = seed * 1103515245u + 12345u;
        const int jitter = jitterMs ? int((seed >> 16) % quint32(2 * jitterMs + 1)) - jitterMs : 0;
        times.append(100 + 20.0 * i + jitter);
    }
    return times;
}
} // namespace

class TestLiveDataMux : public QObject
{
    Q_OBJECT
private slots:
    void muxSwitchesAndDrops()
    {
        LiveDataMux mux;
        BatchRecorder out;
        out.record(&mux, &LiveDataMux::outputValues, "out");
        QSignalSpy changed(&mux, &LiveDataMux::primaryInputChanged);

        QVERIFY(mux.primaryInput());
        QVERIFY(!mux.set_primaryInput(true)); // current value: no signal
        QCOMPARE(changed.size(), 0);
        mux.inputValuesPrimary(1, values({{1, 1.0}}));
        // The primary input is selected, so this batch is dropped; timestamp 2 is missing from the
        // expected output.
        mux.inputValuesSecondary(2, values({{2, 2.0}}));

        QVERIFY(mux.set_primaryInput(false));
        QCOMPARE(changed.size(), 1);
        QCOMPARE(changed.at(0).at(0).toBool(), false);
        mux.inputValuesPrimary(3, values({{1, 3.0}})); // lost, not held back
        mux.inputValuesSecondary(4, values({{2, 4.0}}));

        QVERIFY(mux.set_primaryInput(true));
        mux.inputValuesPrimary(5, values({{1, 5.0}}));

        QCOMPARE(out.entries, (QList<Entry>{{"out", 1, values({{1, 1.0}})},
                                            {"out", 4, values({{2, 4.0}})},
                                            {"out", 5, values({{1, 5.0}})}}));
    }

    void throttleMerge_data()
    {
        QTest::addColumn<QList<Input>>("inputs");
        QTest::addColumn<Entry>("expected");
        // Channel 3 comes from the newest batch and channel 2 from the middle one. The oldest then
        // adds only channel 1, because its value 2 for channel 2 is outdated.
        QTest::newRow("newest first, then older channels, newer batches first")
            << QList<Input>{{10, values({{1, 1}, {2, 2}})}, {20, values({{2, 5}})}, {30, values({{3, 7}})}}
            << Entry{"out", 30, values({{3, 7}, {2, 5}, {1, 1}})};
        QTest::newRow("timestamp of the last received, not the largest")
            << QList<Input>{{30, values({{1, 1}})}, {20, values({{1, 2}})}, {10, values({{2, 3}})}}
            << Entry{"out", 10, values({{2, 3}, {1, 2}})};
        QTest::newRow("same channel set: newest values") << QList<Input>{{1, values({{1, 1}, {2, 2}})},
                                                                         {2, values({{1, 3}, {2, 4}})},
                                                                         {3, values({{1, 5}, {2, 6}})}}
                                                         << Entry{"out", 3, values({{1, 5}, {2, 6}})};
        // 65541 is 0x10005 and shares its low 16 bits with 5, yet both must stay as channels of
        // their own.
        QTest::newRow("ids compared whole, not by base id")
            << QList<Input>{{1, values({{5, 1}, {65541, 2}})}, {2, values({{5, 3}})}}
            << Entry{"out", 2, values({{5, 3}, {65541, 2}})};
        // The newest batch is taken whole; in older ones the first pair of a channel wins.
        QTest::newRow("duplicates within batches")
            << QList<Input>{{1, values({{2, 1}, {2, 2}, {3, 3}})}, {2, values({{1, 4}, {1, 5}})}}
            << Entry{"out", 2, values({{1, 4}, {1, 5}, {2, 1}, {3, 3}})};
        // The last two batches already hold both channels, so the first two add nothing.
        QTest::newRow("alternating sets") << QList<Input>{{1, values({{1, 1}})},
                                                          {2, values({{2, 2}})},
                                                          {3, values({{1, 3}})},
                                                          {4, values({{2, 4}})}}
                                          << Entry{"out", 4, values({{2, 4}, {1, 3}})};
        QTest::newRow("single batch passes as it is") << QList<Input>{{9, values({{4, "text"}, {1, 1}})}}
                                                      << Entry{"out", 9, values({{4, "text"}, {1, 1}})};
        // The empty batch brings no values but still sets the timestamp to 2.
        QTest::newRow("empty newest batch")
            << QList<Input>{{1, values({{1, 1}})}, {2, LiveValueList{}}} << Entry{"out", 2, values({{1, 1}})};
    }

    void throttleMerge()
    {
        QFETCH(QList<Input>, inputs);
        QFETCH(Entry, expected);
        LiveDataThrottle throttle;
        BatchRecorder out;
        out.record(&throttle, &LiveDataThrottle::outputValues, "out");
        for (const Input &in : inputs)
            throttle.inputValues(in.timestampMs, in.values);
        // The inputs alone send nothing: no tick has come yet, and the real timer cannot fire
        // without an event loop.
        QVERIFY(out.entries.isEmpty()); // nothing leaves before the tick
        throttle.outputTick();
        QCOMPARE(out.entries, QList<Entry>{expected});
        throttle.outputTick(); // idle tick: nothing
        QCOMPARE(out.entries.size(), 1);
    }

    // Many channels over many batches: the merge must equal the plain definition.
    void throttleMergeMatchesDefinition()
    {
        LiveDataThrottle throttle;
        BatchRecorder out;
        out.record(&throttle, &LiveDataThrottle::outputValues, "out");
        QList<LiveValueList> batches;
        quint32 seed = 1;
        for (int b = 0; b < 40; ++b) {
            LiveValueList l;
            for (int i = 0; i < 300; ++i) {
                seed = seed * 1103515245u + 12345u;
                // Low parts from 0 to 899, with bit 16 set or not, so many ids differ in that bit
                // alone. The value b * 1000 + i names the batch and position it came from, so a
                // value taken from the wrong place shows up.
                l.append({CorvakId((seed >> 8) % 900 | ((seed & 1) << 16)), double(b * 1000 + i)});
            }
            // Every third batch after the first repeats its predecessor, which brings in the case
            // of unchanged channel sets.
            batches.append(b % 3 == 0 && b > 0 ? batches.last() : l); // some repeated sets
            throttle.inputValues(qulonglong(b), batches.last());
        }
        // The newest batch goes in whole, duplicates included. The loop visits it again without
        // effect, since its ids are all present, and then adds from older batches only ids not
        // seen so far.
        LiveValueList expected = batches.last();
        for (qsizetype b = batches.size() - 1; b >= 0; --b) {
            for (const auto &p : batches[b]) {
                if (std::none_of(expected.cbegin(), expected.cend(),
                                 [&](const auto &e) { return e.first == p.first; }))
                    expected.append(p);
            }
        }
        throttle.outputTick();
        QCOMPARE(out.entries.size(), 1);
        // Compares the order of the pairs as well as their values.
        QCOMPARE(out.entries.at(0).values, expected);
    }

    void throttleTiming_data()
    {
        QTest::addColumn<QList<double>>("arrivals");
        QTest::addColumn<double>("phaseMs");
        QTest::addColumn<bool>("everyOutputInBatchTurn");
        QTest::addColumn<int>("gapMs"); // between outputs once the stream runs; 0: not fixed
        for (double phase : {0.5, 9.5, 19.5, 20.5, 39.5}) {
            // Batches come every 20 ms and ticks every 40 ms, so each output takes up two batches
            // and the gap is 40 ms. With jitter the outputs follow the moved batches and no fixed
            // gap holds.
            QTest::addRow("50 Hz, ticks at %.1f ms", phase) << every20Ms(100, 0) << phase << true << 40;
            QTest::addRow("20 ms +- 3 ms, ticks at %.1f ms", phase)
                << every20Ms(100, 3) << phase << true << 0;
        }
        QTest::newRow("single batch") << QList<double>{117} << 0.5 << false << 0;
        QTest::newRow("single batch before the first tick") << QList<double>{10} << 39.5 << false << 0;
        QTest::newRow("stream that stops") << every20Ms(6, 0) << 5.5 << false << 0;
        QTest::newRow("paused cursor moves")
            << QList<double>{300, 312, 325, 331, 480, 700, 702, 745, 790, 1000} << 7.5 << false << 0;
    }

    // Each output takes one tick of the timer (so at most 25 a second), comes
    // in a batch's own turn while batches flow, and leaves no batch waiting
    // more than two intervals. The first output after a pause may take a tick
    // from before it, so the steady gap holds from the second one on.
    void throttleTiming()
    {
        QFETCH(QList<double>, arrivals);
        QFETCH(double, phaseMs);
        QFETCH(bool, everyOutputInBatchTurn);
        QFETCH(int, gapMs);
        // The 200 ms after the last batch leave room for five ticks, more than the two intervals a
        // batch may wait.
        const Timeline timeline(arrivals, phaseMs, arrivals.last() + 200);
        const auto &outputs = timeline.outputs;
        QVERIFY(!outputs.isEmpty());
        for (qsizetype i = 0; i < outputs.size(); ++i) {
            QVERIFY2(outputs[i].ticksBefore >= 1, qPrintable(QString("output %1 took no tick").arg(i)));
            // After the last arrival there is no batch turn left to send in, so the rules for a
            // running stream end there.
            const bool streaming = outputs[i].atMs <= arrivals.last();
            if (everyOutputInBatchTurn && streaming)
                QVERIFY2(outputs[i].inBatchTurn,
                         qPrintable(QString("output %1 at %2 ms").arg(i).arg(outputs[i].atMs)));
            if (gapMs && streaming && i > 1)
                QCOMPARE(outputs[i].atMs - outputs[i - 1].atMs, double(gapMs));
        }
        for (qsizetype b = 0; b < arrivals.size(); ++b) {
            // Merging means that batch b has left with the first output whose newest batch is b or
            // a later one.
            const auto reached = std::find_if(outputs.cbegin(), outputs.cend(),
                                              [&](const auto &o) { return o.timestampMs >= qulonglong(b); });
            QVERIFY2(reached != outputs.cend(), qPrintable(QString("batch %1 never left").arg(b)));
            QVERIFY2(reached->atMs - arrivals[b] <= 80,
                     qPrintable(QString("batch %1 waited %2 ms").arg(b).arg(reached->atMs - arrivals[b])));
        }
        // The final output must carry the final batch, so nothing is left behind when the stream
        // stops.
        QCOMPARE(outputs.last().timestampMs, qulonglong(arrivals.size() - 1));
    }

    void throttleInterval_data()
    {
        QTest::addColumn<int>("rate");
        QTest::addColumn<int>("interval");
        // The interval is 1000 / rate in whole milliseconds, rounded down: 30 Hz gives 33 and 60
        // Hz gives 16. Above 1000 Hz it becomes 0, which QTimer takes as firing on each pass of
        // the event loop.
        QTest::newRow("25 Hz") << 25 << 40;
        QTest::newRow("30 Hz") << 30 << 33;
        QTest::newRow("60 Hz") << 60 << 16;
        QTest::newRow("3 Hz") << 3 << 333;
        QTest::newRow("1001 Hz") << 1001 << 0;
    }

    void throttleInterval()
    {
        QFETCH(int, rate);
        QFETCH(int, interval);
        LiveDataThrottle throttle;
        auto *timer = throttle.findChild<QTimer *>();
        QVERIFY(timer);
        QVERIFY(timer->isActive());
        QCOMPARE(throttle.outputRateHz(), 25);
        QCOMPARE(timer->interval(), 40);
        QSignalSpy changed(&throttle, &LiveDataThrottle::outputRateHzChanged);
        // In the 25 Hz row the rate is already set, so the call returns false and no signal is
        // sent.
        QCOMPARE(throttle.set_outputRateHz(rate), rate != 25);
        QCOMPARE(timer->interval(), interval);
        QVERIFY(timer->isActive());
        QVERIFY(!throttle.set_outputRateHz(rate));
        QCOMPARE(changed.size(), rate != 25 ? 1 : 0);
    }

    void throttleRefusesNonPositiveRate()
    {
        LiveDataThrottle throttle;
        // Takes up exactly one warning and fails the test if none comes, so it has to be set
        // before each of the two calls.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("must be positive"));
        QVERIFY(!throttle.set_outputRateHz(0));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("must be positive"));
        QVERIFY(!throttle.set_outputRateHz(-5));
        // A refused rate leaves both the rate and the running interval as they were.
        QCOMPARE(throttle.outputRateHz(), 25);
        QCOMPARE(throttle.findChild<QTimer *>()->interval(), 40);
    }

    // The timer drives the ticks by itself.
    void throttleTicksOnItsOwn()
    {
        LiveDataThrottle throttle;
        QSignalSpy out(&throttle, &LiveDataThrottle::outputValues);
        throttle.inputValues(1, values({{1, 1}}));
        // The wait runs the event loop, which lets the 40 ms timer fire; one second is ample
        // margin for a busy machine.
        QVERIFY(out.wait(1000));
        QCOMPARE(out.size(), 1);
    }
};

CORVAK_TEST_MAIN(TestLiveDataMux)
#include "tst_livedatamux.moc"
