#include "textclient.h"
#include "logcategories.h"

#include "chatmessagemodel.h"
#include "propertyassign.h"
#include "serviceauth.h"
#include "websocketerror.h"

#include <QDebug>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSslError>
#include <QUrl>
#include <QWebSocket>

#include <utility>

namespace {

// The texts of loginError stay English (the log and the tests read them);
// the settings show them through the catalogues under this class's name.
const char *const connectionFailedText = QT_TRANSLATE_NOOP("TextClient", "Connection failed");
const char *const missingParametersText = QT_TRANSLATE_NOOP("TextClient", "Missing connection parameters");
const char *const invalidCharactersText =
    QT_TRANSLATE_NOOP("TextClient", "Invalid characters in host, user name, password or display name");

QString scheme(bool secure, const char *plain, const char *tls)
{
    return QString::fromLatin1(secure ? tls : plain);
}

} // namespace

TextClient::TextClient(QObject *parent)
    : QObject(parent), m_messageHistory(new ChatMessageModel(this)),
      m_webSocket(std::make_unique<QWebSocket>(QString(), QWebSocketProtocol::Version13)),
      networkAccess(std::make_unique<QNetworkAccessManager>())
{
    // Frames come from other people; a frame far beyond any chat message
    // closes the link instead of filling memory.
    m_webSocket->setMaxAllowedIncomingMessageSize(maxIncomingMessageSize);
    m_webSocket->setMaxAllowedIncomingFrameSize(maxIncomingMessageSize);

    connect(m_webSocket.get(), &QWebSocket::connected, this, &TextClient::onConnected);
    connect(m_webSocket.get(), &QWebSocket::disconnected, this, &TextClient::onDisconnected);
    connect(m_webSocket.get(), &QWebSocket::textMessageReceived, this, &TextClient::onTextMessageReceived);
    connectWebSocketError(m_webSocket.get(), this, &TextClient::onSocketError);
    // Certificate checks stay on: errors are only logged, never ignored.
    connect(m_webSocket.get(), &QWebSocket::sslErrors, this, [](const QList<QSslError> &errors) {
        for (const QSslError &e : errors)
            qCInfo(lcTelemetry).noquote() << "[TextClient] TLS error:" << e.errorString();
    });
    connect(m_webSocket.get(), &QWebSocket::stateChanged, this, &TextClient::updateConnecting);
    connect(networkAccess.get(), &QNetworkAccessManager::finished, this, &TextClient::onValidateFinished);
    connect(this, &TextClient::loginError, this, &TextClient::setLastError);
    // Qt 6.4's socket has no limit of its own on the opening handshake.
    attemptTimer.setSingleShot(true);
    connect(&attemptTimer, &QTimer::timeout, this, &TextClient::onAttemptTimedOut);
}

TextClient::~TextClient()
{
    // A socket destroyed while open still reports its disconnection; by then
    // this client is half gone, so it hears nothing more from either.
    m_webSocket->disconnect(this);
    networkAccess->disconnect(this);
    attemptTimer.stop();
    networkAccess.reset();
    m_webSocket.reset();
}

template <typename T>
bool TextClient::assignSetting(T &member, const T &value, void (TextClient::*changed)(T))
{
    if (!assignProperty(this, member, value, changed))
        return false;
    // A failure is about the settings it was met with.
    clearLastError();
    return true;
}

bool TextClient::set_textHost(QString textHost)
{
    return assignSetting(m_textHost, textHost, &TextClient::textHostChanged);
}

bool TextClient::set_textDisplayName(QString textDisplayName)
{
    return assignSetting(m_textDisplayName, textDisplayName, &TextClient::textDisplayNameChanged);
}

bool TextClient::set_textUsername(QString textUsername)
{
    return assignSetting(m_textUsername, textUsername, &TextClient::textUsernameChanged);
}

bool TextClient::set_textPassword(QString textPassword)
{
    return assignSetting(m_textPassword, textPassword, &TextClient::textPasswordChanged);
}

bool TextClient::set_textUseSSL(bool textUseSSL)
{
    return assignSetting(m_textUseSSL, textUseSSL, &TextClient::textUseSSLChanged);
}

bool TextClient::checkRequestTexts()
{
    for (const QString *text : {&m_textHost, &m_textUsername, &m_textPassword, &m_textDisplayName}) {
        if (!ServiceAuth::isSafeForRequest(*text)) {
            qCWarning(lcTelemetry)
                << "[TextClient] Connection refused: host, user name, password or display name holds "
                   "a line break or NUL character";
            emit loginError(QString::fromLatin1(invalidCharactersText));
            return false;
        }
    }
    return true;
}

void TextClient::connectToServer()
{
    clearLastError();
    qCDebug(lcTelemetry) << "[TextClient] connectToServer called with host:" << m_textHost
                         << "username:" << m_textUsername << "displayName:" << m_textDisplayName;
    if (m_textHost.isEmpty() || m_textUsername.isEmpty() || m_textPassword.isEmpty() ||
        m_textDisplayName.isEmpty()) {
        qCWarning(lcTelemetry) << "[TextClient] Missing connection parameters";
        emit loginError(QString::fromLatin1(missingParametersText));
        return;
    }
    // A second call while validating, opening or connected would start a
    // second login and a second socket request on the same socket.
    if (pendingValidation || m_webSocket->state() != QAbstractSocket::UnconnectedState) {
        qCDebug(lcTelemetry) << "[TextClient] Connection already under way";
        return;
    }
    if (!checkRequestTexts())
        return;

    const QUrl url(scheme(m_textUseSSL, "http", "https") + QStringLiteral("://") + m_textHost +
                       QStringLiteral("/validate"),
                   QUrl::TolerantMode);
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    request.setRawHeader("Authorization", ServiceAuth::bearerValue(m_textUsername, m_textPassword));
    // The request carries the credentials: they go to the host the user named
    // and nowhere a redirect points.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    ServiceAuth::warnIfUnencrypted("TextClient", m_textUseSSL, m_textHost, m_textUsername, m_textPassword);
    qCDebug(lcTelemetry) << "[TextClient] Validating credentials at:" << url.toString(QUrl::RemoveUserInfo);
    validationBody.clear();
    QNetworkReply *reply = networkAccess->get(request);
    pendingValidation = reply;
    // The answer is read as it arrives, so that a long one is cut off early;
    // Qt holds no more of it than that meanwhile.
    reply->setReadBufferSize(maxValidationBodySize + 1);
    connect(reply, &QNetworkReply::readyRead, this, [this, reply] { readValidationBody(reply); });
    // Without a limit on the whole request, a server that never answers, or
    // answers a byte at a time, keeps the login pending, and every later
    // Connect is ignored.
    attemptTimer.start(timeLimitMs);
    updateConnecting();
}

void TextClient::readValidationBody(QNetworkReply *reply)
{
    if (reply != pendingValidation)
        return;
    validationBody += reply->readAll();
    if (validationBody.size() <= maxValidationBodySize)
        return;
    qCWarning(lcTelemetry).noquote() << "[TextClient] Validation failed: the answer passes"
                                     << maxValidationBodySize << "bytes";
    dropValidation();
    emit loginError(QString::fromLatin1(connectionFailedText));
}

void TextClient::dropValidation()
{
    attemptTimer.stop();
    if (QNetworkReply *reply = pendingValidation.data()) {
        pendingValidation.clear();
        reply->abort();
    }
    validationBody.clear();
    updateConnecting();
}

bool TextClient::socketOpening() const
{
    return !m_connected && m_webSocket->state() != QAbstractSocket::UnconnectedState &&
           m_webSocket->state() != QAbstractSocket::ClosingState;
}

void TextClient::abandonOpening()
{
    attemptTimer.stop();
    handshakeErrorReported = true;
    m_webSocket->abort();
    updateConnecting();
}

void TextClient::onAttemptTimedOut()
{
    if (pendingValidation) {
        qCWarning(lcTelemetry) << "[TextClient] Validation failed: no answer within" << timeLimitMs << "ms";
        dropValidation();
    } else if (socketOpening()) {
        qCWarning(lcTelemetry) << "[TextClient] Chat socket not open within" << timeLimitMs << "ms";
        abandonOpening();
    } else {
        return;
    }
    emit loginError(QString::fromLatin1(connectionFailedText));
}

void TextClient::onValidateFinished(QNetworkReply *reply)
{
    reply->deleteLater();
    // A login that Disconnect aborted ends without a word.
    if (reply != pendingValidation)
        return;
    readValidationBody(reply);
    if (reply != pendingValidation)
        return; // cut off: too long
    pendingValidation.clear();
    attemptTimer.stop();
    const QByteArray bodyBytes = std::exchange(validationBody, QByteArray());
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    qCDebug(lcTelemetry) << "[TextClient] Validate response status:" << status;
    if (status == 200) {
        openChatSocket();
        updateConnecting();
        return;
    }
    updateConnecting();
    QString errorText = QString::fromLatin1(connectionFailedText);
    const QJsonDocument body = QJsonDocument::fromJson(bodyBytes);
    if (body.isObject()) {
        const QString serviceText = body.object().value(QStringLiteral("error")).toString();
        if (!serviceText.isEmpty())
            errorText = serviceText;
    }
    qCWarning(lcTelemetry).noquote() << "[TextClient] Validation failed:" << errorText;
    emit loginError(errorText);
}

void TextClient::openChatSocket()
{
    // The request is built from the values current now, which may have
    // changed while the validation was under way.
    if (!checkRequestTexts())
        return;
    QUrl url(scheme(m_textUseSSL, "ws", "wss") + QStringLiteral("://") + m_textHost + QStringLiteral("/text"),
             QUrl::TolerantMode);
    // Every reserved character of the name is percent-encoded, "+" included,
    // which form decoding would otherwise read as a space.
    url.setQuery(QStringLiteral("display_name=") +
                     QString::fromLatin1(QUrl::toPercentEncoding(m_textDisplayName)),
                 QUrl::StrictMode);
    qCDebug(lcTelemetry).noquote() << "[TextClient] WebSocket URL:" << url.toString(QUrl::RemoveUserInfo);
    qCDebug(lcTelemetry).noquote() << "[TextClient] Encoded URL:"
                                   << QString::fromLatin1(
                                          url.toEncoded(QUrl::RemoveUserInfo | QUrl::FullyEncoded));

    QNetworkRequest request(url);
    request.setRawHeader("Authorization", ServiceAuth::bearerValue(m_textUsername, m_textPassword));
    handshakeErrorReported = false;
    m_webSocket->open(request);
    attemptTimer.start(timeLimitMs);
}

void TextClient::disconnectFromServer()
{
    clearLastError();
    // A login or an opening still under way ends here without a word, so the
    // next Connect starts at once; a close frame is for an open link only.
    if (pendingValidation)
        dropValidation();
    else if (socketOpening())
        abandonOpening();
    else
        m_webSocket->close(QWebSocketProtocol::CloseCodeNormal, QString());
}

void TextClient::onConnected()
{
    qCDebug(lcTelemetry) << "Text client connected";
    attemptTimer.stop();
    connectedDisplayName = m_textDisplayName;
    setConnected(true);
    updateConnecting();
}

void TextClient::onDisconnected()
{
    qCDebug(lcTelemetry) << "Text client disconnected";
    if (m_webSocket->closeCode() == QWebSocketProtocol::CloseCodeTooMuchData)
        qCWarning(lcTelemetry).noquote() << "[TextClient] Connection closed:" << m_webSocket->closeReason();
    connectedDisplayName.clear();
    setConnected(false);
    updateConnecting();
}

void TextClient::onSocketError(QAbstractSocket::SocketError)
{
    const QString text = m_webSocket->errorString();
    qCWarning(lcTelemetry).noquote() << "Text client error:" << text;
    // A failed handshake can raise more than one error; the pop-up hears one.
    if (!m_connected && !handshakeErrorReported) {
        handshakeErrorReported = true;
        emit loginError(text);
    }
}

void TextClient::onError(QString errorString)
{
    qCWarning(lcTelemetry).noquote() << "Text client error:" << errorString;
}

void TextClient::setConnected(bool connected)
{
    assignProperty(this, m_connected, connected, &TextClient::connectedChanged);
}

void TextClient::updateConnecting()
{
    const bool connecting = pendingValidation || socketOpening();
    if (!connecting)
        attemptTimer.stop();
    assignProperty(this, m_connecting, connecting, &TextClient::connectingChanged);
}

void TextClient::setLastError(const QString &lastError)
{
    assignProperty(this, m_lastError, lastError, &TextClient::lastErrorChanged);
}

void TextClient::onTextMessageReceived(QString message)
{
    const QJsonDocument document = QJsonDocument::fromJson(message.toUtf8());
    if (document.isObject()) {
        const QJsonObject object = document.object();
        const QJsonValue name = object.value(QStringLiteral("name"));
        ChatMessage row;
        row.senderName = name.isString() ? name.toString() : QStringLiteral("Unknown");
        row.messageText = object.value(QStringLiteral("msg")).toString();
        row.isOwn = row.senderName == connectedDisplayName;
        m_messageHistory->append(row);
    } else {
        qCWarning(lcTelemetry).noquote() << "TextClient failed to parse JSON:" << message;
    }
    emit messageReceived(message);
}

void TextClient::sendMessage(QString message)
{
    qCDebug(lcTelemetry).noquote() << "[TextClient] sendMessage called with:" << message;
    qCDebug(lcTelemetry) << "[TextClient] connected=" << m_connected << "m_webSocket=" << bool(m_webSocket);
    if (!m_connected) {
        qCWarning(lcTelemetry) << "[TextClient] Not connected!";
        return;
    }
    QJsonObject object;
    object.insert(QStringLiteral("msg"), message);
    object.insert(QStringLiteral("name"), m_textDisplayName);
    const QByteArray json = QJsonDocument(object).toJson(QJsonDocument::Compact);
    qCDebug(lcTelemetry).noquote() << "[TextClient] Sending JSON:" << QString::fromUtf8(json);
    m_webSocket->sendTextMessage(QString::fromUtf8(json));
}
