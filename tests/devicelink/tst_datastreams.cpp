#include "canmessagelistmodel.h"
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

// A device whose notification stream sends bytes that are no Notification:
// a length-delimited field cut short.
class MalformedNotifications
    : public api::BackendServiceCommon::WithRawCallbackMethod_NotificationStream<FakeDevice>
{
public:
    grpc::ServerWriteReactor<grpc::ByteBuffer> *NotificationStream(grpc::CallbackServerContext *,
                                                                   const grpc::ByteBuffer *) override
    {
        class Writer : public grpc::ServerWriteReactor<grpc::ByteBuffer>
        {
        public:
            Writer()
            {
                grpc::Slice bytes(std::string("\x12\x7f", 2));
                message = grpc::ByteBuffer(&bytes, 1);
                StartWrite(&message);
            }
            void OnWriteDone(bool) override {} // stays open until cancelled
            void OnCancel() override { Finish(grpc::Status::OK); }
            void OnDone() override { delete this; }

        private:
            grpc::ByteBuffer message;
        };
        return new Writer;
    }
};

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

    // A stop that comes right after the thread started, before the cycle
    // has built its channel, still ends that cycle, as a stop: a busy device
    // never lets the event wait time out on its own.
    void stopRightAfterTheStartEndsTheCycle()
    {
        FakeDevice device;
        device.busy = true;
        device.liveMessages.push_back(liveMessage(1, {{0x01000064, 1.0, ""}}));
        FakeDeviceServer server(&device);
        for (int round = 0; round < 25; ++round) {
            QThread thread;
            DataStreams streams(QString::fromStdString(server.target()));
            streams.moveToThread(&thread);
            QObject::connect(&thread, &QThread::started, &streams, &DataStreams::run);
            thread.start();
            QThread::usleep(ulong(round % 5) * 5000); // 0 to 20 ms after the start
            streams.shutdown();
            thread.quit();
            if (!thread.wait(1000)) {
                streams.shutdown();
                thread.wait();
                QFAIL(qPrintable(QStringLiteral("round %1: the stop was lost").arg(round)));
            }
            QVERIFY(!streams.streamFailed);
        }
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

    // A notification larger than the 20 MiB receive limit, or bytes that do
    // not parse as one: the read fails, the cycle ends with streamFailed, and
    // nothing is emitted for it.
    void undecodableMessageFailsTheCycle_data()
    {
        QTest::addColumn<bool>("malformed");
        QTest::newRow("oversized") << false;
        QTest::newRow("malformed") << true;
    }
    void undecodableMessageFailsTheCycle()
    {
        QFETCH(bool, malformed);
        FakeDevice oversized;
        MalformedNotifications malformedDevice;
        if (!malformed) {
            api::Notification huge;
            huge.set_message(std::string(21 * 1024 * 1024, 'x'));
            oversized.notifications.push_back(huge);
        }
        FakeDeviceServer server(malformed ? static_cast<grpc::Service *>(&malformedDevice) : &oversized);
        StreamRun run(server.target());
        QVERIFY(run.finish(5000));
        QVERIFY(run.streams->streamFailed);
        QCoreApplication::processEvents();
        QCOMPARE(run.received.notifications.size(), 1); // only the start event
    }

    void serverGoneMidStreamFailsTheCycle()
    {
        FakeDevice device;
        FakeDeviceServer server(&device);
        StreamRun run(server.target());
        QTRY_COMPARE(device.openStreams(), 3);
        server.stop();
        QVERIFY(run.finish(5000));
        QVERIFY(run.streams->streamFailed);
        QVERIFY(!run.streams->running);
    }

    // The CAN monitor takes the stream's frames as they come: the test wires
    // the two, as the program does not.
    void canFramesReachTheCanMonitor()
    {
        FakeDevice device;
        for (const auto &[id, bytes] :
             {std::pair{0x100, std::string("\x01\x02", 2)}, {0x100, std::string("\x01\x07", 2)}}) {
            api::CANRxMsgGroup one;
            auto *frame = one.add_msgs()->mutable_msg();
            frame->set_device("CAN2");
            frame->set_id(id);
            frame->set_data(bytes);
            device.canGroups.push_back(one);
        }
        FakeDeviceServer server(&device);
        CanMessageListModel monitor;
        StreamRun run(server.target());
        QObject::connect(run.streams, &DataStreams::canMessageReceived, &monitor,
                         &CanMessageListModel::addMessage);
        QTRY_COMPARE(run.received.can.size(), 2);
        QTRY_COMPARE(monitor.count(), 1);
        QCOMPARE(monitor.devices(), QStringList{"CAN2"});
        const auto cell = [&](int column, int role) { return monitor.data(monitor.index(0, column), role); };
        QCOMPARE(cell(1, CanMessageListModel::ValueRole).toInt(), 0x100);
        QCOMPARE(cell(2, CanMessageListModel::ValueRole).toUInt(), 1u);
        QCOMPARE(cell(3, CanMessageListModel::ValueRole).toUInt(), 7u);
        QVERIFY(!cell(2, CanMessageListModel::ChangedRole).toBool());
        QVERIFY(cell(3, CanMessageListModel::ChangedRole).toBool());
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

    // Once a cycle has ended, a stop while none runs is for no cycle: the next
    // one receives, whether the last ended by a stop or by a failure.
    void stopWhileIdleLeavesTheNextCycleAlone_data()
    {
        QTest::addColumn<bool>("failed");
        QTest::newRow("after a clean cycle") << false;
        QTest::newRow("after a failed cycle") << true;
    }
    void stopWhileIdleLeavesTheNextCycleAlone()
    {
        QFETCH(bool, failed);
        FakeDevice device;
        device.endStreams = failed;
        FakeDeviceServer server(&device);
        StreamRun run(server.target());
        if (!failed) {
            QTRY_COMPARE(run.received.live.size(), 1);
            run.streams->shutdown();
        }
        // Served only once the cycle has returned.
        QMetaObject::invokeMethod(
            run.streams, [] {}, Qt::BlockingQueuedConnection);
        QCOMPARE(run.streams->streamFailed.load(), failed);
        device.endStreams = false;
        QCoreApplication::processEvents();
        const qsizetype before = run.received.live.size();

        run.streams->shutdown();
        QMetaObject::invokeMethod(run.streams, &DataStreams::run, Qt::QueuedConnection);
        QTRY_VERIFY(run.received.live.size() > before);
        QTRY_COMPARE(device.openStreams(), 3);
        QVERIFY(run.streams->running);
    }
};

CORVAK_TEST_MAIN(TestDataStreams)
#include "tst_datastreams.moc"
