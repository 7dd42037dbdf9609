/*
 * Accepts connections on a plain TCP server and sorts them by their opening bytes: a non-HTTP
 * start is noted and aborted, plain HTTP gets a prepared answer, and an upgrade is recorded, then
 * ignored, refused or passed to wsServer. wsServer never listens itself; it completes the
 * handshake and returns the peer through onWebSocketConnection(), which records messages and close
 * details. Settings are read when a request arrives, so they must be in place before the client
 * connects.
 */
#include "testwebsocketserver.h"

#include <QDeadlineTimer>
#include <QHostAddress>
#include <QTcpSocket>
#include <QTest>
#include <QTimer>

#include <cctype>
#include <memory>

QByteArray TestWebSocketServer::Handshake::header(const QByteArray &name) const
{
    for (const auto &[key, value] : headers) {
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    }
    return QByteArray();
}

// Tells a header sent with an empty value from one that was not sent; header() gives an empty
// array for both.
bool TestWebSocketServer::Handshake::hasHeader(const QByteArray &name) const
{
    for (const auto &header : headers) {
        if (header.first.compare(name, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

TestWebSocketServer::TestWebSocketServer(QObject *parent)
    : QObject(parent), wsServer(QStringLiteral("TestWebSocketServer"), QWebSocketServer::NonSecureMode)
{
    connect(&tcpServer, &QTcpServer::newConnection, this, &TestWebSocketServer::onTcpConnection);
    connect(&wsServer, &QWebSocketServer::newConnection, this, &TestWebSocketServer::onWebSocketConnection);
}

TestWebSocketServer::~TestWebSocketServer()
{
    // The peers are children of this object, deleted only after its members are gone, so their
    // connections end here, while the fields their handlers write still exist. A QPointer is null
    // for a peer deleted earlier.
    for (const auto &peer : std::as_const(m_peers)) {
        if (peer)
            peer->abort();
    }
}

bool TestWebSocketServer::listen()
{
    return tcpServer.listen(QHostAddress::LocalHost, 0);
}

quint16 TestWebSocketServer::port() const
{
    return tcpServer.serverPort();
}

QString TestWebSocketServer::hostAndPort() const
{
    return QStringLiteral("127.0.0.1:%1").arg(port());
}

void TestWebSocketServer::onTcpConnection()
{
    while (QTcpSocket *socket = tcpServer.nextPendingConnection()) {
        socket->setParent(this);
        // Peek at the opening request until it is complete, then either refuse it
        // or hand the untouched bytes to the WebSocket server.
        auto conn = std::make_shared<QMetaObject::Connection>();
        *conn = connect(socket, &QTcpSocket::readyRead, this, [this, socket, conn] {
            // peek() leaves the bytes in the socket, since wsServer has to read the same request.
            // Each call sees the request from its start, so one that arrives in pieces needs no
            // buffer here.
            const QByteArray head = socket->peek(socket->bytesAvailable());
            // An HTTP method starts with a letter. The cast matters because std::isalpha is
            // undefined for negative values, which bytes from 0x80 up can be as char.
            if (!head.isEmpty() && !std::isalpha(static_cast<unsigned char>(head.at(0)))) {
                // Not an HTTP request (a TLS hello, say): note how it began and drop it.
                disconnect(*conn);
                m_otherConnections.append(head.left(16));
                socket->abort();
                return;
            }
            const qsizetype end = head.indexOf("\r\n\r\n");
            if (end < 0)
                return;
            // The request is complete, so later data must not run this lambda again: the peeked
            // bytes may still be there and would be recorded twice.
            disconnect(*conn);
            Handshake h;
            // For "GET / HTTP/1.1\r\nHost: a\r\n\r\n" end is 23 and raw takes 27 bytes. The lines
            // are split from the first 23, so the last one has no '\r' to chop.
            h.raw = head.left(end + 4);
            const QList<QByteArray> lines = head.left(end).split('\n');
            for (qsizetype i = 0; i < lines.size(); ++i) {
                QByteArray line = lines[i];
                if (line.endsWith('\r'))
                    line.chop(1);
                if (i == 0) {
                    h.requestLine = line;
                    continue;
                }
                const qsizetype colon = line.indexOf(':');
                if (colon < 0)
                    continue;
                h.headers.append({line.left(colon).trimmed(), line.mid(colon + 1).trimmed()});
            }
            if (!h.hasHeader("Upgrade")) {
                answerHttp(socket, h);
                return;
            }
            // Recorded before the switches below, so ignored and refused handshakes count in
            // connectionCount() too, though they never become peers. Silence wins over a refusal
            // when both are set.
            m_handshakes.append(h);
            if (!answerUpgrades)
                return;
            if (refuseStatus != 0) {
                socket->write("HTTP/1.1 " + QByteArray::number(refuseStatus) +
                              " Refused\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
                // Closes only after the pending answer has been written, unlike abort().
                socket->disconnectFromHost();
                return;
            }
            wsServer.handleConnection(socket);
        });
    }
}

void TestWebSocketServer::answerHttp(QTcpSocket *socket, const Handshake &request)
{
    m_httpRequests.append(request);
    const QList<QByteArray> parts = request.requestLine.split(' ');
    QByteArray path = parts.size() > 1 ? parts.at(1) : QByteArray();
    // "/a?x=1" is looked up as "/a". A path without an entry gets a default HttpResponse, hence
    // the 404 with an empty body.
    path = path.left(path.indexOf('?') < 0 ? path.size() : path.indexOf('?'));
    const HttpResponse response = httpResponses.value(path);
    const qint64 length = response.announcedLength >= 0 ? response.announcedLength : response.body.size();
    socket->write("HTTP/1.1 " + QByteArray::number(response.status) + " Test\r\nContent-Length: " +
                  QByteArray::number(length) + "\r\n" + response.extraHeaders + "Connection: close\r\n\r\n");
    if (response.dripIntervalMs > 0) {
        dripBody(socket, response.body, response.dripIntervalMs);
        return;
    }
    socket->write(response.body);
    // With 10 bytes announced and a body of 4, the socket stays open and the client keeps waiting
    // for the other 6.
    if (length <= response.body.size())
        socket->disconnectFromHost();
}

void TestWebSocketServer::dripBody(QTcpSocket *socket, const QByteArray &body, int intervalMs)
{
    // As a child of the socket, the timer cannot outlive it. A body of 3 bytes at 100 ms goes out
    // at about 100, 200 and 300 ms, and the tick at 400 closes the connection.
    auto *timer = new QTimer(socket);
    auto sent = std::make_shared<qsizetype>(0);
    connect(timer, &QTimer::timeout, socket, [socket, body, sent, timer] {
        if (*sent == body.size()) {
            timer->stop();
            socket->disconnectFromHost();
            return;
        }
        socket->write(body.mid((*sent)++, 1));
    });
    timer->start(intervalMs);
}

void TestWebSocketServer::onWebSocketConnection()
{
    while (QWebSocket *peer = wsServer.nextPendingConnection()) {
        peer->setParent(this);
        m_peers.append(peer);
        connect(peer, &QWebSocket::binaryMessageReceived, this, [this](const QByteArray &m) {
            // Stored before the signal, so a slot already finds the message in the list.
            m_binaryMessages.append(m);
            emit binaryMessageReceived(m);
        });
        connect(peer, &QWebSocket::textMessageReceived, this, [this](const QString &m) {
            m_textMessages.append(m);
            emit textMessageReceived(m);
        });
        connect(peer, &QWebSocket::disconnected, this, [this, peer] {
            // The peers share these two fields, which hold whichever close came last.
            m_lastCloseCode = peer->closeCode();
            m_lastCloseReason = peer->closeReason();
        });
        // Emitted last, so a slot finds peer() set and the recording handlers connected.
        emit peerConnected(peer);
    }
}

bool TestWebSocketServer::waitForConnections(int count, int timeoutMs)
{
    // m_peers never shrinks, so closed connections count as well.
    return QTest::qWaitFor([&] { return m_peers.size() >= count; }, timeoutMs);
}

bool TestWebSocketServer::waitForPeerDisconnected(int timeoutMs)
{
    QWebSocket *p = peer();
    if (!p)
        return false;
    // The last peer is looked up on each check, so a connection made during the wait becomes the
    // one waited for. A peer deleted meanwhile counts as disconnected.
    return QTest::qWaitFor(
        [&] { return !m_peers.last() || m_peers.last()->state() == QAbstractSocket::UnconnectedState; },
        timeoutMs);
}

qint64 TestWebSocketServer::sendBinary(const QByteArray &message, quint64 frameSize)
{
    QWebSocket *p = peer();
    if (!p)
        return -1;
    // The frame size belongs to the socket and is put back after sending, or later messages would
    // be split too. With frameSize 4, a 10-byte message goes out as frames of 4, 4 and 2 bytes.
    const quint64 previous = p->outgoingFrameSize();
    if (frameSize > 0)
        p->setOutgoingFrameSize(frameSize);
    const qint64 sent = p->sendBinaryMessage(message);
    p->setOutgoingFrameSize(previous);
    return sent;
}

qint64 TestWebSocketServer::sendText(const QString &message)
{
    QWebSocket *p = peer();
    return p ? p->sendTextMessage(message) : -1;
}
