#pragma once

#include "corvakid.h"
#include "telemetrydecoder.h"

#include <QAbstractSocket>
#include <QObject>
#include <QString>
#include <QTimer>

class QWebSocket;

// Subscribes to the telemetry service over a WebSocket and emits every binary
// message it pushes as one live value batch; measures the receive rate.
// Sends nothing of its own and never reconnects by itself.
class TelemetryClient : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString host READ host WRITE set_host NOTIFY hostChanged)
    Q_PROPERTY(QString username READ username WRITE set_username NOTIFY usernameChanged)
    Q_PROPERTY(QString password READ password WRITE set_password NOTIFY passwordChanged)
    Q_PROPERTY(bool useSSL READ useSSL WRITE set_useSSL NOTIFY useSSLChanged)
    Q_PROPERTY(bool connected READ connected NOTIFY connectedChanged)
    Q_PROPERTY(int dataRateBitPerSecond READ dataRateBitPerSecond NOTIFY dataRateBitPerSecondChanged)

public:
    // Bounds on what the socket accepts: the largest LZ4 block of a maximal
    // payload plus its envelope. The socket's own defaults are about 2 GiB.
    static constexpr quint64 maxIncomingMessageSize = TelemetryDecoder::maxPayloadRawSize + 1024u * 1024u;
    static constexpr quint64 maxIncomingFrameSize = maxIncomingMessageSize;
    static constexpr int dataRateIntervalMs = 500;

    explicit TelemetryClient(QObject *parent = nullptr);
    ~TelemetryClient() override;

    QString host() const { return m_host; }
    QString username() const { return m_username; }
    QString password() const { return m_password; }
    bool useSSL() const { return m_useSSL; }
    bool connected() const { return m_connected; }
    int dataRateBitPerSecond() const { return m_dataRateBitPerSecond; }

    Q_INVOKABLE void loginAndConnect();
    Q_INVOKABLE void disconnect();

    // Clock seam of the rate measurement: tests stop the timer and tick by hand.
    void setDataRateTimerActive(bool active);
    void tickDataRate();

public slots:
    bool set_host(QString host);
    bool set_username(QString username);
    bool set_password(QString password);
    bool set_useSSL(bool useSSL);

    void onConnected();
    void onDisconnected();
    void onBinaryMessageReceived(QByteArray message);
    void onWebSocketError(QAbstractSocket::SocketError error);

signals:
    void hostChanged(QString host);
    void usernameChanged(QString username);
    void passwordChanged(QString password);
    void useSSLChanged(bool useSSL);
    void connectedChanged(bool connected);
    void dataRateBitPerSecondChanged(int dataRateBitPerSecond);
    void errorOccurred(QString error);
    void liveValuesReceived(qulonglong monotonicTimestampMs, QList<std::pair<CorvakId, QVariant>> values);

private:
    QString m_host;
    QString m_username;
    QString m_password;
    bool m_useSSL = false;
    bool m_connected = false;
    int m_dataRateBitPerSecond = 0;
    QWebSocket *webSocket = nullptr;
    // Whether the connection ends with a closing handshake (either side's
    // close frame); without one the socket still reports the normal code.
    bool closing = false;
    qint64 receivedBitCount = 0; // wide, so a flood cannot overflow it within one window
    QTimer dataRateTimer;
    TelemetryDecoder decoder;
};
