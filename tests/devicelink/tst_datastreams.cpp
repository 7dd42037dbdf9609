#include "datastreams.h"
#include "fakedevice.h"
#include "testenvironment.h"

#include <QSignalSpy>
#include <QTest>
#include <QThread>

using corvak::test::FakeDevice;
using corvak::test::FakeDeviceServer;

namespace {

struct Received
{
    QList<std::pair<qulonglong, LiveValueList>> live;
    QList<std::tuple<QString, int, QList<uint>>> can;
    QList<std::pair<QString, QString>> notifications;
};

// A receive cycle of its own thread, with every signal collected on the test
// thread (queued, as a receiver on another thread gets them).
class StreamRun
{
public:
    explicit StreamRun(const std::string &target) : streams(new DataStreams(QString::fromStdString(target)))
    {
        streams->moveToThread(&thread);
        QObject::connect(streams, &DataStreams::liveValuesReceived, &context,
                         [this](qulonglong t, LiveValueList v) {
                             received.live.append({t, v});
                         });
        QObject::connect(streams, &DataStreams::canMessageReceived, &context,
                         [this](QString d, int a, QList<uint> data) {
                             received.can.append({d, a, data});
                         });
        QObject::connect(streams, &DataStreams::notificationReceived, &context, [this](QString t, QString m) {
            received.notifications.append({t, m});
        });
        QObject::connect(&thread, &QThread::started, streams, &DataStreams::run);
        thread.start();
    }
    ~StreamRun()
    {
        streams->shutdown();
        thread.quit();
        thread.wait();
        delete streams;
    }

    // Ends once the cycle has returned and the thread's loop was asked to quit.
    bool finish(int ms)
    {
        thread.quit();
        return thread.wait(ms);
    }

    QObject context;
    QThread thread;
    DataStreams *streams;
    Received received;
};

api::SignalValues liveMessage(quint64 timestamp,
                              std::initializer_list<std::tuple<quint32, double, std::string>> values)
{
    api::SignalValues msg;
    msg.set_timestamp(timestamp);
    for (const auto &[id, value, text] : values) {
        auto *v = msg.add_livevalue();
        v->set_channelid(id);
        v->set_value(value);
        v->set_valuestr(text);
    }
    return msg;
}

} // namespace

class TestDataStreams : public QObject
{
    Q_OBJECT

private slots:
    void streamsTurnMessagesIntoSignals()
    {
        FakeDevice device;
        device.liveMessages.push_back(liveMessage(
            1234, {{0x01000064, 3500.0, "ignored"}, {0x410005A6, 7.0, ""}, {0x410005A6, 0, "lap 3"}}));
        device.liveMessages.push_back(liveMessage(1300, {}));
        api::CANRxMsgGroup group;
        auto *frame = group.add_msgs()->mutable_msg();
        frame->set_device("CAN1");
        frame->set_id(0x123);
        frame->set_data(std::string("\x01\xff\x00", 3));
        group.add_msgs(); // no msg: empty device, address 0, no data
        device.canGroups.push_back(group);
        api::Notification warning;
        warning.set_type(api::NotificationWarning);
        warning.set_message("Oil pressure");
        device.notifications.push_back(warning);
        FakeDeviceServer server(&device);

        StreamRun run(server.target());
        QTRY_COMPARE(run.received.live.size(), 3);
        QTRY_COMPARE(run.received.notifications.size(), 2);
        QTRY_COMPARE(run.received.can.size(), 2);
        QCOMPARE(run.thread.objectName(), QStringLiteral("Data Stream RX Thread"));

        // Each stream's first event is the call starting, with empty content.
        QCOMPARE(run.received.live[0].first, 0u);
        QVERIFY(run.received.live[0].second.isEmpty());
        const auto &values = run.received.live[1].second;
        QCOMPARE(run.received.live[1].first, 1234u);
        QCOMPARE(values.size(), 3);
        QCOMPARE(values[0].first.raw(), 0x01000064u);
        QCOMPARE(values[0].second.typeId(), QMetaType::Double);
        QCOMPARE(values[0].second.toDouble(), 3500.0);
        QCOMPARE(values[1].second.typeId(), QMetaType::QString); // bit 30 with an empty text
        QCOMPARE(values[1].second.toString(), QString());
        QCOMPARE(values[2].second.toString(), QStringLiteral("lap 3"));
        QCOMPARE(run.received.live[2].first, 1300u); // no values, still emitted
        QVERIFY(run.received.live[2].second.isEmpty());
        QCOMPARE(run.streams->liveMessageCount.load(), 3u);

        QCOMPARE(run.received.notifications[0], std::make_pair(QStringLiteral("0"), QString()));
        QCOMPARE(run.received.notifications[1],
                 std::make_pair(QStringLiteral("3"), QStringLiteral("Oil pressure")));

        QCOMPARE(std::get<0>(run.received.can[0]), QStringLiteral("CAN1"));
        QCOMPARE(std::get<1>(run.received.can[0]), 0x123);
        QCOMPARE(std::get<2>(run.received.can[0]), (QList<uint>{1, 255, 0}));
        QCOMPARE(std::get<0>(run.received.can[1]), QString());
        QCOMPARE(std::get<1>(run.received.can[1]), 0);
        QVERIFY(std::get<2>(run.received.can[1]).isEmpty());

        const auto paths = server.calledPaths();
        QVERIFY(std::find(paths.begin(), paths.end(), "/api.BackendServiceCommon/LiveValueStream") !=
                paths.end());
        QVERIFY(std::find(paths.begin(), paths.end(), "/api.BackendServiceCommon/CanMsgRxStream") !=
                paths.end());
        QVERIFY(std::find(paths.begin(), paths.end(), "/api.BackendServiceCommon/NotificationStream") !=
                paths.end());
    }

    // A stop while every stream is idle wakes the wait at once: the cycle
    // ends well before the 3 s event wait, and not as a failure.
    void stopWhileIdleEndsPromptlyWithoutFailure()
    {
        FakeDevice device;
        FakeDeviceServer server(&device);
        StreamRun run(server.target());
        QTRY_COMPARE(run.received.notifications.size(), 1);
        QTRY_COMPARE(device.openStreams(), 3);

        run.streams->shutdown();
        QVERIFY(run.finish(2000));
        QVERIFY(!run.streams->running);
        QVERIFY(!run.streams->streamFailed);
        QTRY_COMPARE(device.openStreams(), 0); // the calls were cancelled
    }

    void streamEndedByTheDeviceFailsTheCycle()
    {
        FakeDevice device;
        device.endStreams = true;
        FakeDeviceServer server(&device);
        StreamRun run(server.target());
        QVERIFY(run.finish(5000));
        QVERIFY(run.streams->streamFailed);
        QVERIFY(!run.streams->running);
    }

    // Larger than the 20 MiB receive limit: the read fails, the cycle ends
    // with streamFailed, nothing is emitted for it.
    void oversizedMessageFailsTheCycle()
    {
        FakeDevice device;
        api::Notification huge;
        huge.set_message(std::string(21 * 1024 * 1024, 'x'));
        device.notifications.push_back(huge);
        FakeDeviceServer server(&device);
        StreamRun run(server.target());
        QVERIFY(run.finish(5000));
        QVERIFY(run.streams->streamFailed);
        QCoreApplication::processEvents();
        QCOMPARE(run.received.notifications.size(), 1); // only the start event
    }

    void deadDeviceTimesOutAsFailure()
    {
        int port = 0;
        {
            FakeDevice device;
            FakeDeviceServer server(&device);
            port = server.port();
        }
        StreamRun run("127.0.0.1:" + std::to_string(port));
        QVERIFY(run.finish(8000));
        QVERIFY(run.streams->streamFailed);
    }

    void runAgainAfterAStopStartsAFreshCycle()
    {
        FakeDevice device;
        FakeDeviceServer server(&device);
        StreamRun run(server.target());
        QTRY_COMPARE(run.received.live.size(), 1);
        run.streams->shutdown();
        QTRY_VERIFY(!run.streams->running);
        QMetaObject::invokeMethod(run.streams, &DataStreams::run, Qt::QueuedConnection);
        QTRY_COMPARE(run.received.live.size(), 2);
        QVERIFY(!run.streams->streamFailed);
    }
};

CORVAK_TEST_MAIN(TestDataStreams)
#include "tst_datastreams.moc"
