/*
 * Carries live voice between the audio devices and one WebSocket, with Opus in between.
 * connectToServer opens the socket and onConnected marks the link usable; from then on
 * startAudioCapture can create the codecs and start the microphone. Captured bytes go into the
 * pre-roll ring and, when they are to be sent, through the capture buffer to encodeAndSend.
 * Received packets are decoded, written to the output if playback runs, and passed on by signal.
 * The codecs last from the start of capture to its stop, so decoding needs capture to have been
 * started. Connected follows the socket's signals, not the user's requests.
 */
#include "voiceclient.h"
#include "logcategories.h"

#include "propertyassign.h"
#include "qtvoiceaudio.h"
#include "serviceauth.h"
#include "websocketerror.h"

#include <QAudioFormat>
#include <QDebug>
#include <QIODevice>
#include <QKeySequence>
#include <QNetworkRequest>
#include <QSslError>
#include <QUrl>
#include <QUrlQuery>
#include <QWebSocket>

#include <opus.h>

#include <cstring>

namespace {

// Shared by capture and playback, and it must match the codecs, which setupOpus creates with the
// same rate and one channel. At two bytes a sample, a 20 ms frame of 320 samples is 640 bytes.
QAudioFormat voiceFormat()
{
    QAudioFormat format;
    format.setSampleRate(VoiceClient::sampleRate);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Int16);
    return format;
}

// The texts of errorOccurred and statusMessage stay English (the log and the
// tests read them); the settings show them through the catalogues under this
// class's name.
const char *const missingFieldsText = QT_TRANSLATE_NOOP("VoiceClient", "Missing host, username, or password");
const char *const invalidCharactersText =
    QT_TRANSLATE_NOOP("VoiceClient", "Invalid characters in host, user name or password");
const char *const connectionFailedText = QT_TRANSLATE_NOOP("VoiceClient", "Connection failed");
const char *const encoderFailedText = QT_TRANSLATE_NOOP("VoiceClient", "Failed to create Opus encoder: %1");
const char *const decoderFailedText = QT_TRANSLATE_NOOP("VoiceClient", "Failed to create Opus decoder: %1");
const char *const captureFailedText = QT_TRANSLATE_NOOP("VoiceClient", "Failed to start audio capture");
const char *const playbackFailedText = QT_TRANSLATE_NOOP("VoiceClient", "Failed to start audio playback");
const char *const connectedText = QT_TRANSLATE_NOOP("VoiceClient", "Connected to voice server");
const char *const disconnectedText = QT_TRANSLATE_NOOP("VoiceClient", "Disconnected from voice server");
const char *const captureStartedText = QT_TRANSLATE_NOOP("VoiceClient", "Audio capture started");
const char *const playbackStartedText = QT_TRANSLATE_NOOP("VoiceClient", "Audio playback started");

// The source text itself: QT_TRANSLATE_NOOP merely marks a string for the catalogues and
// translates nothing here.
QString english(const char *text)
{
    return QString::fromLatin1(text);
}

QString opusErrorText(int error)
{
    return QString::fromLatin1(opus_strerror(error));
}

} // namespace

VoiceClient::VoiceClient(QObject *parent) : VoiceClient(std::make_unique<QtVoiceAudio>(), parent) {}

VoiceClient::VoiceClient(std::unique_ptr<VoiceAudio> audioDevices, QObject *parent)
    : QObject(parent), webSocket(new QWebSocket(QString(), QWebSocketProtocol::Version13, this)),
      audio(std::move(audioDevices))
{
    // Packets come from the service and other speakers: bounded like any outside input.
    webSocket->setMaxAllowedIncomingMessageSize(maxIncomingMessageSize);
    webSocket->setMaxAllowedIncomingFrameSize(maxIncomingMessageSize);
    connect(webSocket, &QWebSocket::connected, this, &VoiceClient::onConnected);
    connect(webSocket, &QWebSocket::disconnected, this, &VoiceClient::onDisconnected);
    connectWebSocketError(webSocket, this, &VoiceClient::onWebSocketError);
    connect(webSocket, &QWebSocket::binaryMessageReceived, this, &VoiceClient::onBinaryMessageReceived);
    // Connected here, before anyone outside can connect, so lastError already holds the text when
    // other listeners hear errorOccurred.
    connect(this, &VoiceClient::errorOccurred, this, &VoiceClient::setLastError);
    connect(webSocket, &QWebSocket::stateChanged, this, &VoiceClient::updateConnecting);
    // Qt 6.4's socket has no limit of its own on the opening handshake.
    openingTimer.setSingleShot(true);
    connect(&openingTimer, &QTimer::timeout, this, &VoiceClient::onOpeningTimedOut);
    // Certificate checks stay on: errors are only logged, never ignored.
    connect(webSocket, &QWebSocket::sslErrors, this, [](const QList<QSslError> &errors) {
        for (const QSslError &e : errors)
            qCInfo(lcTelemetry).noquote() << "[VoiceClient] TLS error:" << e.errorString();
    });
    // Room for the largest decode, so the resizing in onBinaryMessageReceived can stay within one
    // allocation while no receiver shares the array.
    decodeBuffer.reserve(maxPacketBytes);
}

// Stops both devices while the audio object still exists. stopAudioCapture has already released
// the codecs by the time releaseOpus runs; the second call finds null pointers and does nothing.
VoiceClient::~VoiceClient()
{
    openingTimer.stop();
    stopAudioCapture();
    stopAudioPlayback();
    releaseOpus();
}

// Takes effect at the next connectToServer, which builds the address and the headers afresh; an
// open link is not touched.
bool VoiceClient::set_voiceHost(QString voiceHost)
{
    return assignProperty(this, m_voiceHost, voiceHost, &VoiceClient::voiceHostChanged);
}

bool VoiceClient::set_voiceUsername(QString voiceUsername)
{
    return assignProperty(this, m_voiceUsername, voiceUsername, &VoiceClient::voiceUsernameChanged);
}

bool VoiceClient::set_voicePassword(QString voicePassword)
{
    return assignProperty(this, m_voicePassword, voicePassword, &VoiceClient::voicePasswordChanged);
}

bool VoiceClient::set_pushToTalkMode(bool pushToTalkMode)
{
    return assignProperty(this, m_pushToTalkMode, pushToTalkMode, &VoiceClient::pushToTalkModeChanged);
}

bool VoiceClient::set_voiceUseSSL(bool voiceUseSSL)
{
    return assignProperty(this, m_voiceUseSSL, voiceUseSSL, &VoiceClient::voiceUseSSLChanged);
}

// Stored as given; serviceUrl limits the value when it builds the query.
bool VoiceClient::set_voicePriority(int voicePriority)
{
    return assignProperty(this, m_voicePriority, voicePriority, &VoiceClient::voicePriorityChanged);
}

bool VoiceClient::setStatusMessage(const QString &statusMessage)
{
    return assignProperty(this, m_statusMessage, statusMessage, &VoiceClient::statusMessageChanged);
}

void VoiceClient::setLastError(const QString &lastError)
{
    assignProperty(this, m_lastError, lastError, &VoiceClient::lastErrorChanged);
}

// Called from onConnected and onDisconnected alone, so m_connected tells what the socket reported.
void VoiceClient::setConnected(bool connected)
{
    assignProperty(this, m_connected, connected, &VoiceClient::connectedChanged);
}

// Fed from three places: the encoder's DTX state in continuous mode, the key in push-to-talk mode,
// and false whenever capture stops.
void VoiceClient::setVoiceActivityDetected(bool detected)
{
    assignProperty(this, m_voiceActivityDetected, detected, &VoiceClient::voiceActivityDetectedChanged);
}

// Splits an optional port off the host. "voice:8443" gives host "voice" and port 8443; without a
// colon the port is 443 for wss and 80 for ws.
QUrl VoiceClient::serviceUrl() const
{
    const qsizetype colon = m_voiceHost.indexOf(u':');
    int port = m_voiceUseSSL ? 443 : 80;
    if (colon >= 0) {
        bool ok = false;
        port = m_voiceHost.mid(m_voiceHost.lastIndexOf(u':') + 1).toInt(&ok);
        // Not a decimal number, or none a port can be: 0, which no service answers on.
        if (!ok || port < 0 || port > 65535)
            port = 0;
    }
    QUrl url;
    url.setScheme(m_voiceUseSSL ? QStringLiteral("wss") : QStringLiteral("ws"));
    url.setHost(colon >= 0 ? m_voiceHost.left(colon) : m_voiceHost, QUrl::DecodedMode);
    url.setPort(port);
    url.setPath(QStringLiteral("/voice"), QUrl::DecodedMode);
    QUrlQuery query;
    // Limited to 0..10 on the way out: a stored 14 is sent as 10, a stored -3 as 0.
    query.addQueryItem(QStringLiteral("priority"), QString::number(qBound(0, m_voicePriority, 10)));
    url.setQuery(query);
    return url;
}

void VoiceClient::connectToServer()
{
    // Cleared before the checks below, so an error they emit is the one that remains.
    setLastError(QString());
    if (m_voiceHost.isEmpty() || m_voiceUsername.isEmpty() || m_voicePassword.isEmpty()) {
        emit errorOccurred(english(missingFieldsText));
        return;
    }
    // These values go into the address and the Authorization header, so they are checked before
    // any request is built.
    if (!ServiceAuth::isSafeForRequest(m_voiceHost) || !ServiceAuth::isSafeForRequest(m_voiceUsername) ||
        !ServiceAuth::isSafeForRequest(m_voicePassword)) {
        qCWarning(lcTelemetry)
            << "[VoiceClient] Connection refused: host, user name or password holds a line break or "
               "NUL character";
        emit errorOccurred(english(invalidCharactersText));
        return;
    }
    // A second open on a socket that is opening or open would abort the first.
    if (webSocket->state() != QAbstractSocket::UnconnectedState) {
        qCDebug(lcTelemetry) << "[VoiceClient] Connection already under way";
        return;
    }
    QNetworkRequest request(serviceUrl());
    request.setRawHeader("Content-Type", "application/octet-stream");
    request.setRawHeader("X-Service-Type", "voice");
    request.setRawHeader("Authorization", ServiceAuth::bearerValue(m_voiceUsername, m_voicePassword));
    ServiceAuth::warnIfUnencrypted("VoiceClient", m_voiceUseSSL, m_voiceHost, m_voiceUsername,
                                   m_voicePassword);
    // Reset before open, or errors of this attempt would be swallowed by onWebSocketError when the
    // previous one was abandoned.
    openingAbandoned = false;
    webSocket->open(request);
    // Without a limit, a service that never answers keeps the socket opening,
    // and every later Connect is ignored.
    openingTimer.start(timeLimitMs);
    // Runs after the timer has started: if open has already failed and the socket is idle again,
    // this stops the timer.
    updateConnecting();
}

// Capture stops first, so no more microphone audio is sent on a link about to close. Both device
// stops do nothing harmful when nothing runs, so this may be called in any state.
void VoiceClient::disconnectFromServer()
{
    setLastError(QString());
    stopAudioCapture();
    stopAudioPlayback();
    // An opening still under way ends here without a word; a close frame is
    // for an open link only.
    if (socketOpening())
        abandonOpening();
    else
        webSocket->close(QWebSocketProtocol::CloseCodeNormal, QString());
}

// True from open until onConnected has run. A socket that already reports itself connected still
// counts as opening until then, because m_connected is set in that slot.
bool VoiceClient::socketOpening() const
{
    return !m_connected && webSocket->state() != QAbstractSocket::UnconnectedState &&
           webSocket->state() != QAbstractSocket::ClosingState;
}

void VoiceClient::abandonOpening()
{
    openingTimer.stop();
    // Set before abort, which may report an error while it runs; onWebSocketError must already see
    // the flag. It stays set until the next connectToServer.
    openingAbandoned = true;
    webSocket->abort();
    updateConnecting();
}

// Checks the state again, so a timeout that comes after the socket has opened or closed does
// nothing.
void VoiceClient::onOpeningTimedOut()
{
    if (!socketOpening())
        return;
    qCWarning(lcTelemetry) << "[VoiceClient] Voice socket not open within" << timeLimitMs << "ms";
    // The attempt is ended before the error is emitted, so a listener that calls connectToServer
    // in response finds an idle socket and is not turned away.
    abandonOpening();
    setStatusMessage(english(connectionFailedText));
    emit errorOccurred(english(connectionFailedText));
}

// Works out connecting from the socket's state instead of having callers pass it, and stops the
// timer as soon as there is no opening left to limit.
void VoiceClient::updateConnecting()
{
    const bool connecting = socketOpening();
    if (!connecting)
        openingTimer.stop();
    assignProperty(this, m_connecting, connecting, &VoiceClient::connectingChanged);
}

// Creates the encoder, then the decoder, and does nothing if either exists. Each failure is
// reported through errorOccurred, and the pointer concerned stays null, which the users of the
// codecs test for.
void VoiceClient::setupOpus()
{
    if (opusEncoder || opusDecoder)
        return;
    int error = OPUS_OK;
    OpusEncoder *encoder = opus_encoder_create(sampleRate, 1, OPUS_APPLICATION_VOIP, &error);
    if (!encoder || error != OPUS_OK) {
        if (encoder)
            opus_encoder_destroy(encoder);
        emit errorOccurred(english(encoderFailedText).arg(opusErrorText(error)));
        return;
    }
    opus_encoder_ctl(encoder, OPUS_SET_SIGNAL(OPUS_SIGNAL_VOICE));
    opus_encoder_ctl(encoder, OPUS_SET_LSB_DEPTH(16));
    // Continuous mode needs DTX, since processCapturedAudio reads the DTX state as its sign of
    // speech. With push-to-talk the key decides, so DTX is off. The choice is made when the
    // encoder is created.
    opus_encoder_ctl(encoder, OPUS_SET_DTX(m_pushToTalkMode ? 0 : 1));
    opus_encoder_ctl(encoder, OPUS_SET_BITRATE(bitRate));
    // Stored before the decoder is tried, so a decoder failure still leaves an encoder to send
    // with.
    opusEncoder = encoder;

    OpusDecoder *decoder = opus_decoder_create(sampleRate, 1, &error);
    if (!decoder || error != OPUS_OK) {
        if (decoder)
            opus_decoder_destroy(decoder);
        emit errorOccurred(english(decoderFailedText).arg(opusErrorText(error)));
        return;
    }
    opusDecoder = decoder;
}

// Nulls each pointer after destroying it, which makes repeated calls harmless and lets setupOpus
// create the codecs again.
void VoiceClient::releaseOpus()
{
    if (opusEncoder) {
        opus_encoder_destroy(opusEncoder);
        opusEncoder = nullptr;
    }
    if (opusDecoder) {
        opus_decoder_destroy(opusDecoder);
        opusDecoder = nullptr;
    }
}

// Needs an open link, and a second call while capture runs is ignored.
void VoiceClient::startAudioCapture()
{
    if (captureDevice || !m_connected)
        return;
    // Before the device starts, so an encoder is there for the first bytes; processCapturedAudio
    // drops audio when it has none.
    setupOpus();
    captureDevice = audio->startCapture(voiceFormat());
    if (!captureDevice) {
        // The audio seam has let go of its source, so a later start tries
        // afresh; the codecs stay, so received voice is still played.
        emit errorOccurred(english(captureFailedText));
        return;
    }
    connect(captureDevice, &QIODevice::readyRead, this, &VoiceClient::onCaptureReadyRead);
    setLastError(QString());
    setStatusMessage(english(captureStartedText));
    emit connectionStatusChanged();
}

// Besides stopping the device, it empties everything a later capture could otherwise send as old
// sound: the unsent remainder, the pre-roll and its sent flag. The decoder goes together with the
// encoder, so packets received after this are ignored until capture starts again.
void VoiceClient::stopAudioCapture()
{
    if (captureDevice) {
        disconnect(captureDevice, nullptr, this, nullptr);
        // The device belongs to the audio object, so the pointer is dropped before stopCapture can
        // make it invalid. A null pointer also ends the loop in onCaptureReadyRead.
        captureDevice = nullptr;
        audio->stopCapture();
    }
    releaseOpus();
    setVoiceActivityDetected(false);
    captureBuffer.clear();
    preRoll.clear();
    preRollSent = false;
}

// Needs neither a link nor codecs, so the output can be open before any voice arrives.
void VoiceClient::startAudioPlayback()
{
    if (playbackDevice)
        return;
    playbackDevice = audio->startPlayback(voiceFormat());
    if (!playbackDevice) {
        emit errorOccurred(english(playbackFailedText));
        return;
    }
    setStatusMessage(english(playbackStartedText));
    emit connectionStatusChanged();
}

void VoiceClient::stopAudioPlayback()
{
    if (!playbackDevice)
        return;
    // Nulled first, so that onBinaryMessageReceived no longer writes to a device being stopped.
    playbackDevice = nullptr;
    audio->stopPlayback();
}

// Reads until the device is empty. captureDevice is tested on every round because a signal emitted
// during processing may lead to stopAudioCapture.
void VoiceClient::onCaptureReadyRead()
{
    while (captureDevice) {
        const QByteArray bytes = captureDevice->readAll();
        if (bytes.isEmpty())
            return;
        // Written whether or not the key is down; otherwise there would be no sound from before
        // the press to send.
        writePreRoll(bytes);
        if (!m_pushToTalkMode || pushToTalkActive)
            processCapturedAudio(bytes);
    }
}

void VoiceClient::writePreRoll(QByteArrayView bytes)
{
    preRoll.write(bytes);
}

// Gathers bytes into whole frames and sends those. A chunk of 700 bytes holds one frame of 640;
// the other 60 wait for the next chunk.
void VoiceClient::processCapturedAudio(QByteArrayView bytes)
{
    if (!opusEncoder || !m_connected)
        return;
    bool sendPreRollNow = false;
    if (m_pushToTalkMode) {
        if (pushToTalkActive) {
            // True for the first chunk after a press. preRollSent then holds the pre-roll back
            // until the key is released.
            sendPreRollNow = !preRollSent;
            preRollSent = true;
        }
    } else {
        opus_int32 inDtx = 0;
        // Asked before the new bytes are encoded, so the answer describes the frame encoded last.
        opus_encoder_ctl(opusEncoder, OPUS_GET_IN_DTX(&inDtx));
        setVoiceActivityDetected(inDtx == 0);
    }
    captureBuffer.append(bytes);
    if (sendPreRollNow)
        sendPreRoll();
    // Frames that were sent are removed and no others: if the second of three fails, encodeAndSend
    // returns 1 and two frames remain.
    const qsizetype sent = encodeAndSend(captureBuffer.frame(0), captureBuffer.frameCount());
    captureBuffer.removeFrames(sent);
    // After an encoder error the failed frame and all behind it wait here.
    captureBuffer.keepNewest();
}

void VoiceClient::sendPreRoll()
{
    // Oldest sample first; the newest 160 samples do not fill a frame and stay behind.
    preRoll.copyOldestFirst(preRollScratch);
    // 4800 bytes hold seven whole frames, 140 ms. The count returned is not used: after an encoder
    // error the rest of the pre-roll is dropped, not kept for another try.
    encodeAndSend(preRollScratch.constData(), preRollScratch.size() / VoiceCaptureBuffer::frameBytes);
}

qsizetype VoiceClient::encodeAndSend(const char *pcm, qsizetype frames)
{
    std::array<opus_int16, frameSamples> samples;
    for (qsizetype i = 0; i < frames; ++i) {
        // Copied into an array of opus_int16 because pcm is a plain byte pointer and need not be
        // aligned for 16-bit reads.
        std::memcpy(samples.data(), pcm + i * VoiceCaptureBuffer::frameBytes, sizeof samples);
        const opus_int32 length =
            opus_encode(opusEncoder, samples.data(), frameSamples, packetBuffer.data(), maxPacketBytes);
        if (length < 0) {
            qCWarning(lcTelemetry).noquote() << "Opus encode error:" << opusErrorText(length);
            return i;
        }
        // One binary message is one bare Opus packet, with no header or sequence number. The
        // QByteArray takes a copy, so packetBuffer is free for the next frame.
        webSocket->sendBinaryMessage(
            QByteArray(reinterpret_cast<const char *>(packetBuffer.data()), qsizetype(length)));
    }
    return frames;
}

// Has no effect, not even a cue, in continuous mode. A press sends nothing by itself: the pre-roll
// goes out when the next captured chunk arrives.
void VoiceClient::setPushToTalkActive(bool active)
{
    if (!m_pushToTalkMode)
        return;
    pushToTalkActive = active;
    if (active) {
        audio->playCue(VoiceAudio::Cue::Start);
    } else {
        audio->playCue(VoiceAudio::Cue::Stop);
        // Makes the next press send its own pre-roll. The encoder is reset as well, so new speech
        // is not predicted from the end of the last.
        preRollSent = false;
        if (opusEncoder)
            opus_encoder_ctl(opusEncoder, OPUS_RESET_STATE);
    }
    setVoiceActivityDetected(active);
}

void VoiceClient::onBinaryMessageReceived(QByteArray message)
{
    if (!opusDecoder || message.isEmpty())
        return;
    // maxPacketBytes serves here as the size of the decoded sound: 4000 bytes are exactly
    // maxDecodedSamples, 2000 samples of two bytes. opus_decode is told the sample count, so
    // raising that constant alone would let it write past the buffer.
    decodeBuffer.resize(maxPacketBytes);
    const int samples = opus_decode(
        opusDecoder, reinterpret_cast<const unsigned char *>(message.constData()), opus_int32(message.size()),
        reinterpret_cast<opus_int16 *>(decodeBuffer.data()), maxDecodedSamples, 0);
    if (samples < 0) {
        qCWarning(lcTelemetry).noquote() << "Opus decode error:" << opusErrorText(samples);
        return;
    }
    // Cut to what was decoded: a 20 ms packet gives 320 samples, so 640 bytes.
    decodeBuffer.resize(qsizetype(samples) * 2);
    if (playbackDevice)
        playbackDevice->write(decodeBuffer);
    emit audioFrameReceived(decodeBuffer);
}

void VoiceClient::onConnected()
{
    openingTimer.stop();
    // Before updateConnecting, because socketOpening tests m_connected; the other way round,
    // connecting would stay true on an open link.
    setConnected(true);
    updateConnecting();
    setStatusMessage(english(connectedText));
    emit connectionStatusChanged();
    audio->playCue(VoiceAudio::Cue::Connected);
}

// Ends capture but leaves playback running; disconnectFromServer is what stops both.
void VoiceClient::onDisconnected()
{
    setConnected(false);
    updateConnecting();
    setStatusMessage(english(disconnectedText));
    emit connectionStatusChanged();
    stopAudioCapture();
    audio->playCue(VoiceAudio::Cue::Stop);
}

// Silent for an abandoned attempt: a timeout has its own message, and a user who disconnects
// expects none.
void VoiceClient::onWebSocketError(QAbstractSocket::SocketError)
{
    if (openingAbandoned)
        return;
    emit errorOccurred(webSocket->errorString());
}

// The key's name as the platform writes it, for example "F5" for Qt::Key_F5.
QString VoiceClient::keyToString(int keyCode)
{
    return QKeySequence(keyCode).toString(QKeySequence::NativeText);
}
