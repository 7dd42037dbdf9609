/*
 * Drives a TextClient against servers on the local machine and checks what goes out on the wire,
 * what the client signals and what its message model holds. A login runs in two steps: an HTTP
 * request to /validate, then, once that is accepted, a WebSocket opening to /text, and the tests
 * stop, refuse, delay or overfill either step. Session bundles a fresh peer with a configured
 * client and signal spies, so a test changes one setting or one server answer, calls
 * connectToServer and lets the event loop run. Server answers have to be set before
 * connectToServer, because the login may reach the peer as soon as events are processed. Many
 * tests end with a short wait and a second count, which shows that no late error or connection
 * follows.
 */
#include "chatmessagemodel.h"
#include "chatpeer.h"
#include "logcapture.h"
#include "selfsignedtls.h"
#include "testenvironment.h"
#include "textclient.h"

#include <QAbstractItemModelTester>
#include <QFile>
#include <QSignalSpy>
#include <QSslServer>
#include <QSslSocket>
#include <QTcpServer>
#include <QUrlQuery>

namespace {

// Both texts are compared word for word with what loginError and lastError carry, so a change of
// wording in the client has to be made here as well.
const QString missingParameters = QStringLiteral("Missing connection parameters");
// The general failure text, expected wherever the server gave no usable "error" string: no answer
// at all, a timeout, a body that is too long, a redirect or a body that is not JSON.
const QString connectionFailed = QStringLiteral("Connection failed");

// The value of display_name in a raw request line, still percent-encoded.
QByteArray rawDisplayName(const QByteArray &requestLine)
{
    // value(1) yields an empty array for a line without a space, where at(1) would assert.
    const QByteArray path = requestLine.split(' ').value(1);
    // In "GET /text?display_name=Race%20Eng HTTP/1.1" the key is found at 6 in the path, and
    // skipping its 13 characters leaves "Race%20Eng". The result runs to the end of the path, so a
    // parameter added after display_name would be returned along with it.
    const qsizetype at = path.indexOf("display_name=");
    return at < 0 ? QByteArray() : path.mid(at + 13);
}

// A refusal body of exactly size bytes whose "error" member is text.
QByteArray paddedRefusal(const QString &text, qsizetype size)
{
    // The 2 subtracted below is the closing quote and brace. For the text "no" and a size of 30,
    // head takes 21 bytes, so 7 bytes of padding and the 2 closing bytes make 30. The size must be
    // at least head plus 2, and text goes in unescaped, so it must hold no quotes or backslashes.
    const QByteArray head = R"({"error":")" + text.toUtf8() + R"(","pad":")";
    return head + QByteArray(size - head.size() - 2, 'x') + R"("})";
}

} // namespace

// The class has no data members: the test functions build their own Session, so they can run alone
// or in any order. Functions ending in _data supply the rows that the function of the same name
// reads with QFETCH.
class TestTextClient : public QObject
{
    Q_OBJECT

    // A client set up for a fresh chat peer.
    struct Session
    {
        // Declaration order matters. The spies are built from client and so must follow it, and
        // since destruction runs backwards, the client goes away while its peer still exists.
        ChatPeer peer;
        TextClient client;
        QSignalSpy errors{&client, &TextClient::loginError};
        QSignalSpy received{&client, &TextClient::messageReceived};

        // The peer has to listen before hostAndPort is read, as the client's host setting is taken
        // from it. All four fields are filled in, so a test that wants a refusal only has to spoil
        // one.
        Session(const QString &displayName = QStringLiteral("Race Eng"))
        {
            peer.server.listen();
            client.set_textHost(peer.server.hostAndPort());
            client.set_textUsername(QStringLiteral("car7"));
            client.set_textPassword(QStringLiteral("pa55-w0rd"));
            client.set_textDisplayName(displayName);
        }
        bool connect()
        {
            // The connection count keeps growing over the life of the peer, so a reconnect has to
            // wait for one more than before rather than for 1. The server seeing the connection is
            // not enough either: the client reports connected a little later, hence the second
            // wait.
            const int before = peer.server.connectionCount();
            client.connectToServer();
            return peer.server.waitForConnections(before + 1) &&
                   QTest::qWaitFor([&] { return client.connected(); });
        }
        int rows() const { return client.messageHistory()->rowCount(); }
        QVariant row(int i, int role) const
        {
            // An index past the last row is invalid, and the tests expect an invalid QVariant for
            // it.
            ChatMessageModel *m = client.messageHistory();
            return m->data(m->index(i), role);
        }
    };

private slots:
    // Nothing goes on the network unless every field is set and none could
    // break out of the request.
    void refusedBeforeAnyRequest_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("error");
        const QString invalid =
            QStringLiteral("Invalid characters in host, user name, password or display name");
        QTest::newRow("no host") << "textHost" << QString() << missingParameters;
        QTest::newRow("no user") << "textUsername" << QString() << missingParameters;
        QTest::newRow("no password") << "textPassword" << QString() << missingParameters;
        QTest::newRow("no display name") << "textDisplayName" << QString() << missingParameters;
        QTest::newRow("CR in host") << "textHost" << QStringLiteral("127.0.0.1\r\nX: y") << invalid;
        QTest::newRow("LF in user") << "textUsername" << QStringLiteral("car\nX-Evil: 1") << invalid;
        // The NUL is joined in as a QChar, giving a value of five characters with the NUL in the
        // middle, so the check has to look beyond it.
        QTest::newRow("NUL in password")
            << "textPassword" << QStringLiteral("pa") + QChar(0) + "ss" << invalid;
        QTest::newRow("LF in display name") << "textDisplayName" << QStringLiteral("Eng\nX: y") << invalid;
    }

    void refusedBeforeAnyRequest()
    {
        QFETCH(QString, field);
        QFETCH(QString, value);
        QFETCH(QString, error);
        Session s;
        // The field is set through the property system so that one body serves every row. A name
        // that is no property of TextClient would leave the session valid, and the error count
        // below would then fail.
        s.client.setProperty(field.toLatin1(), value);
        s.client.connectToServer();
        // Compared without waiting: these refusals are signalled before connectToServer returns.
        QCOMPARE(s.errors.size(), 1);
        QCOMPARE(s.errors.at(0).at(0).toString(), error);
        // Lets the event loop run, so that a request wrongly started would have time to reach the
        // peer before the counts are taken.
        QTest::qWait(100);
        QVERIFY(s.peer.server.httpRequests().isEmpty());
        QCOMPARE(s.peer.server.connectionCount(), 0);
    }

    void validationRefused_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QByteArray>("headers");
        QTest::addColumn<QString>("error");
        QTest::newRow("403 with text") << 403 << QByteArray(R"({"error":"Vehicle not on your team"})")
                                       << QByteArray() << QStringLiteral("Vehicle not on your team");
        QTest::newRow("403 empty text")
            << 403 << QByteArray(R"({"error":""})") << QByteArray() << connectionFailed;
        QTest::newRow("403 number") << 403 << QByteArray(R"({"error":7})") << QByteArray()
                                    << connectionFailed;
        QTest::newRow("500 not JSON")
            << 500 << QByteArray("<html>oops</html>") << QByteArray() << connectionFailed;
        // The credentials stay with the host the user named.
        QTest::newRow("redirect") << 302 << QByteArray() << QByteArray("Location: /elsewhere\r\n")
                                  << connectionFailed;
    }

    void validationRefused()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QByteArray, headers);
        QFETCH(QString, error);
        Session s;
        s.peer.refuseLogins(status, body, headers);
        // The redirect target would accept the login. If the client followed the redirect, there
        // would be a second request and perhaps a chat connection, and the counts below would show
        // it.
        s.peer.server.setHttpResponse("/elsewhere", {200, "{}", {}});
        s.client.connectToServer();
        QTRY_COMPARE(s.errors.size(), 1);
        QCOMPARE(s.errors.at(0).at(0).toString(), error);
        QTest::qWait(100);
        // One request alongside zero connections: connectionCount leaves out the plain HTTP login
        // and counts chat sockets only.
        QCOMPARE(s.peer.server.httpRequests().size(), 1);
        QCOMPARE(s.peer.server.connectionCount(), 0);
        QVERIFY(!s.client.connected());
    }

    void validationWithoutAnswer()
    {
        // Listening on port 0 lets the system pick a free port, and closing the server again
        // leaves a port where nobody answers. The port must be read before close.
        QTcpServer closed;
        QVERIFY(closed.listen(QHostAddress::LocalHost, 0));
        const quint16 port = closed.serverPort();
        closed.close();
        Session s;
        s.client.set_textHost(QStringLiteral("127.0.0.1:%1").arg(port));
        s.client.connectToServer();
        QTRY_COMPARE(s.errors.size(), 1);
        QCOMPARE(s.errors.at(0).at(0).toString(), connectionFailed);
    }

    // The validate request and the socket's opening request, as sent on the wire.
    void openingRequests_data()
    {
        // The names hold characters with a meaning in a URL. "100%25" must be sent with its own
        // percent sign encoded, as "100%2525", or one round of decoding would turn it into "100%".
        QTest::addColumn<QString>("displayName");
        QTest::newRow("space") << QStringLiteral("Race Eng");
        QTest::newRow("plus") << QStringLiteral("a+b");
        QTest::newRow("ampersand") << QStringLiteral("R&D=1");
        QTest::newRow("percent") << QStringLiteral("100%25");
        QTest::newRow("non-ascii") << QStringLiteral("Zo\u00eb");
    }

    void openingRequests()
    {
        QFETCH(QString, displayName);
        Session s(displayName);
        QVERIFY(s.connect());
        const QByteArray auth = "Bearer car7:pa55-w0rd";

        const TestWebSocketServer::Handshake &validate = s.peer.server.httpRequests().at(0);
        QCOMPARE(validate.requestLine, QByteArray("GET /validate HTTP/1.1"));
        QCOMPARE(validate.header("Host"), s.peer.server.hostAndPort().toLatin1());
        QCOMPARE(validate.header("Authorization"), auth);
        QCOMPARE(validate.header("Content-Type"), QByteArray("application/json"));

        const TestWebSocketServer::Handshake &socket = s.peer.server.handshakes().at(0);
        // A prefix check only, since the rest of the line is the encoded name examined below.
        QVERIFY(socket.requestLine.startsWith("GET /text?display_name="));
        QCOMPARE(socket.header("Authorization"), auth);
        QVERIFY(!socket.hasHeader("X-Service-Type"));
        // Encoded so that any decoder, form decoding included, gets the name back.
        const QByteArray value = rawDisplayName(socket.requestLine);
        // A raw space would split the request line, "&" would end the value, and "+" would become
        // a space in a form decoder. "a+b" therefore has to travel as "a%2Bb".
        for (const char c : QByteArray(" +&="))
            QVERIFY2(!value.contains(c), value.constData());
        QCOMPARE(QUrl::fromPercentEncoding(value), displayName);
        // QUrlQuery cuts the query into pairs before decoding, so this also proves that "R&D=1"
        // stays one value instead of splitting into two parameters.
        QCOMPARE(QUrlQuery(QUrl(QString::fromLatin1(socket.requestLine.split(' ').at(1))))
                     .queryItemValue(QStringLiteral("display_name"), QUrl::FullyDecoded),
                 displayName);
    }

    void chatBothWays()
    {
        Session s;
        // Checks the model's consistency on its change signals and reports a breach as a test
        // failure. It has to exist before the first row is inserted in order to watch all the
        // insertions.
        QAbstractItemModelTester tester(s.client.messageHistory(),
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy rowsInserted(s.client.messageHistory(), &QAbstractItemModel::rowsInserted);
        QVERIFY(s.connect());

        s.client.sendMessage(QStringLiteral("box this lap"));
        QTRY_COMPARE(s.rows(), 1);
        // The whole frame is compared as text, so the order of the members and the absence of
        // spaces count too.
        QCOMPARE(s.peer.server.textMessages().value(0),
                 QStringLiteral(R"({"msg":"box this lap","name":"Race Eng"})"));
        QCOMPARE(s.row(0, Qt::DisplayRole).toString(), QStringLiteral("Race Eng: box this lap"));
        QCOMPARE(s.row(0, ChatMessageModel::SenderNameRole).toString(), QStringLiteral("Race Eng"));
        QCOMPARE(s.row(0, ChatMessageModel::TextRole).toString(), QStringLiteral("box this lap"));
        QCOMPARE(s.row(0, ChatMessageModel::IsOwnRole).toBool(), true);

        struct Incoming
        {
            QString frame;
            QString display; // empty: no row
            bool own;
        };
        // The first name differs from the client's own only in case and must not count as own. A
        // missing name, or one that is not a string, becomes "Unknown". A msg that is not a string
        // still makes a row, with empty text: "Pit: " is not an empty display, so the loop expects
        // a row for it.
        const QList<Incoming> incoming = {
            {ChatPeer::chatFrame({{"name", "race eng"}, {"msg", "copy"}}), "race eng: copy", false},
            {ChatPeer::chatFrame({{"msg", "anonymous"}, {"extra", 1}}), "Unknown: anonymous", false},
            {ChatPeer::chatFrame({{"name", 5}, {"msg", "numbered"}}), "Unknown: numbered", false},
            {ChatPeer::chatFrame({{"name", "Pit"}, {"msg", 3}}), "Pit: ", false},
            {QStringLiteral("[1,2]"), QString(), false},
            {QStringLiteral("\"text\""), QString(), false},
            {QStringLiteral("{not json"), QString(), false},
        };
        LogCapture log;
        int expectedRows = 1;
        for (const Incoming &in : incoming) {
            const int receivedBefore = int(s.received.size());
            // Frames go out one at a time, and each is awaited before the next, so the last entry
            // of the spy belongs to this frame. The signal is expected even for frames that make
            // no row.
            s.peer.server.sendText(in.frame);
            QTRY_COMPARE(s.received.size(), receivedBefore + 1);
            QCOMPARE(s.received.last().at(0).toString(), in.frame);
            if (!in.display.isEmpty())
                ++expectedRows;
            // No wait here: the row must already be in place when the event that raised
            // messageReceived has been handled.
            QCOMPARE(s.rows(), expectedRows);
            if (in.display.isEmpty()) {
                // "[1,2]" and "\"text\"" are valid JSON but not objects, and they are logged with
                // the same message as broken JSON.
                QVERIFY(LogCapture::count(QStringLiteral("TextClient failed to parse JSON: ") + in.frame) ==
                        1);
            } else {
                QCOMPARE(s.row(expectedRows - 1, Qt::DisplayRole).toString(), in.display);
                QCOMPARE(s.row(expectedRows - 1, ChatMessageModel::IsOwnRole).toBool(), in.own);
            }
        }
        // One insertion signal per row: the client's own message and the four readable frames make
        // 5 of each.
        QCOMPARE(rowsInserted.size(), expectedRows);
        // Row numbers start at 0, so expectedRows is the first row that does not exist.
        QVERIFY(!s.row(expectedRows, Qt::DisplayRole).isValid());
        QVERIFY(!s.row(0, Qt::UserRole + 40).isValid());
        QCOMPARE(s.client.messageHistory()->roleNames().value(ChatMessageModel::IsOwnRole),
                 QByteArray("isOwn"));
    }

    void historyKeptAcrossReconnect()
    {
        Session s;
        QVERIFY(s.connect());
        s.peer.server.sendText(ChatPeer::chatFrame({{"name", "Pit"}, {"msg", "first"}}));
        QTRY_COMPARE(s.rows(), 1);

        s.client.disconnectFromServer();
        QTRY_VERIFY(!s.client.connected());
        QVERIFY(s.peer.server.waitForPeerDisconnected());
        // Disconnect is a proper WebSocket close, with the normal code and no reason text, rather
        // than a dropped TCP link.
        QCOMPARE(s.peer.server.lastCloseCode(), QWebSocketProtocol::CloseCodeNormal);
        QCOMPARE(s.peer.server.lastCloseReason(), QString());
        {
            LogCapture log;
            // A message sent while disconnected is logged and dropped. The checks after the
            // reconnect show it was not queued: the peer got no text, and the history holds only
            // "first" and "second".
            s.client.sendMessage(QStringLiteral("lost"));
            QCOMPARE(LogCapture::count(QStringLiteral("[TextClient] Not connected!")), 1);
        }

        QVERIFY(s.connect());
        s.peer.server.sendText(ChatPeer::chatFrame({{"name", "Pit"}, {"msg", "second"}}));
        QTRY_COMPARE(s.rows(), 2);
        QCOMPARE(s.row(0, ChatMessageModel::TextRole).toString(), QStringLiteral("first"));
        QCOMPARE(s.row(1, ChatMessageModel::TextRole).toString(), QStringLiteral("second"));
        QCOMPARE(s.peer.server.textMessages(), QStringList());
    }

    // A second call while a login is under way, or while connected, starts nothing.
    void repeatedConnectIsHarmless()
    {
        // The four calls hit different stages: two in a row before any event is processed, one
        // after the peer has seen the socket, and one when connected. Together they may cause one
        // login request and one chat connection.
        Session s;
        s.client.connectToServer();
        s.client.connectToServer();
        QVERIFY(s.peer.server.waitForConnections(1));
        s.client.connectToServer();
        QTRY_VERIFY(s.client.connected());
        s.client.connectToServer();
        QTest::qWait(200);
        QCOMPARE(s.peer.server.httpRequests().size(), 1);
        QCOMPARE(s.peer.server.connectionCount(), 1);
        QVERIFY(s.client.connected());
        QCOMPARE(s.errors.size(), 0);
    }

    void handshakeRefusedReachesLoginError()
    {
        Session s;
        // Only the WebSocket upgrade is refused here, the login before it is accepted. The text of
        // the error is left open, as long as there is one.
        s.peer.server.setRefuseStatus(403);
        s.client.connectToServer();
        QTRY_COMPARE(s.errors.size(), 1);
        QVERIFY(!s.errors.at(0).at(0).toString().isEmpty());
        QVERIFY(!s.client.connected());
    }

    // A frame up to 64 KiB is a chat message; a larger one closes the link
    // and adds nothing.
    void frameSizeLimit_data()
    {
        QTest::addColumn<int>("frameBytes");
        QTest::addColumn<bool>("kept");
        QTest::newRow("60 KiB") << 60 * 1024 << true;
        QTest::newRow("64 KiB") << 64 * 1024 << true;
        QTest::newRow("64 KiB and a byte") << 64 * 1024 + 1 << false;
        QTest::newRow("200 kB") << 200000 << false;
        QTest::newRow("2 MiB") << 2 * 1024 * 1024 << false;
    }
    void frameSizeLimit()
    {
        QFETCH(int, frameBytes);
        QFETCH(bool, kept);
        Session s;
        QVERIFY(s.connect());
        // The size of the frame with an empty msg is the fixed cost, and the padding makes up the
        // difference. It is plain "x", which needs no JSON escape and takes one byte in UTF-8, so
        // characters and bytes agree. The comparison below guards that sum, since the 64 KiB rows
        // are exact to the byte.
        const int overhead = int(ChatPeer::chatFrame({{"name", "Pit"}, {"msg", ""}}).size());
        const QString frame =
            ChatPeer::chatFrame({{"name", "Pit"}, {"msg", QString(frameBytes - overhead, QChar(u'x'))}});
        QCOMPARE(frame.toUtf8().size(), frameBytes);
        s.peer.server.sendText(frame);
        if (kept) {
            QTRY_COMPARE(s.rows(), 1);
            QVERIFY(s.client.connected());
        } else {
            // The drop of the link is awaited first. Checking the rows right after sending would
            // pass before the frame had even arrived.
            QTRY_VERIFY(!s.client.connected());
            QCOMPARE(s.rows(), 0);
            QCOMPARE(s.received.size(), 0);
        }
    }

    // A login server that accepts the connection and never answers: the
    // login gives up after 10 s with one error, and Disconnect ends a
    // pending login quietly, after which Connect works at once.
    void silentLoginServer()
    {
        QTcpServer silent;
        QVERIFY(silent.listen(QHostAddress::LocalHost, 0));
        QList<QTcpSocket *> accepted;
        // Accepted sockets are kept in a list only to count them. They stay children of the
        // server, which deletes them, and nothing reads from or writes to them.
        connect(&silent, &QTcpServer::newConnection, this, [&] {
            while (QTcpSocket *socket = silent.nextPendingConnection())
                accepted << socket;
        });
        Session s;
        const QString peerHost = s.client.textHost();
        s.client.set_textHost(QStringLiteral("127.0.0.1:%1").arg(silent.serverPort()));

        s.client.connectToServer();
        // The disconnect must hit a login that is really pending, so the test waits until the
        // server has accepted the connection.
        QTRY_COMPARE(accepted.size(), 1);
        s.client.disconnectFromServer();
        QTest::qWait(100);
        QCOMPARE(s.errors.size(), 0);
        s.client.set_textHost(peerHost);
        QVERIFY(s.connect());
        s.client.disconnectFromServer();
        QTRY_VERIFY(!s.client.connected());

        s.client.set_textHost(QStringLiteral("127.0.0.1:%1").arg(silent.serverPort()));
        s.client.connectToServer();
        QTRY_COMPARE(accepted.size(), 2);
        // The 5 s on top of the client's own limit leave room for a slow machine. The count is
        // still 1 because the cancelled first login added no error.
        QTRY_COMPARE_WITH_TIMEOUT(s.errors.size(), 1, TextClient::validationTimeoutMs + 5000);
        QCOMPARE(s.errors.at(0).at(0).toString(), connectionFailed);
        QTest::qWait(100);
        QCOMPARE(s.errors.size(), 1);
    }

    // A chat socket whose upgrade is never answered: at the limit one
    // failure, and Connect opens a new connection; Cancel (Disconnect while
    // connecting) ends an attempt without a word.
    void openingNeverAnswered()
    {
        Session s;
        const int limitMs = 300;
        // Shortens the limit for this client, so that the test takes fractions of a second instead
        // of the full timeout.
        s.client.setTimeLimit(limitMs);
        s.peer.server.setAnswerUpgrades(false);
        QSignalSpy connecting(&s.client, &TextClient::connectingChanged);

        s.client.connectToServer();
        QVERIFY(s.client.connecting());
        QTRY_COMPARE(s.peer.server.connectionCount(), 1);
        QVERIFY(s.client.connecting());
        QTRY_COMPARE(s.errors.size(), 1);
        QCOMPARE(s.errors.at(0).at(0).toString(), connectionFailed);
        QCOMPARE(s.client.lastError(), connectionFailed);
        QVERIFY(!s.client.connecting());
        // Two changes, on at connectToServer and off at the failure. A client that left and
        // re-entered the state between the login and the socket opening would give more.
        QCOMPARE(connecting.size(), 2);
        // Waits past another full limit, so that a timer left running would show up as a second
        // error.
        QTest::qWait(limitMs + 200);
        QCOMPARE(s.errors.size(), 1);

        s.client.connectToServer();
        QCOMPARE(s.client.lastError(), QString());
        QTRY_COMPARE(s.peer.server.connectionCount(), 2);
        // The attempt is cancelled while its timer is running. The wait below outlasts that timer,
        // and neither a signal nor lastError may result.
        s.client.disconnectFromServer();
        QVERIFY(!s.client.connecting());
        QTest::qWait(limitMs + 200);
        QCOMPARE(s.errors.size(), 1);
        QCOMPARE(s.client.lastError(), QString());

        s.peer.server.setAnswerUpgrades(true);
        s.client.connectToServer();
        QTRY_VERIFY(s.client.connected());
        QVERIFY(!s.client.connecting());
        // One login request for each of the three attempts: a new Connect validates again instead
        // of reusing the earlier acceptance.
        QCOMPARE(s.peer.server.httpRequests().size(), 3);
    }

    // The limit holds for the whole login request: an answer that arrives a
    // byte at a time is as good as none.
    void drippingLoginAnswer()
    {
        Session s;
        s.client.setTimeLimit(300);
        // The body is 202 bytes. At one byte per 50 ms it would take about 10 s, far beyond the
        // limit of 300 ms. A limit that restarted with every byte would never run out here, as 50
        // ms is below 300 ms, and the wait for the error would fail.
        TestWebSocketServer::HttpResponse dripping{200, QByteArray(200, ' ') + "{}", {}};
        dripping.dripIntervalMs = 50;
        s.peer.server.setHttpResponse("/validate", dripping);
        s.client.connectToServer();
        QTRY_COMPARE(s.errors.size(), 1);
        QCOMPARE(s.errors.at(0).at(0).toString(), connectionFailed);
        QVERIFY(!s.client.connecting());
        QTest::qWait(200);
        QCOMPARE(s.peer.server.connectionCount(), 0);
        QCOMPARE(s.errors.size(), 1);
    }

    // A login answer is read up to 64 KiB, as it arrives: a longer one fails
    // the login without waiting for its end, whatever its status.
    void loginAnswerSize_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<qint64>("announced");
        QTest::addColumn<QString>("error");
        const QString refusal = QStringLiteral("Vehicle not on your team");
        // The bound comes from the client, so the rows stay exactly at the limit and one byte past
        // it if the constant changes.
        const qsizetype limit = TextClient::maxValidationBodySize;
        QTest::newRow("refusal of 64 KiB") << 403 << paddedRefusal(refusal, limit) << qint64(-1) << refusal;
        QTest::newRow("refusal of 64 KiB and a byte")
            << 403 << paddedRefusal(refusal, limit + 1) << qint64(-1) << connectionFailed;
        // A status of 200 does not help: a body over the limit fails the login even though it
        // would have been accepted.
        QTest::newRow("acceptance with a long body")
            << 200 << QByteArray(100 * 1024, ' ') << qint64(-1) << connectionFailed;
        // 1 MiB of an announced 300 MB, the rest never sent.
        QTest::newRow("refusal without end")
            << 403 << paddedRefusal(refusal, 1024 * 1024) << qint64(300'000'000) << connectionFailed;
    }

    void loginAnswerSize()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(qint64, announced);
        QFETCH(QString, error);
        Session s;
        TestWebSocketServer::HttpResponse response{status, body, {}};
        response.announcedLength = announced;
        s.peer.server.setHttpResponse("/validate", response);
        s.client.connectToServer();
        // Well before the 10 s limit.
        QTRY_COMPARE_WITH_TIMEOUT(s.errors.size(), 1, TextClient::validationTimeoutMs / 2);
        QCOMPARE(s.errors.at(0).at(0).toString(), error);
        QVERIFY(!s.client.connecting());
        QTest::qWait(100);
        QCOMPARE(s.peer.server.connectionCount(), 0);
        QCOMPARE(s.errors.size(), 1);
    }

    // The last failure stays readable until the next Connect, Disconnect or
    // change of a connection setting.
    void lastErrorKeepsTheLastFailure()
    {
        Session s;
        // An empty password gives a failure without any network traffic, so lastError can be read
        // right after the call.
        s.client.set_textPassword(QString());
        s.client.connectToServer();
        QCOMPARE(s.client.lastError(), missingParameters);
        s.client.set_textPassword(QStringLiteral("pa55-w0rd"));
        QCOMPARE(s.client.lastError(), QString());

        s.peer.refuseLogins(403, R"({"error":"Vehicle not on your team"})");
        s.client.connectToServer();
        QTRY_COMPARE(s.client.lastError(), QStringLiteral("Vehicle not on your team"));
        s.client.set_textUseSSL(false); // unchanged: no change of the settings
        QCOMPARE(s.client.lastError(), QStringLiteral("Vehicle not on your team"));
        s.client.disconnectFromServer();
        QCOMPARE(s.client.lastError(), QString());
    }

    // With TLS chosen, the login goes out as TLS: a plain peer never sees a
    // readable request, and the refused certificate ends the login.
    void sslSelectsHttps()
    {
        Session s;
        s.client.set_textUseSSL(true);
        s.client.connectToServer();
        QTRY_COMPARE(s.errors.size(), 1);
        QVERIFY(s.peer.server.httpRequests().isEmpty());
        QCOMPARE(s.peer.server.otherConnections().size(), 1);
        // 0x16 opens a TLS handshake record, whereas a plain request would begin with "G".
        QCOMPARE(s.peer.server.otherConnections().at(0).at(0), '\x16');
    }

    // Certificate checks stay on: a login server with a self-signed
    // certificate never sees the request, credentials and all.
    void tlsCertificateIsVerified()
    {
        if (!QSslSocket::supportsSsl())
            QSKIP("no TLS backend");
        const QSslConfiguration tls = selfSignedServerTls(QFINDTESTDATA("../live/data/selfsigned.crt"),
                                                          QFINDTESTDATA("../live/data/selfsigned.key"));
        // Without a certificate the server could not complete a handshake with anyone, and the
        // test would pass without having checked the client's verification.
        QVERIFY(!tls.localCertificate().isNull());
        QSslServer server;
        server.setSslConfiguration(tls);
        QVERIFY(server.listen(QHostAddress::LocalHost));
        QByteArray received;
        // The inner lambda takes socket by value because the loop variable changes and is gone by
        // the time data arrives. What it collects is decrypted data, so anything here would mean
        // the client had sent its request.
        connect(&server, &QSslServer::pendingConnectionAvailable, this, [&] {
            while (QTcpSocket *socket = server.nextPendingConnection())
                connect(socket, &QTcpSocket::readyRead, this, [&, socket] { received += socket->readAll(); });
        });

        Session s;
        s.client.set_textHost(QStringLiteral("127.0.0.1:%1").arg(server.serverPort()));
        s.client.set_textUseSSL(true);
        s.client.connectToServer();
        QTRY_COMPARE(s.errors.size(), 1);
        QCOMPARE(s.errors.at(0).at(0).toString(), connectionFailed);
        QCOMPARE(received, QByteArray());
    }

    void passwordNeverLogged()
    {
        // The capture starts before the session, so that setting the password is covered as well
        // as login, chat and disconnect.
        LogCapture log;
        Session s;
        QVERIFY(s.connect());
        s.client.sendMessage(QStringLiteral("hi"));
        QTRY_COMPARE(s.rows(), 1);
        s.client.disconnectFromServer();
        QTRY_VERIFY(!s.client.connected());
        // Guards against an empty pass: if nothing had been captured, finding no password would
        // prove nothing.
        QVERIFY(!LogCapture::lines().isEmpty());
        QCOMPARE(LogCapture::count(QStringLiteral("pa55-w0rd")), 0);
        QVERIFY(!s.peer.server.handshakes().at(0).requestLine.contains("pa55"));
    }
};

// The moc output included below is needed because the Q_OBJECT class is defined in a source file.
// It has to come after the class, since it refers to it.
CORVAK_TEST_MAIN(TestTextClient)
#include "tst_textclient.moc"
