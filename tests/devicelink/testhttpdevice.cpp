/*
 * A small HTTP/1.1 server driven by the event loop of the thread it lives on. Each connection
 * carries one request: serve() gathers bytes until head and body are complete, records the
 * request, asks the handler and passes the result to answer(), which closes the connection. The
 * progress of a connection is kept in dynamic properties of its socket, so there is no table of
 * connections to maintain.
 */
#include "testhttpdevice.h"

#include <QMutexLocker>
#include <QPointer>
#include <QTcpSocket>
#include <QTimer>
#include <QUrl>

namespace corvak::test {

TestHttpDevice::TestHttpDevice(QObject *parent) : QObject(parent)
{
    m_server.listen(QHostAddress::LocalHost, 0);
    connect(&m_server, &QTcpServer::newConnection, this, [this] {
        // One signal may stand for several waiting connections, so the queue is emptied.
        while (QTcpSocket *socket = m_server.nextPendingConnection()) {
            socket->setParent(this);
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] { serve(socket); });
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        }
    });
}

QUrl TestHttpDevice::baseUrl() const
{
    return QUrl(QStringLiteral("http://127.0.0.1:%1").arg(m_server.serverPort()));
}

QList<TestHttpDevice::Request> TestHttpDevice::requests() const
{
    QMutexLocker lock(&m_mutex);
    return m_requests;
}

void TestHttpDevice::serve(QTcpSocket *socket)
{
    if (socket->property("answered").toBool())
        return;
    // A request can arrive in pieces of any size. The bytes so far are kept on the socket and
    // parsed again from the start on each arrival.
    const QByteArray pending = socket->property("pending").toByteArray() + socket->readAll();
    socket->setProperty("pending", pending);
    const int end = pending.indexOf("\r\n\r\n");
    if (end < 0)
        return;

    Request request;
    const QList<QByteArray> lines = pending.left(end).split('\n');
    const QList<QByteArray> requestLine = lines.value(0).trimmed().split(' ');
    request.method = requestLine.value(0);
    request.rawTarget = requestLine.value(1);
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const int colon = lines[i].indexOf(':');
        // Lines without a name before the colon are skipped; a repeated header keeps its last
        // value.
        if (colon > 0)
            request.headers.insert(lines[i].left(colon).trimmed().toLower(),
                                   lines[i].mid(colon + 1).trimmed());
    }
    const qsizetype length = request.headers.value("content-length", "0").toLongLong();
    const QByteArray body = pending.mid(end + 4);
    if (body.size() < length) {
        // A client that expects this reply holds its body back until it comes. The property makes
        // sure it is sent once, however many pieces follow.
        if (request.headers.value("expect").toLower() == "100-continue" &&
            !socket->property("continued").toBool()) {
            socket->setProperty("continued", true);
            socket->write("HTTP/1.1 100 Continue\r\n\r\n");
        }
        return;
    }
    request.body = body.left(length);
    const QUrl url = QUrl::fromEncoded(request.rawTarget);
    request.path = url.path(QUrl::FullyDecoded);
    request.query = QUrlQuery(url.query(QUrl::FullyEncoded));
    {
        // The lock ends before the handler runs, so a handler may call requests() and finds the
        // current request in it.
        QMutexLocker lock(&m_mutex);
        m_requests.append(request);
    }
    socket->setProperty("answered", true);
    answer(socket, m_handler ? m_handler(request) : Answer{404, {}, false, 0});
}

void TestHttpDevice::answer(QTcpSocket *socket, const Answer &answer)
{
    // States the full body size even when closeMidBody is set, so the client can tell that the
    // body was cut: of 10 announced bytes it gets 5.
    const QByteArray length = answer.omitLength
                                  ? QByteArray()
                                  : "Content-Length: " + QByteArray::number(answer.body.size()) + "\r\n";
    const QByteArray head = "HTTP/1.1 " + QByteArray::number(answer.status) +
                            " X\r\nContent-Type: application/octet-stream\r\n" + length + answer.headers +
                            "Connection: close\r\n\r\n";
    socket->write(head);
    if (answer.closeMidBody) {
        socket->write(answer.body.left(answer.body.size() / 2));
        socket->flush();
        socket->disconnectFromHost();
        return;
    }
    if (answer.dripChunkBytes <= 0) {
        socket->write(answer.body);
        // Closes after the bytes already queued have been written.
        socket->disconnectFromHost();
        return;
    }
    // As a child of the socket the timer ends with it, for instance when the client cancels
    // halfway.
    auto *timer = new QTimer(socket);
    auto offset = std::make_shared<qsizetype>(0);
    QPointer<QTcpSocket> guard(socket);
    connect(timer, &QTimer::timeout, socket, [timer, offset, guard, answer] {
        if (!guard)
            return;
        // mid() stops at the end of the body: 10 bytes in chunks of 4 go out as 4, 4 and 2, and
        // the offset of 12 then ends the timer.
        guard->write(answer.body.mid(*offset, answer.dripChunkBytes));
        *offset += answer.dripChunkBytes;
        if (*offset >= answer.body.size()) {
            timer->stop();
            guard->disconnectFromHost();
        }
    });
    timer->start(20);
}

} // namespace corvak::test
