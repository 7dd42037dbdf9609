#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QTcpServer>
#include <QWebSocket>
#include <QWebSocketServer>

// A WebSocket peer on 127.0.0.1 for the tests of the service clients. It keeps
// the raw opening request of every connection (request line and headers as the
// client sent them, before Qt parses anything), can refuse the handshake with
// an HTTP status, and records what the client sends and how it closes. Plain
// HTTP requests (no Upgrade header) get the response set for their path, 404
// without one, so one peer can also play a service's HTTP side.
class TestWebSocketServer : public QObject
{
    Q_OBJECT
public:
    struct Handshake
    {
        QByteArray raw;                                   // everything up to and including the blank line
        QByteArray requestLine;                           // e.g. "GET /subscribe HTTP/1.1"
        QList<std::pair<QByteArray, QByteArray>> headers; // in order, names and values as sent

        // The first header of that name (case-insensitive), or a null array.
        QByteArray header(const QByteArray &name) const;
        bool hasHeader(const QByteArray &name) const;
    };

    explicit TestWebSocketServer(QObject *parent = nullptr);
    ~TestWebSocketServer() override;

    // Listens on 127.0.0.1 on a free port.
    bool listen();
    quint16 port() const;
    // "127.0.0.1:<port>", the form a client's host setting takes.
    QString hostAndPort() const;

    // When non-zero, every handshake is answered with this HTTP status and closed.
    void setRefuseStatus(int status) { refuseStatus = status; }
    // When false, opening requests are recorded and never answered; the
    // connection stays open until the client drops it.
    void setAnswerUpgrades(bool answer) { answerUpgrades = answer; }

    struct HttpResponse
    {
        int status = 404;
        QByteArray body;
        QByteArray extraHeaders; // complete "Name: value\r\n" lines
        // When non-zero, the body goes out one byte per this many milliseconds.
        int dripIntervalMs = 0;
        // When at least 0, the Content-Length sent instead of the body's; with
        // more announced than sent, the connection stays open after the body.
        qint64 announcedLength = -1;
    };
    // The answer to a plain HTTP request for path (without the query).
    void setHttpResponse(const QByteArray &path, const HttpResponse &response)
    {
        httpResponses.insert(path, response);
    }
    // Plain HTTP requests received, in order.
    const QList<Handshake> &httpRequests() const { return m_httpRequests; }

    const QList<Handshake> &handshakes() const { return m_handshakes; }
    int connectionCount() const { return int(m_handshakes.size()); }
    // First bytes of every connection that did not start with an HTTP request
    // (a TLS client hello starts with 0x16); such connections are dropped.
    const QList<QByteArray> &otherConnections() const { return m_otherConnections; }

    // The server end of the latest WebSocket connection, null before the first.
    QWebSocket *peer() const { return m_peers.isEmpty() ? nullptr : m_peers.last().data(); }
    // Waits (event loop, up to timeoutMs) until at least count WebSocket connections were made.
    bool waitForConnections(int count = 1, int timeoutMs = 5000);
    // Waits until the latest peer is disconnected.
    bool waitForPeerDisconnected(int timeoutMs = 5000);

    // Sends one binary message to the latest peer; with frameSize > 0 it goes
    // out in frames of that many bytes (continuation frames).
    qint64 sendBinary(const QByteArray &message, quint64 frameSize = 0);
    qint64 sendText(const QString &message);

    // Close frame the client sent on the latest connection (valid once disconnected).
    QWebSocketProtocol::CloseCode lastCloseCode() const { return m_lastCloseCode; }
    QString lastCloseReason() const { return m_lastCloseReason; }

    const QList<QByteArray> &binaryMessages() const { return m_binaryMessages; }
    const QList<QString> &textMessages() const { return m_textMessages; }

signals:
    void peerConnected(QWebSocket *peer);
    void binaryMessageReceived(QByteArray message);
    void textMessageReceived(QString message);

private:
    void onTcpConnection();
    void onWebSocketConnection();
    void answerHttp(QTcpSocket *socket, const Handshake &request);
    void dripBody(QTcpSocket *socket, const QByteArray &body, int intervalMs);

    QTcpServer tcpServer;
    QWebSocketServer wsServer;
    int refuseStatus = 0;
    bool answerUpgrades = true;
    QHash<QByteArray, HttpResponse> httpResponses;
    QList<Handshake> m_httpRequests;
    QList<Handshake> m_handshakes;
    QList<QByteArray> m_otherConnections;
    QList<QPointer<QWebSocket>> m_peers;
    QWebSocketProtocol::CloseCode m_lastCloseCode = QWebSocketProtocol::CloseCodeNormal;
    QString m_lastCloseReason;
    QList<QByteArray> m_binaryMessages;
    QList<QString> m_textMessages;
};
