#pragma once

#include <QAbstractSocket>
#include <QObject>
#include <QPointer>
#include <QString>

#include <memory>

class ChatMessageModel;
class QNetworkAccessManager;
class QNetworkReply;
class QWebSocket;

// The team's text chat: proves the credentials with one GET of "/validate",
// and only after a 200 opens the "/text" WebSocket, over which every chat
// message is one JSON text frame. Received messages become rows of
// messageHistory; the client's own messages enter it when the service relays
// them back. Never reconnects by itself.
class TextClient : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString textHost READ textHost WRITE set_textHost NOTIFY textHostChanged)
    Q_PROPERTY(
        QString textDisplayName READ textDisplayName WRITE set_textDisplayName NOTIFY textDisplayNameChanged)
    Q_PROPERTY(QString textUsername READ textUsername WRITE set_textUsername NOTIFY textUsernameChanged)
    Q_PROPERTY(QString textPassword READ textPassword WRITE set_textPassword NOTIFY textPasswordChanged)
    Q_PROPERTY(bool textUseSSL READ textUseSSL WRITE set_textUseSSL NOTIFY textUseSSLChanged)
    Q_PROPERTY(bool connected READ connected NOTIFY connectedChanged)
    Q_PROPERTY(ChatMessageModel *messageHistory READ messageHistory NOTIFY messageHistoryChanged)

public:
    // A chat message is a few hundred bytes; anything near this is not one,
    // and a longer text would block the GUI thread while the views lay it out.
    static constexpr qint64 maxIncomingMessageSize = 64 * 1024;
    // A login server that takes longer than this to answer is taken as gone.
    static constexpr int validationTimeoutMs = 10000;

    explicit TextClient(QObject *parent = nullptr);
    ~TextClient() override;

    QString textHost() const { return m_textHost; }
    QString textDisplayName() const { return m_textDisplayName; }
    QString textUsername() const { return m_textUsername; }
    QString textPassword() const { return m_textPassword; }
    bool textUseSSL() const { return m_textUseSSL; }
    bool connected() const { return m_connected; }
    ChatMessageModel *messageHistory() const { return m_messageHistory; }

    Q_INVOKABLE void connectToServer();
    Q_INVOKABLE void disconnectFromServer();
    Q_INVOKABLE void sendMessage(QString message);

public slots:
    bool set_textHost(QString textHost);
    bool set_textDisplayName(QString textDisplayName);
    bool set_textUsername(QString textUsername);
    bool set_textPassword(QString textPassword);
    bool set_textUseSSL(bool textUseSSL);

    void onConnected();
    void onDisconnected();
    void onTextMessageReceived(QString message);
    void onValidateFinished(QNetworkReply *reply);
    void onError(QString errorString);

signals:
    void textHostChanged(QString textHost);
    void textDisplayNameChanged(QString textDisplayName);
    void textUsernameChanged(QString textUsername);
    void textPasswordChanged(QString textPassword);
    void textUseSSLChanged(bool textUseSSL);
    void connectedChanged(bool connected);
    void messageHistoryChanged(ChatMessageModel *messageHistory);
    void messageReceived(QString message);
    void loginError(QString errorMessage);

private:
    // Refuses (with loginError) texts that would break out of the request.
    bool checkRequestTexts();
    void openChatSocket();
    void onSocketError(QAbstractSocket::SocketError error);
    void setConnected(bool connected);

    QString m_textHost;
    QString m_textDisplayName;
    QString m_textUsername;
    QString m_textPassword;
    bool m_textUseSSL = false;
    bool m_connected = false;
    ChatMessageModel *m_messageHistory = nullptr;
    std::unique_ptr<QWebSocket> m_webSocket;
    std::unique_ptr<QNetworkAccessManager> networkAccess; // destroyed before the socket
    QString connectedDisplayName;
    QPointer<QNetworkReply> pendingValidation; // a validate request under way
    bool handshakeErrorReported = false;
};
