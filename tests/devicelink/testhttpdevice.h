#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QMutex>
#include <QObject>
#include <QString>
#include <QTcpServer>
#include <QUrlQuery>

#include <functional>

namespace corvak::test {

// An HTTP peer on 127.0.0.1 (a device's interface, an upload service):
// answers each request from a handler and records it. An answer can be cut
// off mid-body or dripped slowly, to exercise failures and cancelling. A
// request body announced with Content-Length is read whole, after a
// "100 Continue" when the client expects one.
class TestHttpDevice : public QObject
{
    Q_OBJECT
public:
    struct Request
    {
        QByteArray method;
        QByteArray rawTarget; // as sent on the request line
        QString path;         // percent-decoded
        QUrlQuery query;
        QHash<QByteArray, QByteArray> headers; // names in lower case
        QByteArray body;
    };
    struct Answer
    {
        int status = 200;
        QByteArray body;
        bool closeMidBody = false; // sends half the body, then closes
        int dripChunkBytes = 0;    // > 0: the body goes out in chunks, one per 20 ms
        bool omitLength = false;   // no Content-Length: the body ends when the peer closes
        QByteArray headers = {};   // further header lines, each ending in CR LF
    };
    using Handler = std::function<Answer(const Request &)>;

    explicit TestHttpDevice(QObject *parent = nullptr);

    void setHandler(Handler handler) { m_handler = std::move(handler); }
    QUrl baseUrl() const;
    // Requests so far; safe to read from any thread.
    QList<Request> requests() const;

private:
    void serve(QTcpSocket *socket);
    void answer(QTcpSocket *socket, const Answer &answer);

    QTcpServer m_server;
    Handler m_handler;
    mutable QMutex m_mutex;
    QList<Request> m_requests;
};

} // namespace corvak::test
