/*
 * Runs one WebSocket to the telemetry service and turns its signals into the client's own. Host,
 * user name, password and encryption are set first and read once by loginAndConnect; after that
 * the socket's signals drive the state. Binary messages are counted for the rate, then decoded and
 * emitted as values or as an error. A timer turns the count into bits per second, independently of
 * the connection.
 */
#include "telemetryclient.h"
#include "logcategories.h"

#include "serviceauth.h"
#include "websocketerror.h"

#include <QDebug>
#include <QNetworkRequest>
#include <QSslError>
#include <QUrl>
#include <QWebSocket>

#include <limits>

namespace {
const QString parseErrorText = QStringLiteral("Failed to parse telemetry data");
} // namespace

// The socket is a child of this object, so Qt deletes it along with the client.
TelemetryClient::TelemetryClient(QObject *parent)
    : QObject(parent), webSocket(new QWebSocket(QString(), QWebSocketProtocol::Version13, this))
{
    webSocket->setMaxAllowedIncomingMessageSize(maxIncomingMessageSize);
    webSocket->setMaxAllowedIncomingFrameSize(maxIncomingFrameSize);

    connect(webSocket, &QWebSocket::connected, this, &TelemetryClient::onConnected);
    // The socket emits this before disconnected when a close is under way, so onDisconnected can
    // tell a closing handshake from a lost connection.
    connect(webSocket, &QWebSocket::aboutToClose, this, [this] { closing = true; });
    connect(webSocket, &QWebSocket::disconnected, this, &TelemetryClient::onDisconnected);
    connect(webSocket, &QWebSocket::binaryMessageReceived, this, &TelemetryClient::onBinaryMessageReceived);
    connectWebSocketError(webSocket, this, &TelemetryClient::onWebSocketError);
    // Certificate checks stay on: errors are only logged, never ignored.
    connect(webSocket, &QWebSocket::sslErrors, this, [](const QList<QSslError> &errors) {
        for (const QSslError &e : errors)
            qCInfo(lcTelemetry).noquote() << "[TelemetryClient] TLS error:" << e.errorString();
    });

    connect(&dataRateTimer, &QTimer::timeout, this, &TelemetryClient::tickDataRate);
    dataRateTimer.setInterval(dataRateIntervalMs);
    // Runs from construction on, also while offline, so the rate falls back to 0 after a
    // connection ends.
    dataRateTimer.start();
}

TelemetryClient::~TelemetryClient()
{
    dataRateTimer.stop();
}

// Like the other setters, returns false without a signal for an equal value, which stops two-way
// bindings from looping. An open connection keeps its old values until the next loginAndConnect.
bool TelemetryClient::set_host(QString host)
{
    if (m_host == host)
        return false;
    m_host = host;
    emit hostChanged(m_host);
    return true;
}

bool TelemetryClient::set_username(QString username)
{
    if (m_username == username)
        return false;
    m_username = username;
    emit usernameChanged(m_username);
    return true;
}

bool TelemetryClient::set_password(QString password)
{
    if (m_password == password)
        return false;
    m_password = password;
    emit passwordChanged(m_password);
    return true;
}

bool TelemetryClient::set_useSSL(bool useSSL)
{
    if (m_useSSL == useSSL)
        return false;
    m_useSSL = useSSL;
    emit useSSLChanged(m_useSSL);
    return true;
}

void TelemetryClient::loginAndConnect()
{
    // These values go into the URL and a request header, where a line break would end the header
    // line early. The check runs before anything is sent.
    if (!ServiceAuth::isSafeForRequest(m_host) || !ServiceAuth::isSafeForRequest(m_username) ||
        !ServiceAuth::isSafeForRequest(m_password)) {
        qCWarning(lcTelemetry)
            << "[TelemetryClient] Connection refused: host, user name or password holds a line break or "
               "NUL character";
        emit errorOccurred(QStringLiteral("Invalid characters in host, user name or password"));
        return;
    }

    const QString scheme = m_useSSL ? QStringLiteral("wss://") : QStringLiteral("ws://");
    QNetworkRequest request(QUrl(scheme + m_host + QStringLiteral("/subscribe"), QUrl::TolerantMode));
    request.setRawHeader("X-Service-Type", "telemetry");
    request.setRawHeader("Authorization", ServiceAuth::bearerValue(m_username, m_password));
    ServiceAuth::warnIfUnencrypted("TelemetryClient", m_useSSL, m_host, m_username, m_password);
    // Returns at once; the outcome arrives later in onConnected or onWebSocketError.
    webSocket->open(request);
}

void TelemetryClient::disconnect()
{
    // Only an open connection is closed. The connected state changes later, in onDisconnected.
    if (webSocket->isValid())
        webSocket->close(QWebSocketProtocol::CloseCodeNormal, QString());
}

void TelemetryClient::setDataRateTimerActive(bool active)
{
    if (active)
        dataRateTimer.start();
    else
        dataRateTimer.stop();
}

void TelemetryClient::tickDataRate()
{
    // The factor 2 scales a window of 500 ms to one second and must change with
    // dataRateIntervalMs. One message of 1000 bytes is 8000 bits and gives 16000 bit/s. The limit
    // is applied before the value is narrowed to int.
    const qint64 rate = qMin<qint64>(receivedBitCount * 2, std::numeric_limits<int>::max());
    receivedBitCount = 0;
    if (rate != m_dataRateBitPerSecond) {
        m_dataRateBitPerSecond = int(rate);
        emit dataRateBitPerSecondChanged(m_dataRateBitPerSecond);
    }
}

void TelemetryClient::onConnected()
{
    // Clears what an earlier connection left behind; otherwise a later loss would be taken for a
    // closing handshake.
    closing = false;
    m_connected = true;
    emit connectedChanged(true);
}

void TelemetryClient::onDisconnected()
{
    // Kept before the reset, because the socket can also report disconnected for an attempt that
    // never connected, and that is not logged as a closed connection.
    const bool wasConnected = m_connected;
    m_connected = false;
    emit connectedChanged(false);
    // A connection that ends other than normally says why in the log: a frame
    // the socket refuses, the server's own code, or a connection lost.
    const QWebSocketProtocol::CloseCode code =
        closing ? webSocket->closeCode() : QWebSocketProtocol::CloseCodeAbnormalDisconnection;
    if (wasConnected && code != QWebSocketProtocol::CloseCodeNormal) {
        const QString reason = closing ? webSocket->closeReason() : QString();
        qCInfo(lcTelemetry).noquote()
            << QStringLiteral("[TelemetryClient] Connection closed with code %1%2")
                   .arg(int(code))
                   .arg(reason.isEmpty() ? QString() : QStringLiteral(": ") + reason);
    }
    // The socket drops a connection whose message exceeds its bound.
    if (webSocket->closeCode() == QWebSocketProtocol::CloseCodeTooMuchData)
        emit errorOccurred(QStringLiteral("Telemetry message too large"));
}

void TelemetryClient::onBinaryMessageReceived(QByteArray message)
{
    // Every message counts, also one that does not decode.
    receivedBitCount += qint64(message.size()) * 8;

    qulonglong timestampMs = 0;
    LiveValueList values;
    switch (decoder.decode(message, timestampMs, values)) {
    case TelemetryDecoder::Result::Ok:
        emit liveValuesReceived(timestampMs, values);
        return;
    // Both decoding errors are handled alike; a failed message is dropped and the connection stays
    // open.
    case TelemetryDecoder::Result::EnvelopeError:
    case TelemetryDecoder::Result::ContentError:
        qCDebug(lcTelemetry) << "[TelemetryClient] Protobuf parse error";
        break;
    case TelemetryDecoder::Result::PayloadTooLarge:
        qCDebug(lcTelemetry) << "[TelemetryClient] Payload size above limit";
        break;
    case TelemetryDecoder::Result::DecompressError:
        qCDebug(lcTelemetry) << "[TelemetryClient] LZ4 decompression failed";
        break;
    }
    // Reached by every failure, since only a decoded message returns above. Listeners get one
    // common text, the log has the cause.
    emit errorOccurred(parseErrorText);
}

void TelemetryClient::onWebSocketError(QAbstractSocket::SocketError error)
{
    qCInfo(lcTelemetry) << "[TelemetryClient] WebSocket error:" << error;
    // The socket's error code goes to the log only.
    emit errorOccurred(QStringLiteral("WebSocket error"));
}
