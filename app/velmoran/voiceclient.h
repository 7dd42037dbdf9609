#pragma once

#include "voicecapturebuffer.h"
#include "voiceprerollring.h"

#include <QAbstractSocket>
#include <QByteArray>
#include <QObject>
#include <QString>
#include <QTimer>

#include <array>
#include <memory>

class QIODevice;
class QUrl;
class QWebSocket;
class VoiceAudio;
struct OpusDecoder;
struct OpusEncoder;

// Team voice over one WebSocket: microphone audio as 16 kHz mono 16-bit PCM,
// cut into 20 ms frames, each sent as one Opus packet; every packet received
// is decoded and written to the output at once. Either continuous with
// voice-activity indication (the encoder uses discontinuous transmission) or
// gated by the push-to-talk key, in which case the 150 ms before the key went
// down go out first. Never reconnects by itself.
class VoiceClient : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString voiceHost READ voiceHost WRITE set_voiceHost NOTIFY voiceHostChanged)
    Q_PROPERTY(QString voiceUsername READ voiceUsername WRITE set_voiceUsername NOTIFY voiceUsernameChanged)
    Q_PROPERTY(QString voicePassword READ voicePassword WRITE set_voicePassword NOTIFY voicePasswordChanged)
    Q_PROPERTY(bool connected READ connected NOTIFY connectedChanged)
    // From Connect until the socket is open or back to idle.
    Q_PROPERTY(bool connecting READ connecting NOTIFY connectingChanged)
    Q_PROPERTY(QString statusMessage READ statusMessage NOTIFY statusMessageChanged)
    // The text of the last errorOccurred, for the settings to show beside the
    // status until the user's next connect or disconnect or a capture that starts.
    Q_PROPERTY(QString lastError READ lastError NOTIFY lastErrorChanged)
    Q_PROPERTY(bool voiceActivityDetected READ voiceActivityDetected NOTIFY voiceActivityDetectedChanged)
    Q_PROPERTY(bool pushToTalkMode READ pushToTalkMode WRITE set_pushToTalkMode NOTIFY pushToTalkModeChanged)
    Q_PROPERTY(bool voiceUseSSL READ voiceUseSSL WRITE set_voiceUseSSL NOTIFY voiceUseSSLChanged)
    Q_PROPERTY(int voicePriority READ voicePriority WRITE set_voicePriority NOTIFY voicePriorityChanged)

public:
    static constexpr int sampleRate = 16000;
    static constexpr int frameSamples = 320; // 20 ms
    static constexpr int maxPacketBytes = 4000;
    static constexpr int maxDecodedSamples = 2000; // 125 ms
    static constexpr int bitRate = 40000;
    // The longest Opus packet (120 ms) is a few kB; nothing near this is one.
    static constexpr qint64 maxIncomingMessageSize = 64 * 1024;
    // A service that has not opened the socket in this time (TCP connect,
    // TLS and the upgrade) is taken as gone.
    static constexpr int openingTimeoutMs = 10000;

    // With no audio given, the client uses the default devices through Qt Multimedia.
    explicit VoiceClient(QObject *parent = nullptr);
    explicit VoiceClient(std::unique_ptr<VoiceAudio> audio, QObject *parent = nullptr);
    ~VoiceClient() override;

    QString voiceHost() const { return m_voiceHost; }
    QString voiceUsername() const { return m_voiceUsername; }
    QString voicePassword() const { return m_voicePassword; }
    bool connected() const { return m_connected; }
    bool connecting() const { return m_connecting; }
    QString statusMessage() const { return m_statusMessage; }
    QString lastError() const { return m_lastError; }
    bool voiceActivityDetected() const { return m_voiceActivityDetected; }
    bool pushToTalkMode() const { return m_pushToTalkMode; }
    bool voiceUseSSL() const { return m_voiceUseSSL; }
    int voicePriority() const { return m_voicePriority; }

    Q_INVOKABLE void connectToServer();
    Q_INVOKABLE void disconnectFromServer();
    Q_INVOKABLE void startAudioCapture();
    Q_INVOKABLE void stopAudioCapture();
    Q_INVOKABLE void startAudioPlayback();
    Q_INVOKABLE void stopAudioPlayback();
    Q_INVOKABLE void setPushToTalkActive(bool active);
    Q_INVOKABLE QString keyToString(int keyCode);

    // The address the next connectToServer opens.
    QUrl serviceUrl() const;
    // How long the socket's opening may take (10 s unless set).
    void setTimeLimit(int milliseconds) { timeLimitMs = milliseconds; }
    bool captureRunning() const { return captureDevice != nullptr; }
    bool playbackRunning() const { return playbackDevice != nullptr; }

public slots:
    bool set_voiceHost(QString voiceHost);
    bool set_voiceUsername(QString voiceUsername);
    bool set_voicePassword(QString voicePassword);
    bool set_pushToTalkMode(bool pushToTalkMode);
    bool set_voiceUseSSL(bool voiceUseSSL);
    bool set_voicePriority(int voicePriority);

    void onConnected();
    void onDisconnected();
    void onBinaryMessageReceived(QByteArray message);
    void onWebSocketError(QAbstractSocket::SocketError error);

signals:
    void voiceHostChanged(QString voiceHost);
    void voiceUsernameChanged(QString voiceUsername);
    void voicePasswordChanged(QString voicePassword);
    void connectedChanged(bool connected);
    void connectingChanged(bool connecting);
    void statusMessageChanged(QString statusMessage);
    void lastErrorChanged(QString lastError);
    void voiceActivityDetectedChanged(bool voiceActivityDetected);
    void pushToTalkModeChanged(bool pushToTalkMode);
    void voiceUseSSLChanged(bool voiceUseSSL);
    void voicePriorityChanged(int voicePriority);
    void audioFrameReceived(QByteArray pcmData);
    void errorOccurred(QString error);
    void connectionStatusChanged();
    void pushToTalkChanged(bool enabled);

private:
    void setupOpus();
    void releaseOpus();
    void onCaptureReadyRead();
    void processCapturedAudio(QByteArrayView bytes);
    void writePreRoll(QByteArrayView bytes);
    void sendPreRoll();
    // Encodes and sends frame after frame; the number sent, stopping at an encoder error.
    qsizetype encodeAndSend(const char *pcm, qsizetype frames);
    bool setStatusMessage(const QString &statusMessage);
    void setLastError(const QString &lastError);
    void setConnected(bool connected);
    void setVoiceActivityDetected(bool detected);
    bool socketOpening() const;
    // Ends a socket still opening, its own errors unheard.
    void abandonOpening();
    void onOpeningTimedOut();
    void updateConnecting();

    QString m_voiceHost;
    QString m_voiceUsername;
    QString m_voicePassword;
    bool m_connected = false;
    bool m_connecting = false;
    QString m_statusMessage;
    QString m_lastError;
    bool m_voiceActivityDetected = false;
    bool m_pushToTalkMode = false;
    bool m_voiceUseSSL = false;
    int m_voicePriority = 0;
    QWebSocket *webSocket = nullptr;
    OpusEncoder *opusEncoder = nullptr;
    OpusDecoder *opusDecoder = nullptr;
    std::unique_ptr<VoiceAudio> audio;
    QIODevice *captureDevice = nullptr;  // not owned; set while capture runs
    QIODevice *playbackDevice = nullptr; // not owned; set while playback runs
    QByteArray decodeBuffer;
    VoiceCaptureBuffer captureBuffer;
    VoicePreRollRing preRoll;
    QByteArray preRollScratch;
    std::array<unsigned char, maxPacketBytes> packetBuffer{};
    bool pushToTalkActive = false;
    bool preRollSent = false;
    QTimer openingTimer; // the time left to the socket's opening
    int timeLimitMs = openingTimeoutMs;
    bool openingAbandoned = false; // the socket's errors of that attempt go unheard
};
