/*
 * Exercises the client side of the device link against servers running in the same process. One
 * test compares the compiled service description with a table, while the others drive a minimal
 * client or the receive object and look at signals, log lines and what the fake device saw. Where
 * a server is used, the service is declared before it and the server before its client, so
 * destruction runs in the safe direction: client, server, service.
 */
#include "communicationscommon.h"
#include "datastreams.h"
#include "fakedevice.h"
#include "logcapture.h"
#include "testenvironment.h"

#include <QSemaphore>
#include <QSignalSpy>
#include <QTest>

#include <google/protobuf/descriptor.h>
#include <google/protobuf/empty.pb.h>

using corvak::test::FakeDevice;
using corvak::test::FakeDeviceServer;

namespace {

// The concrete client the library leaves to its users: one connection to a
// target, ready for unary calls once connected.
class TestClient : public CommunicationsCommon
{
public:
    // Without a connection, connection() returns null, the state of a client that has not been set
    // up.
    explicit TestClient(const std::string &target, bool withConnection = true)
    {
        if (!withConnection)
            return;
        m_connection = std::make_unique<DeviceConnection>();
        m_connection->channel = grpc::CreateChannel(target, grpc::InsecureChannelCredentials());
        m_connection->stub = api::BackendServiceCommon::NewStub(m_connection->channel);
    }
    DeviceConnection *connection() override { return m_connection.get(); }
    // Also starts connecting, because a gRPC channel stays idle until it is used. Needs a client
    // built with a connection.
    bool waitConnected()
    {
        return m_connection->channel->WaitForConnected(std::chrono::system_clock::now() +
                                                       std::chrono::seconds(5));
    }
    std::unique_ptr<DeviceConnection> m_connection;
};

// The receive object on a thread of its own that runs it once started, as a
// concrete client sets it up.
void prepareDataStreams(DeviceConnection &connection, const std::string &target)
{
    // Leaves the thread unstarted, so a test can attach its own receivers first. Both objects are
    // held by plain pointers, and stopDataStreams() is what discards them.
    connection.dataStreamThread = new QThread;
    connection.dataStreams = new DataStreams(QString::fromStdString(target));
    // The started signal is emitted on the new thread. As the object has been moved there, run()
    // executes on that thread and not on the caller's.
    connection.dataStreams->moveToThread(connection.dataStreamThread);
    QObject::connect(connection.dataStreamThread, &QThread::started, connection.dataStreams,
                     &DataStreams::run);
}

} // namespace

class TestCommunications : public QObject
{
    Q_OBJECT

private slots:
    // The whole service, in its order: name, kind, request and response.
    void serviceHasTheMethodsInOrder()
    {
        enum Kind
        {
            Unary,
            ServerStream,
            ClientStream
        };
        struct Method
        {
            const char *name;
            Kind kind;
            const char *request; // "Empty" is google.protobuf.Empty, the rest are api messages
            const char *response;
        };
        // The row index is the method's index in the service, so a method added or moved in the
        // schema needs the same change at the same place here.
        const std::vector<Method> table = {
            {"ProgramFactorySettings", Unary, "FactorySettings", "Empty"},
            {"GetFactorySettings", Unary, "Empty", "FactorySettings"},
            {"GetVersion", Unary, "Empty", "VersionValue"},
            {"ListFiles", Unary, "Empty", "FileInfos"},
            {"UploadFiles", Unary, "FileDatas", "Empty"},
            {"DownloadFiles", Unary, "FileNames", "FileDatas"},
            {"DownloadScreenshot", Unary, "Empty", "FileData"},
            {"DownloadChannelDatabase", Unary, "Empty", "FileData"},
            {"UploadChannelDatabase", Unary, "FileData", "Empty"},
            {"DownloadPreferences", Unary, "Empty", "FileData"},
            {"UploadPreferences", Unary, "FileData", "Empty"},
            {"RemoveFiles", Unary, "FileNames", "Empty"},
            {"PutActiveScreen", Unary, "ActiveScreen", "Empty"},
            {"PutStaticScreen", Unary, "StaticScreen", "Empty"},
            {"LiveValueStream", ServerStream, "Empty", "SignalValues"},
            {"InjectChannelValues", ClientStream, "SignalValues", "Empty"},
            {"NotificationStream", ServerStream, "Empty", "Notification"},
            {"PutNotification", Unary, "Notification", "Empty"},
            {"GetNotifications", Unary, "Empty", "Notifications"},
            {"ClearNotifications", Unary, "Empty", "Empty"},
            {"BroadcastEvent", Unary, "EventWithValue", "Empty"},
            {"CanMsgRxStream", ServerStream, "Empty", "CANRxMsgGroup"},
            {"CanMsgTx", Unary, "CANBusMsg", "Empty"},
            {"CanMsgRxInject", Unary, "CANBusMsg", "Empty"},
            {"CanMsgRx", Unary, "Index", "CANRxMsg"},
            {"GetInternalAnalog", Unary, "InternalAnalog", "InternalAnalog"},
            {"SendReceiveEcho", Unary, "DevEchoMessage", "AsciiMessage"},
            {"SetTime", Unary, "DateTime", "Empty"},
            {"GetTime", Unary, "Empty", "DateTime"},
            {"SetTimeZone", Unary, "TimeZone", "Empty"},
            {"GetTimeZone", Unary, "Empty", "TimeZone"},
            {"ListTimeZones", Unary, "Empty", "TimeZones"},
            {"SendAnalogSettings", Unary, "AnalogSettings", "Empty"},
            {"RunTest", Unary, "TestCommand", "TestResult"},
            {"LastRuntimeChannelValues", Unary, "Empty", "SignalValues"},
            {"ReadFileFromUSBDrive", Unary, "FileData", "FileData"},
            {"LinRequestData", Unary, "LinSlave", "LinPayload"},
            {"Rs232SendLine", Unary, "Rs232Payload", "Empty"},
            {"Rs232ReadLastLine", Unary, "Empty", "Rs232Payload"},
            {"LEDOverride", Unary, "Leds", "Empty"},
            {"Reboot", Unary, "Empty", "Empty"},
        };
        // An enum of the api schema leads to the descriptor pool, where the service is found by
        // its full name; the result is null if the name is unknown.
        const auto *service = api::EnumReflectionAnchor_descriptor()->file()->pool()->FindServiceByName(
            "api.BackendServiceCommon");
        QVERIFY(service);
        // Comes before the loop because the table is indexed by the service's method count.
        QCOMPARE(service->method_count(), int(table.size()));
        const auto typeName = [](const char *name) {
            return std::string(name) == "Empty" ? std::string("google.protobuf.Empty")
                                                : "api." + std::string(name);
        };
        for (int i = 0; i < service->method_count(); ++i) {
            const auto *method = service->method(i);
            const Method &row = table[size_t(i)];
            // A method streaming in both directions gets the value -1, which matches no row, so
            // such a method fails the test.
            const Kind kind = method->server_streaming()
                                  ? (method->client_streaming() ? Kind(-1) : ServerStream)
                              : method->client_streaming() ? ClientStream
                                                           : Unary;
            QVERIFY2(method->name() == row.name, row.name);
            QVERIFY2(kind == row.kind, row.name);
            QVERIFY2(method->input_type()->full_name() == typeName(row.request), row.name);
            QVERIFY2(method->output_type()->full_name() == typeName(row.response), row.name);
        }
        // The messages are the api schema's own, not copies.
        QCOMPARE(service->method(14)->output_type(), api::SignalValues::descriptor());
    }

    void bareSkeletonAnswersUnimplementedAndTheClientLogs()
    {
        // The generated base class answers each method with UNIMPLEMENTED, code 12, and an empty
        // message.
        api::BackendServiceCommon::Service bare;
        FakeDeviceServer server(&bare);
        TestClient client(server.target());
        QVERIFY(client.waitConnected());

        api::FileData response;
        // Set beforehand to show that a failed call leaves the response as it was.
        response.set_name("kept");
        grpc::ClientContext context;
        const auto status = client.connection()->stub->DownloadPreferences(&context, {}, &response);
        QCOMPARE(int(status.error_code()), 12);
        QCOMPARE(status.error_message(), std::string());
        QCOMPARE(response.name(), "kept");

        QSignalSpy downloaded(&client, &CommunicationsCommon::preferencesDownloaded);
        LogCapture log;
        // The same failure through the client must give no signal and exactly one log line, which
        // carries the status code.
        client.downloadPreferences();
        QCOMPARE(downloaded.size(), 0);
        QCOMPARE(log.lines().size(), 1);
        QVERIFY2(log.lines()[0].startsWith("DownloadPreferences rpc failed."), qPrintable(log.lines()[0]));
        QVERIFY(log.lines()[0].contains(" 12 "));
    }

    void preferencesRoundTrip()
    {
        FakeDevice device;
        // The explicit length keeps the leading zero byte, at which a plain C string would end: 1
        // + 5 + 1 = 7 bytes. The final 0xff is not valid UTF-8, so the data has to travel as raw
        // bytes and not as text.
        device.preferences = std::string("\x00prefs\xff", 7);
        FakeDeviceServer server(&device);
        TestClient client(server.target());
        QVERIFY(client.waitConnected());

        QSignalSpy downloaded(&client, &CommunicationsCommon::preferencesDownloaded);
        client.downloadPreferences();
        // The signal has arrived without an event loop running in between, so the download
        // completes inside the call.
        QCOMPARE(downloaded.size(), 1);
        QCOMPARE(downloaded[0][0].toByteArray(), QByteArray::fromStdString(device.preferences));

        const QByteArray upload("\x01\x02uploaded", 10);
        client.uploadPreferences(upload);
        QCOMPARE(QByteArray::fromStdString(device.uploadedPreferences()), upload);
        const auto paths = server.calledPaths();
        // The path of a call is its full service name and method; the upload was the last call
        // made.
        QCOMPARE(paths.back(), "/api.BackendServiceCommon/UploadPreferences");
    }

    void withoutReadyChannelNoCallIsMade()
    {
        LogCapture log;
        // With a null connection the three methods return without logging.
        TestClient none("", false);
        none.uploadPreferences("x");
        none.downloadPreferences();
        none.updateDataRate();
        QVERIFY(log.lines().isEmpty());

        int port = 0;
        {
            // The server is started just to learn a port and is gone at the end of this block, so
            // nothing of the test listens there afterwards.
            api::BackendServiceCommon::Service bare;
            FakeDeviceServer server(&bare);
            port = server.port();
        }
        TestClient closed("127.0.0.1:" + std::to_string(port));
        closed.uploadPreferences("x");
        // The announcement is logged, but no failure line follows it. The log has been capturing
        // since the top of the test, so this also covers the client without a connection.
        QCOMPARE(log.lines(), QStringList{"Uploading preferences..."});
    }

    void dataRateCountsLiveMessagesBetweenCalls()
    {
        TestClient client("127.0.0.1:1");
        // The object is never run; the test needs nothing but its message counter.
        client.m_connection->dataStreams = new DataStreams("127.0.0.1:1");
        QSignalSpy changed(&client, &CommunicationsCommon::liveDataRateHzChanged);
        client.updateDataRate();
        QCOMPARE(changed.size(), 0); // 0 stays 0
        // The calls follow each other at once, yet 50 messages read as 50 Hz. The rate is the
        // plain count between two calls, not divided by elapsed time, so it is a true rate when
        // the caller calls once a second.
        client.m_connection->dataStreams->liveMessageCount = 50;
        client.updateDataRate();
        QCOMPARE(client.liveDataRateHz(), 50.0f);
        // No message came since the last call, so the rate drops to 0. The signal has then fired
        // twice, for 0 to 50 and for 50 to 0.
        client.updateDataRate();
        QCOMPARE(client.liveDataRateHz(), 0.0f);
        QCOMPARE(changed.size(), 2);
        // No thread was set up here, so the test deletes the object itself and clears the pointer,
        // leaving none dangling in the connection.
        delete client.m_connection->dataStreams;
        client.m_connection->dataStreams = nullptr;
    }

    void forceLocalhostSetterReportsChangesOnly()
    {
        TestClient client("", false);
        QSignalSpy changed(&client, &CommunicationsCommon::forceLocalhostConnectionChanged);
        // The setter returns whether the value changed; the property starts as false, so this call
        // changes nothing.
        QVERIFY(!client.set_forceLocalhostConnection(false));
        QVERIFY(client.set_forceLocalhostConnection(true));
        QVERIFY(!client.set_forceLocalhostConnection(true));
        QCOMPARE(changed.size(), 1);
    }

    void stopDataStreamsEndsTheThreadAndDiscardsBoth()
    {
        FakeDevice device;
        FakeDeviceServer server(&device);
        DeviceConnection connection;
        prepareDataStreams(connection, server.target());
        connection.dataStreamThread->start();
        // Waits until the three streams are open. The fake device keeps them open until they are
        // cancelled, so the stop has to end calls in progress.
        QTRY_COMPARE(device.openStreams(), 3);
        connection.stopDataStreams();
        QVERIFY(!connection.dataStreams);
        QVERIFY(!connection.dataStreamThread);
    }

    // A receive cycle that does not end within the wait keeps its object and
    // thread; a later stop, once the cycle has ended, discards both.
    void stopDataStreamsThatTimesOutKeepsBoth()
    {
        FakeDevice device;
        FakeDeviceServer server(&device);
        DeviceConnection connection;
        prepareDataStreams(connection, server.target());
        // A receiver on the receive thread that holds it (the first live
        // event, the call starting, reaches it).
        QSemaphore held;
        // Two semaphores steer the receive thread: held tells the test that the thread has reached
        // the receiver, and release lets it go on.
        QSemaphore release;
        // The direct connection runs the lambda on the thread that emits, inside the receive
        // cycle, so acquire() blocks the cycle itself.
        QObject::connect(
            connection.dataStreams, &DataStreams::liveValuesReceived, connection.dataStreams,
            [&] {
                held.release();
                release.acquire();
            },
            Qt::DirectConnection);
        connection.dataStreamThread->start();
        // Stopping before the thread is blocked could let it end in time, and the timeout would
        // not be tested.
        QVERIFY(held.tryAcquire(1, 5000));
        {
            LogCapture log;
            // The receive thread sits in acquire(), so the wait inside this call has to run out.
            connection.stopDataStreams();
            QCOMPARE(log.lines(), QStringList{"Data stream thread did not exit in time"});
        }
        QVERIFY(connection.dataStreams);
        QVERIFY(connection.dataStreamThread);
        // More than one permit, because further live events may reach the receiver before the
        // cycle ends, and each takes one.
        release.release(100);
        // Nothing asks the thread to stop again here: the request made by the first stop is still
        // in force and ends it once it is released.
        QVERIFY(connection.dataStreamThread->wait(5000));
        connection.stopDataStreams();
        QVERIFY(!connection.dataStreams);
        QVERIFY(!connection.dataStreamThread);
    }
};

CORVAK_TEST_MAIN(TestCommunications)
#include "tst_communications.moc"
