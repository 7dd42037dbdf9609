/*
 * Runs a telemetry client against WebSocket servers on the local machine and checks the whole path
 * from the opening request to the decoded batch. Tests set host and credentials first, then call
 * loginAndConnect, and wait on the event loop for signals, since the network work is asynchronous.
 * Valid messages arrive as a batch with a timestamp, broken ones as an error text. Further tests
 * cover refused credentials, TLS, logging, the data rate, and the ways a connection can end. Tests
 * that need an open connection mostly share a small struct with a server, a client and two spies.
 */
#include "logcapture.h"
#include "selfsignedtls.h"
#include "telemetryclient.h"
#include "telemetryframes.h"
#include "testenvironment.h"
#include "testwebsocketserver.h"

#include <QFile>
#include <QSignalSpy>
#include <QSslConfiguration>
#include <QSslSocket>
#include <QWebSocketServer>

#include <optional>

using TelemetryFrames::Channels;

namespace {

const QString parseError = QStringLiteral("Failed to parse telemetry data");

// The batch is the second signal argument; the first, at(0), is the timestamp.
LiveValueList batchOf(const QSignalSpy &spy, int i)
{
    return spy.at(i).at(1).value<LiveValueList>();
}

// Keeps order and duplicates, so comparing with it also shows that the client neither sorts nor
// merges channels.
LiveValueList expectedValues(const Channels &channels)
{
    LiveValueList out;
    for (const auto &[id, value] : channels)
        out.append({CorvakId(id), QVariant(value)});
    return out;
}

} // namespace

class TestTelemetryClient : public QObject
{
    Q_OBJECT

    // A client connected to a fresh peer.
    struct Link
    {
        // The order of these members matters: the spies take the address of the client, so it must
        // be built before them, and they are destroyed before it.
        TestWebSocketServer server;
        TelemetryClient client;
        QSignalSpy batches{&client, &TelemetryClient::liveValuesReceived};
        QSignalSpy errors{&client, &TelemetryClient::errorOccurred};
    };

    // Waits for both ends, because the server can have the connection before the client reports
    // itself connected. Inside this class the name hides QObject::connect. Credentials are left
    // unset, and the result must be checked before a test uses the peer.
    static bool connect(Link &link)
    {
        if (!link.server.listen())
            return false;
        link.client.set_host(link.server.hostAndPort());
        link.client.loginAndConnect();
        return link.server.waitForConnections() && QTest::qWaitFor([&] { return link.client.connected(); });
    }

private slots:
    void openingRequest_data()
    {
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("password");
        QTest::newRow("ascii") << QStringLiteral("car7") << QStringLiteral("s3cret");
        // These characters take several bytes in UTF-8: U+00FC becomes C3 BC and U+20AC becomes E2
        // 82 AC. A client that encoded the header as Latin-1 would fail this row.
        QTest::newRow("non-ascii") << QStringLiteral("Fahrzeug-\u00fc\u00df")
                                   << QStringLiteral("p\u00e4ss\u20ac");
        // The colon stays even without a password: the header is "Bearer car:".
        QTest::newRow("empty password") << QStringLiteral("car") << QString();
    }

    void openingRequest()
    {
        QFETCH(QString, user);
        QFETCH(QString, password);
        TestWebSocketServer server;
        QVERIFY(server.listen());
        TelemetryClient client;
        client.set_host(server.hostAndPort());
        client.set_username(user);
        client.set_password(password);
        client.loginAndConnect();
        QVERIFY(server.waitForConnections());

        const TestWebSocketServer::Handshake &h = server.handshakes().at(0);
        QCOMPARE(h.requestLine, QByteArray("GET /subscribe HTTP/1.1"));
        QCOMPARE(h.header("Host"), server.hostAndPort().toLatin1());
        QCOMPARE(h.header("X-Service-Type"), QByteArray("telemetry"));
        QCOMPARE(h.header("Authorization"), "Bearer " + user.toUtf8() + ":" + password.toUtf8());
        QCOMPARE(h.header("Sec-WebSocket-Version"), QByteArray("13"));
        // The server records the handshake before the client has necessarily seen the answer, so
        // this check polls.
        QTRY_VERIFY(client.connected());
    }

    // With TLS chosen the client speaks TLS: a plain peer never sees a WebSocket request.
    void sslSelectsWss()
    {
        TestWebSocketServer server;
        QVERIFY(server.listen());
        TelemetryClient client;
        QSignalSpy errors(&client, &TelemetryClient::errorOccurred);
        client.set_host(server.hostAndPort());
        client.set_useSSL(true);
        client.loginAndConnect();
        QVERIFY(errors.wait());
        QCOMPARE(errors.at(0).at(0).toString(), QStringLiteral("WebSocket error"));
        // The server counts a connection as a WebSocket one only after a readable request; bytes
        // of another kind are kept in otherConnections.
        QCOMPARE(server.connectionCount(), 0);
        QCOMPARE(server.otherConnections().size(), 1);
        QCOMPARE(server.otherConnections().at(0).at(0), '\x16'); // TLS handshake record
        QVERIFY(!client.connected());
    }

    // Certificate checks stay on: a peer with a self-signed certificate is refused.
    void tlsCertificateIsVerified()
    {
        if (!QSslSocket::supportsSsl())
            QSKIP("no TLS backend");
        const QSslConfiguration tls =
            selfSignedServerTls(QFINDTESTDATA("data/selfsigned.crt"), QFINDTESTDATA("data/selfsigned.key"));
        // Makes sure the test certificate was really loaded. Without one the handshake would fail
        // as well, and the test would pass without showing that the client checks certificates.
        QVERIFY(!tls.localCertificate().isNull());
        QWebSocketServer server(QStringLiteral("tls"), QWebSocketServer::SecureMode);
        server.setSslConfiguration(tls);
        // No port is given, so the system picks a free one, which the client's host string then
        // takes from serverPort().
        QVERIFY(server.listen(QHostAddress::LocalHost));
        QSignalSpy accepted(&server, &QWebSocketServer::newConnection);

        TelemetryClient client;
        QSignalSpy errors(&client, &TelemetryClient::errorOccurred);
        client.set_host(QStringLiteral("127.0.0.1:%1").arg(server.serverPort()));
        client.set_useSSL(true);
        client.loginAndConnect();
        QVERIFY(errors.wait());
        QCOMPARE(errors.at(0).at(0).toString(), QStringLiteral("WebSocket error"));
        QVERIFY(!client.connected());
        QCOMPARE(accepted.size(), 0);
    }

    void refusedHandshakeIsAnError()
    {
        TestWebSocketServer server;
        // Set before the client connects, so that its handshake is answered with status 401 and no
        // WebSocket is opened.
        server.setRefuseStatus(401);
        QVERIFY(server.listen());
        TelemetryClient client;
        QSignalSpy errors(&client, &TelemetryClient::errorOccurred);
        client.set_host(server.hostAndPort());
        client.loginAndConnect();
        QVERIFY(errors.wait());
        QCOMPARE(errors.at(0).at(0).toString(), QStringLiteral("WebSocket error"));
        QVERIFY(!client.connected());
    }

    void unsafeCredentialsAreRefused_data()
    {
        QTest::addColumn<QString>("host");
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("password");
        // Sent as it stands, the CR LF would end the Authorization line and make the rest of the
        // user name a header of its own.
        QTest::newRow("CR LF in user") << QString() << QStringLiteral("car\r\nX-Evil: 1") << QString();
        QTest::newRow("LF in password") << QString() << QStringLiteral("car") << QStringLiteral("pw\nx");
        QTest::newRow("NUL in password")
            << QString() << QStringLiteral("car") << QStringLiteral("pw") + QChar(0);
        // The host column is a suffix to the server's address. It is empty in the other rows, so
        // those fail on their credentials alone.
        QTest::newRow("CR in host") << QStringLiteral("\r") << QStringLiteral("car") << QString();
    }

    void unsafeCredentialsAreRefused()
    {
        QFETCH(QString, host);
        QFETCH(QString, user);
        QFETCH(QString, password);
        TestWebSocketServer server;
        QVERIFY(server.listen());
        TelemetryClient client;
        QSignalSpy errors(&client, &TelemetryClient::errorOccurred);
        client.set_host(server.hostAndPort() + host);
        client.set_username(user);
        client.set_password(password);
        // Must come before loginAndConnect, which logs the warning. QTest also fails the test if
        // no such message appears.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Connection refused"));
        client.loginAndConnect();
        // Compared without waiting: the error has to be emitted inside loginAndConnect itself.
        QCOMPARE(errors.size(), 1); // at once, before any network activity
        QVERIFY(!errors.at(0).at(0).toString().isEmpty());
        // Gives a connection attempt time to reach the server, so that the count of 0 means more
        // than that nothing has arrived yet.
        QTest::qWait(100);
        QCOMPARE(server.connectionCount(), 0);
        QVERIFY(!client.connected());
    }

    // Neither the Authorization value nor the password reaches the log; one warning
    // names the host when credentials travel unencrypted.
    void credentialsStayOutOfTheLog()
    {
        // Created before the client, so lines logged from its construction onwards are captured
        // too.
        LogCapture capture;
        Link link;
        QVERIFY(link.server.listen());
        link.client.set_host(link.server.hostAndPort());
        link.client.set_username(QStringLiteral("car"));
        link.client.set_password(QStringLiteral("hunter2"));
        link.client.loginAndConnect();
        QVERIFY(link.server.waitForConnections());
        // Undecodable bytes, followed by a close from the peer, take the client through its error
        // and disconnect paths before the log is searched for the password.
        link.server.sendBinary("\xff\xff\xff");
        QVERIFY(link.errors.wait());
        link.server.peer()->close();
        QTRY_VERIFY(!link.client.connected());

        const QStringList lines = LogCapture::lines();
        QVERIFY(!lines.join('\n').contains("hunter2"));
        QVERIFY(!lines.join('\n').contains("Bearer"));
        const QStringList warnings = lines.filter("without encryption");
        QCOMPARE(warnings.size(), 1);
        QVERIFY(warnings.at(0).contains(link.server.hostAndPort()));
    }

    void plainAndLz4GiveTheSameBatch()
    {
        Link link;
        QVERIFY(connect(link));
        // The same channel twice stays twice, in message order.
        const Channels channels{{16777360, 12.5}, {5, -3.25}, {16777360, 13.0}, {0x20000001, 1}, {7, 1e300}};
        // The same timestamp and channels go out once uncompressed and once as LZ4, so one
        // expected list serves both batches.
        link.server.sendBinary(TelemetryFrames::plain(123456789012ull, channels));
        link.server.sendBinary(TelemetryFrames::lz4(123456789012ull, channels));
        QTRY_COMPARE(link.batches.size(), 2);
        for (int i = 0; i < 2; ++i) {
            QCOMPARE(link.batches.at(i).at(0).toULongLong(), 123456789012ull);
            QCOMPARE(batchOf(link.batches, i), expectedValues(channels));
            // Checked separately because QVariant compares numbers across types: an int 1 equals a
            // double 1.0, so the comparison above would not notice a changed type.
            QCOMPARE(batchOf(link.batches, i).at(0).second.metaType(), QMetaType::fromType<double>());
        }
        QCOMPARE(link.errors.size(), 0);
    }

    void fragmentedMessageGivesOneBatch()
    {
        Link link;
        QVERIFY(connect(link));
        Channels channels;
        for (quint32 id = 1; id <= 50; ++id)
            channels.append({id, id * 0.5});
        const QByteArray frame = TelemetryFrames::lz4(42, channels);
        // The second argument makes the server send the frame in fragments. The client must join
        // them before decoding and emit one batch for all 50 channels.
        link.server.sendBinary(frame, 7);
        QVERIFY(link.batches.wait());
        QCOMPARE(link.batches.size(), 1);
        QCOMPARE(batchOf(link.batches, 0), expectedValues(channels));
    }

    // Messages that decode to a batch of their own, also when empty.
    void validMessages_data()
    {
        QTest::addColumn<QByteArray>("message");
        QTest::addColumn<qulonglong>("timestamp");
        QTest::addColumn<Channels>("channels");
        QTest::newRow("empty message") << QByteArray() << 0ull << Channels{};
        // The content holds timestamp 9 and a channel, yet both must be ignored: the expected
        // batch has timestamp 0 and no channels, and no error is raised.
        QTest::newRow("unknown payload type")
            << TelemetryFrames::envelope(7, TelemetryFrames::content(9, {{1, 2}})) << 0ull << Channels{};
        QTest::newRow("plain without channels") << TelemetryFrames::plain(77, {}) << 77ull << Channels{};
        // Here the announced raw size of 0 is correct, unlike the broken case further down that
        // announces 16 bytes without a block.
        QTest::newRow("lz4 of an empty content")
            << TelemetryFrames::envelope(1, TelemetryFrames::lz4Block({}), 0) << 0ull << Channels{};
    }

    void validMessages()
    {
        QFETCH(QByteArray, message);
        QFETCH(qulonglong, timestamp);
        QFETCH(Channels, channels);
        Link link;
        QVERIFY(connect(link));
        link.server.sendBinary(message);
        QVERIFY(link.batches.wait());
        QCOMPARE(link.batches.at(0).at(0).toULongLong(), timestamp);
        QCOMPARE(batchOf(link.batches, 0), expectedValues(channels));
        QCOMPARE(link.errors.size(), 0);
    }

    // Messages that must give the parse error and no batch, never a batch of zeros.
    void brokenMessages_data()
    {
        QTest::addColumn<QByteArray>("message");
        // The LZ4 rows below start from this content, its block or its true size and mostly spoil
        // one thing each, so a failing row points to the check concerned.
        const QByteArray raw = TelemetryFrames::content(5, {{1, 1.5}, {2, 2.5}, {3, 3.5}});
        const QByteArray block = TelemetryFrames::lz4Block(raw);
        const quint32 rawSize = quint32(raw.size());
        QTest::newRow("garbage envelope") << QByteArray("\xff\xff\xff\xff", 4);
        QTest::newRow("plain payload not a content") << TelemetryFrames::envelope(0, "\x0a\x05\x01");
        QTest::newRow("lz4 block cut short")
            << TelemetryFrames::envelope(1, block.left(block.size() / 2), rawSize);
        QTest::newRow("lz4 block not lz4") << TelemetryFrames::envelope(1, QByteArray(20, '\xee'), rawSize);
        // The announced size has to match exactly: ten bytes too many and one byte too few are
        // both errors, although the block itself is intact.
        QTest::newRow("raw size announced too large") << TelemetryFrames::envelope(1, block, rawSize + 10);
        QTest::newRow("raw size announced too small") << TelemetryFrames::envelope(1, block, rawSize - 1);
        // One above the limit is the smallest size that must be refused. The block is still the
        // small intact one, so the announced number alone decides.
        QTest::newRow("raw size above 16 MiB")
            << TelemetryFrames::envelope(1, block, TelemetryDecoder::maxPayloadRawSize + 1);
        QTest::newRow("raw size at 4 GiB") << TelemetryFrames::envelope(1, block, 0xffffffffu);
        // Decompression succeeds and yields the three announced bytes; the error has to come from
        // decoding them afterwards.
        QTest::newRow("lz4 of garbage")
            << TelemetryFrames::envelope(1, TelemetryFrames::lz4Block("\xff\xff\xff"), 3);
        QTest::newRow("no block, size announced") << TelemetryFrames::envelope(1, QByteArray(), 16);
    }

    void brokenMessages()
    {
        QFETCH(QByteArray, message);
        Link link;
        QVERIFY(connect(link));
        link.server.sendBinary(message);
        // A valid message behind it proves the broken one was handled and the link survives.
        link.server.sendBinary(TelemetryFrames::plain(9, {{4, 4}}));
        QVERIFY(link.batches.wait());
        // Messages are handled in the order sent, so once the batch with timestamp 9 is there, the
        // broken one is done: one error and no batch of its own.
        QCOMPARE(link.errors.size(), 1);
        QCOMPARE(link.errors.at(0).at(0).toString(), parseError);
        QCOMPARE(link.batches.size(), 1);
        QCOMPARE(link.batches.at(0).at(0).toULongLong(), 9ull);
        QVERIFY(link.client.connected());
    }

    void textFramesAreDropped()
    {
        Link link;
        QVERIFY(connect(link));
        link.server.sendText(QStringLiteral("hello"));
        // Marks the end of the wait: when its batch arrives, the text frame sent earlier has been
        // passed over without a batch or an error.
        link.server.sendBinary(TelemetryFrames::plain(3, {{1, 1}}));
        QVERIFY(link.batches.wait());
        QCOMPARE(link.batches.size(), 1);
        QCOMPARE(link.errors.size(), 0);
    }

    // One message of 1,000 bytes in a window publishes 16,000 bit/s, the empty window after it 0.
    void dataRate()
    {
        Link link;
        // With the timer off, a window ends only when the test calls tickDataRate, so the byte
        // counts do not depend on timing.
        link.client.setDataRateTimerActive(false);
        QSignalSpy rates(&link.client, &TelemetryClient::dataRateBitPerSecondChanged);
        QVERIFY(connect(link));
        QByteArray message;
        // Adds padding one byte at a time until the message has 1000 bytes. Growing length fields
        // could make the size jump past that, which the comparison after the loop would show.
        for (qsizetype pad = 0; message.size() < 1000; ++pad)
            message =
                TelemetryFrames::envelope(0, TelemetryFrames::content(1, {{1, 1}}), 0, QByteArray(pad, 'v'));
        QCOMPARE(message.size(), 1000);
        link.server.sendBinary(message);
        QVERIFY(link.batches.wait());

        link.client.tickDataRate();
        // 1000 bytes are 8000 bits, and the rate is twice that, so a window counts as half a
        // second. Likewise the 250 bytes further down give 250 * 8 * 2 = 4000.
        QCOMPARE(link.client.dataRateBitPerSecond(), 16000);
        link.client.tickDataRate();
        QCOMPARE(link.client.dataRateBitPerSecond(), 0);
        link.client.tickDataRate(); // unchanged: no signal
        // Three ticks but two signals: 0 to 16000, then back to 0.
        QCOMPARE(rates.size(), 2);
        QCOMPARE(rates.at(0).at(0).toInt(), 16000);
        QCOMPARE(rates.at(1).at(0).toInt(), 0);

        // Undecodable messages count as well.
        link.server.sendBinary(QByteArray(250, '\xff'));
        QVERIFY(link.errors.wait());
        link.client.tickDataRate();
        QCOMPARE(link.client.dataRateBitPerSecond(), 4000);
    }

    void clientClosesWithNormalClosure()
    {
        Link link;
        // Attached before connecting, so entry 0 is the change to connected and entry 1 the change
        // back.
        QSignalSpy connectedSpy(&link.client, &TelemetryClient::connectedChanged);
        QVERIFY(connect(link));
        link.client.disconnect();
        QVERIFY(link.server.waitForPeerDisconnected());
        QTRY_VERIFY(!link.client.connected());
        QCOMPARE(link.server.lastCloseCode(), QWebSocketProtocol::CloseCodeNormal);
        QCOMPARE(link.server.lastCloseReason(), QString());
        QCOMPARE(connectedSpy.size(), 2);
        QCOMPARE(connectedSpy.at(1).at(0).toBool(), false);

        link.client.disconnect();     // nothing open: nothing happens
        // Called directly while already disconnected. The third entry comes from this call, since
        // the disconnect() before it emits nothing.
        link.client.onDisconnected(); // every notification emits, also when already false
        QCOMPARE(connectedSpy.size(), 3);
        QCOMPARE(connectedSpy.at(2).at(0).toBool(), false);
    }

    void noReconnectAfterServerCloses()
    {
        Link link;
        QVERIFY(connect(link));
        link.server.peer()->close(QWebSocketProtocol::CloseCodeGoingAway);
        QTRY_VERIFY(!link.client.connected());
        // Leaves time for an automatic reconnect to show up; the count must still be 1 afterwards.
        QTest::qWait(300);
        QCOMPARE(link.server.connectionCount(), 1);
        QVERIFY(!link.client.connected());

        // A second call simply opens a fresh connection.
        link.client.loginAndConnect();
        // The count includes the first connection, already closed, so the fresh one is number 2.
        QVERIFY(link.server.waitForConnections(2));
        QTRY_VERIFY(link.client.connected());
    }

    // A connection that ends other than normally says how in the log: the
    // code and reason of the server's close, 1006 for a connection cut with
    // no close at all.
    void closesOtherThanNormalAreLogged_data()
    {
        QTest::addColumn<int>("code"); // what the server closes with; 0 cuts the connection
        QTest::addColumn<QString>("logged");
        QTest::newRow("protocol error")
            << 1002 << "[TelemetryClient] Connection closed with code 1002: bad frame";
        // A cut connection has no close reason, so the line ends after the code, without the colon
        // and text of the row above.
        QTest::newRow("cut") << 0 << "[TelemetryClient] Connection closed with code 1006";
        QTest::newRow("normal") << 1000 << QString();
    }
    void closesOtherThanNormalAreLogged()
    {
        QFETCH(int, code);
        QFETCH(QString, logged);
        Link link;
        QVERIFY(connect(link));
        std::optional<LogCapture> log;
        // An empty expectation means that no line may appear, which only a captured log can show.
        // The other rows register the exact line before the connection is closed.
        if (logged.isEmpty())
            log.emplace();
        else
            QTest::ignoreMessage(QtInfoMsg, qPrintable(logged)); // fails the test when missing
        // abort() drops the connection without a close frame, while close() sends one with the
        // code and reason.
        if (code == 0)
            link.server.peer()->abort();
        else
            link.server.peer()->close(QWebSocketProtocol::CloseCode(code), QStringLiteral("bad frame"));
        QTRY_VERIFY(!link.client.connected());
        // Lets events still queued after the disconnect run, so a late log line would be caught by
        // the check below.
        QCoreApplication::processEvents();
        if (log)
            QCOMPARE(LogCapture::lines().filter("Connection closed"), QStringList());
    }

    // A message above the socket's bound is refused by the socket, never handed to the decoder.
    void oversizedMessageIsRefused()
    {
        Link link;
        QVERIFY(connect(link));
        // One byte above the limit, the smallest message that must be refused.
        link.server.sendBinary(QByteArray(qsizetype(TelemetryClient::maxIncomingMessageSize) + 1, '\0'));
        // Sending a message this large may take a while, so the wait is longer than QTest's
        // default of five seconds.
        QTRY_VERIFY_WITH_TIMEOUT(!link.client.connected(), 10000);
        QCOMPARE(link.batches.size(), 0);
        QCOMPARE(link.errors.size(), 1);
        QCOMPARE(link.errors.at(0).at(0).toString(), QStringLiteral("Telemetry message too large"));
    }
};

CORVAK_TEST_MAIN(TestTelemetryClient)
#include "tst_telemetryclient.moc"
