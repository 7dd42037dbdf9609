#include "communicationscommon.h"
#include "datastreams.h"
#include "fakedevice.h"
#include "testenvironment.h"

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
    explicit TestClient(const std::string &target, bool withConnection = true)
    {
        if (!withConnection)
            return;
        m_connection = std::make_unique<DeviceConnection>();
        m_connection->channel = grpc::CreateChannel(target, grpc::InsecureChannelCredentials());
        m_connection->stub = api::BackendServiceCommon::NewStub(m_connection->channel);
    }
    DeviceConnection *connection() override { return m_connection.get(); }
    bool waitConnected()
    {
        return m_connection->channel->WaitForConnected(std::chrono::system_clock::now() +
                                                       std::chrono::seconds(5));
    }
    std::unique_ptr<DeviceConnection> m_connection;
};

QStringList *capturedLines = nullptr;
void captureLine(QtMsgType, const QMessageLogContext &, const QString &text)
{
    if (capturedLines)
        capturedLines->append(text);
}

// Collects what is logged while it lives.
struct LogCapture
{
    LogCapture()
    {
        capturedLines = &lines;
        previous = qInstallMessageHandler(captureLine);
    }
    ~LogCapture()
    {
        qInstallMessageHandler(previous);
        capturedLines = nullptr;
    }
    QStringList lines;
    QtMessageHandler previous;
};

} // namespace

class TestCommunications : public QObject
{
    Q_OBJECT

private slots:
    void serviceHasTheMethodsInOrder()
    {
        const auto *service = api::EnumReflectionAnchor_descriptor()->file()->pool()->FindServiceByName(
            "api.BackendServiceCommon");
        QVERIFY(service);
        QCOMPARE(service->method_count(), 41);
        QCOMPARE(service->method(0)->name(), "ProgramFactorySettings");
        QCOMPARE(service->method(14)->name(), "LiveValueStream");
        QCOMPARE(service->method(40)->name(), "Reboot");
        int serverStreams = 0, clientStreams = 0;
        for (int i = 0; i < service->method_count(); ++i) {
            serverStreams += service->method(i)->server_streaming();
            clientStreams += service->method(i)->client_streaming();
            QVERIFY(!(service->method(i)->server_streaming() && service->method(i)->client_streaming()));
        }
        QCOMPARE(serverStreams, 3);
        QCOMPARE(clientStreams, 1);
        QVERIFY(service->method(15)->client_streaming());
        // The messages are the api schema's own, not copies.
        QCOMPARE(service->method(14)->output_type(), api::SignalValues::descriptor());
    }

    void bareSkeletonAnswersUnimplementedAndTheClientLogs()
    {
        api::BackendServiceCommon::Service bare;
        FakeDeviceServer server(&bare);
        TestClient client(server.target());
        QVERIFY(client.waitConnected());

        api::FileData response;
        response.set_name("kept");
        grpc::ClientContext context;
        const auto status = client.connection()->stub->DownloadPreferences(&context, {}, &response);
        QCOMPARE(int(status.error_code()), 12);
        QCOMPARE(status.error_message(), std::string());
        QCOMPARE(response.name(), "kept");

        QSignalSpy downloaded(&client, &CommunicationsCommon::preferencesDownloaded);
        LogCapture log;
        client.downloadPreferences();
        QCOMPARE(downloaded.size(), 0);
        QCOMPARE(log.lines.size(), 1);
        QVERIFY2(log.lines[0].startsWith("DownloadPreferences rpc failed."), qPrintable(log.lines[0]));
        QVERIFY(log.lines[0].contains(" 12 "));
    }

    void preferencesRoundTrip()
    {
        FakeDevice device;
        device.preferences = std::string("\x00prefs\xff", 7);
        FakeDeviceServer server(&device);
        TestClient client(server.target());
        QVERIFY(client.waitConnected());

        QSignalSpy downloaded(&client, &CommunicationsCommon::preferencesDownloaded);
        client.downloadPreferences();
        QCOMPARE(downloaded.size(), 1);
        QCOMPARE(downloaded[0][0].toByteArray(), QByteArray::fromStdString(device.preferences));

        const QByteArray upload("\x01\x02uploaded", 10);
        client.uploadPreferences(upload);
        QCOMPARE(QByteArray::fromStdString(device.uploadedPreferences()), upload);
        const auto paths = server.calledPaths();
        QCOMPARE(paths.back(), "/api.BackendServiceCommon/UploadPreferences");
    }

    void withoutReadyChannelNoCallIsMade()
    {
        LogCapture log;
        TestClient none("", false);
        none.uploadPreferences("x");
        none.downloadPreferences();
        none.updateDataRate();
        QVERIFY(log.lines.isEmpty());

        int port = 0;
        {
            api::BackendServiceCommon::Service bare;
            FakeDeviceServer server(&bare);
            port = server.port();
        }
        TestClient closed("127.0.0.1:" + std::to_string(port));
        closed.uploadPreferences("x");
        QCOMPARE(log.lines, QStringList{"Uploading preferences..."});
    }

    void dataRateCountsLiveMessagesBetweenCalls()
    {
        TestClient client("127.0.0.1:1");
        client.m_connection->dataStreams = new DataStreams("127.0.0.1:1");
        QSignalSpy changed(&client, &CommunicationsCommon::liveDataRateHzChanged);
        client.updateDataRate();
        QCOMPARE(changed.size(), 0); // 0 stays 0
        client.m_connection->dataStreams->liveMessageCount = 50;
        client.updateDataRate();
        QCOMPARE(client.liveDataRateHz(), 50.0f);
        client.updateDataRate();
        QCOMPARE(client.liveDataRateHz(), 0.0f);
        QCOMPARE(changed.size(), 2);
        delete client.m_connection->dataStreams;
        client.m_connection->dataStreams = nullptr;
    }

    void forceLocalhostSetterReportsChangesOnly()
    {
        TestClient client("", false);
        QSignalSpy changed(&client, &CommunicationsCommon::forceLocalhostConnectionChanged);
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
        connection.dataStreamThread = new QThread;
        connection.dataStreams = new DataStreams(QString::fromStdString(server.target()));
        connection.dataStreams->moveToThread(connection.dataStreamThread);
        QObject::connect(connection.dataStreamThread, &QThread::started, connection.dataStreams,
                         &DataStreams::run);
        connection.dataStreamThread->start();
        QTRY_COMPARE(device.openStreams(), 3);
        connection.stopDataStreams();
        QVERIFY(!connection.dataStreams);
        QVERIFY(!connection.dataStreamThread);
    }
};

CORVAK_TEST_MAIN(TestCommunications)
#include "tst_communications.moc"
