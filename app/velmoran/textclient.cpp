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

namespace {

const QString connectionFailedText = QStringLiteral("Connection failed");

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
    connect(networkAccess.get(), &QNetworkAccessManager::finished, this, &TextClient::onValidateFinished);
}

TextClient::~TextClient()
{
    // A socket destroyed while open still reports its disconnection; by then
    // this client is half gone, so it hears nothing more from either.
    m_webSocket->disconnect(this);
    networkAccess->disconnect(this);
    networkAccess.reset();
    m_webSocket.reset();
}

bool TextClient::set_textHost(QString textHost)
{
    return assignProperty(this, m_textHost, textHost, &TextClient::textHostChanged);
}

bool TextClient::set_textDisplayName(QString textDisplayName)
{
    return assignProperty(this, m_textDisplayName, textDisplayName, &TextClient::textDisplayNameChanged);
}

bool TextClient::set_textUsername(QString textUsername)
{
    return assignProperty(this, m_textUsername, textUsername, &TextClient::textUsernameChanged);
}

bool TextClient::set_textPassword(QString textPassword)
{
    return assignProperty(this, m_textPassword, textPassword, &TextClient::textPasswordChanged);
}

bool TextClient::set_textUseSSL(bool textUseSSL)
{
    return assignProperty(this, m_textUseSSL, textUseSSL, &TextClient::textUseSSLChanged);
}

bool TextClient::checkRequestTexts()
{
    for (const QString *text : {&m_textHost, &m_textUsername, &m_textPassword, &m_textDisplayName}) {
        if (!ServiceAuth::isSafeForRequest(*text)) {
            qCWarning(lcTelemetry)
                << "[TextClient] Connection refused: host, user name, password or display name holds "
                   "a line break or NUL character";
            emit loginError(
                QStringLiteral("Invalid characters in host, user name, password or display name"));
            return false;
        }
    }
    return true;
}

void TextClient::connectToServer()
{
    qCDebug(lcTelemetry) << "[TextClient] connectToServer called with host:" << m_textHost
                         << "username:" << m_textUsername << "displayName:" << m_textDisplayName;
    if (m_textHost.isEmpty() || m_textUsername.isEmpty() || m_textPassword.isEmpty() ||
        m_textDisplayName.isEmpty()) {
        qCWarning(lcTelemetry) << "[TextClient] Missing connection parameters";
        emit loginError(QStringLiteral("Missing connection parameters"));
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
    // Without a limit, a server that never answers keeps the login pending,
    // and every later Connect is ignored.
    request.setTransferTimeout(validationTimeoutMs);
    ServiceAuth::warnIfUnencrypted("TextClient", m_textUseSSL, m_textHost, m_textUsername, m_textPassword);
    qCDebug(lcTelemetry) << "[TextClient] Validating credentials at:" << url.toString(QUrl::RemoveUserInfo);
    pendingValidation = networkAccess->get(request);
}

void TextClient::onValidateFinished(QNetworkReply *reply)
{
    reply->deleteLater();
    // A login that Disconnect aborted ends without a word.
    if (reply != pendingValidation)
        return;
    pendingValidation.clear();
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    qCDebug(lcTelemetry) << "[TextClient] Validate response status:" << status;
    if (status == 200) {
        openChatSocket();
        return;
    }
    QString errorText = connectionFailedText;
    const QJsonDocument body = QJsonDocument::fromJson(reply->readAll());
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
}

void TextClient::disconnectFromServer()
{
    // A login still waiting for its answer ends here, so the next Connect
    // starts at once.
    if (QNetworkReply *reply = pendingValidation.data()) {
        pendingValidation.clear();
        reply->abort();
    }
    m_webSocket->close(QWebSocketProtocol::CloseCodeNormal, QString());
}

void TextClient::onConnected()
{
    qCDebug(lcTelemetry) << "Text client connected";
    connectedDisplayName = m_textDisplayName;
    setConnected(true);
}

void TextClient::onDisconnected()
{
    qCDebug(lcTelemetry) << "Text client disconnected";
    if (m_webSocket->closeCode() == QWebSocketProtocol::CloseCodeTooMuchData)
        qCWarning(lcTelemetry).noquote() << "[TextClient] Connection closed:" << m_webSocket->closeReason();
    connectedDisplayName.clear();
    setConnected(false);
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
