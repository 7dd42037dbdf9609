/*
 * Checks that a dispatcher splits a mixed batch of live values into an event batch and a data
 * batch. Each table row gives an input and the emissions expected for it, with the first argument
 * of the update, 7, passed on unchanged.
 */
#include "batchrecorder.h"
#include "livevaluedispatcher.h"
#include "testenvironment.h"

using Entry = BatchRecorder::Entry;

namespace {
constexpr CorvakId::Raw event1 = CorvakId::eventBit | 1;
constexpr CorvakId::Raw event2 = CorvakId::eventBit | 2;
constexpr CorvakId::Raw stringEvent = CorvakId::eventBit | CorvakId::stringBit | 3;
constexpr CorvakId::Raw text = CorvakId::stringBit | 4;
} // namespace

class TestLiveValueDispatcher : public QObject
{
    Q_OBJECT
private slots:
    void split_data()
    {
        QTest::addColumn<LiveValueList>("input");
        QTest::addColumn<QList<Entry>>("expected");
        QTest::newRow("empty batch emits nothing") << LiveValueList{} << QList<Entry>{};
        QTest::newRow("data only") << values({{1, 1.0}, {text, "a"}})
                                   << QList<Entry>{{"data", 7, values({{1, 1.0}, {text, "a"}})}};
        QTest::newRow("events only") << values({{event2, 1}, {event1, 0}})
                                     << QList<Entry>{{"events", 7, values({{event2, 1}, {event1, 0}})}};
        // Events go out first although the input starts with a data value. stringEvent carries
        // both bits and still counts as an event, while text, with the string bit alone, is data.
        QTest::newRow("mixed: events first, order kept")
            << values({{1, 1.0}, {event1, 5}, {2, 2.0}, {stringEvent, "x"}, {text, "t"}, {event2, 6}})
            << QList<Entry>{{"events", 7, values({{event1, 5}, {stringEvent, "x"}, {event2, 6}})},
                            {"data", 7, values({{1, 1.0}, {2, 2.0}, {text, "t"}})}};
    }

    void split()
    {
        QFETCH(LiveValueList, input);
        QFETCH(QList<Entry>, expected);
        LiveValueDispatcher dispatcher;
        BatchRecorder recorder;
        // Both signals feed one recorder, so its entries also show which was emitted first.
        recorder.record(&dispatcher, &LiveValueDispatcher::liveEventsRecieved, "events");
        recorder.record(&dispatcher, &LiveValueDispatcher::liveDataValuesRecieved, "data");
        dispatcher.updateLiveValues(7, input);
        QCOMPARE(recorder.entries, expected);
    }
};

CORVAK_TEST_MAIN(TestLiveValueDispatcher)
#include "tst_livevaluedispatcher.moc"
