#pragma once

#include <QAbstractSocket>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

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
    // From Connect until connected or back to idle: the login and the socket's opening.
    Q_PROPERTY(bool connecting READ connecting NOTIFY connectingChanged)
    Q_PROPERTY(ChatMessageModel *messageHistory READ messageHistory NOTIFY messageHistoryChanged)
    // The text of the last loginError, for the settings to show until the
    // user's next Connect or Disconnect or a change of a connection setting.
    Q_PROPERTY(QString lastError READ lastError NOTIFY lastErrorChanged)

public:
    // A chat message is a few hundred bytes; anything near this is not one,
    // and a longer text would block the GUI thread while the views lay it out.
    static constexpr qint64 maxIncomingMessageSize = 64 * 1024;
    // A login server that takes longer than this to answer is taken as gone.
    static constexpr int validationTimeoutMs = 10000;
    // The same for the chat socket's opening: TCP connect, TLS and the upgrade.
    static constexpr int openingTimeoutMs = 10000;
    // A login answer is a short JSON object; a longer body is not read on.
    static constexpr qint64 maxValidationBodySize = 64 * 1024;

    explicit TextClient(QObject *parent = nullptr);
    ~TextClient() override;

    QString textHost() const { return m_textHost; }
    QString textDisplayName() const { return m_textDisplayName; }
    QString textUsername() const { return m_textUsername; }
    QString textPassword() const { return m_textPassword; }
    bool textUseSSL() const { return m_textUseSSL; }
    bool connected() const { return m_connected; }
    bool connecting() const { return m_connecting; }
    ChatMessageModel *messageHistory() const { return m_messageHistory; }
    QString lastError() const { return m_lastError; }

    // How long the login request and the socket's opening may each take
    // (10 s unless set).
    void setTimeLimit(int milliseconds) { timeLimitMs = milliseconds; }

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
    void connectingChanged(bool connecting);
    void messageHistoryChanged(ChatMessageModel *messageHistory);
    void messageReceived(QString message);
    void loginError(QString errorMessage);
    void lastErrorChanged(QString lastError);

private:
    // Refuses (with loginError) texts that would break out of the request.
    bool checkRequestTexts();
    void openChatSocket();
    void readValidationBody(QNetworkReply *reply);
    // Ends the login under way without a further word from its reply.
    void dropValidation();
    // Ends a socket still opening, its own errors unheard.
    void abandonOpening();
    bool socketOpening() const;
    void onAttemptTimedOut();
    void onSocketError(QAbstractSocket::SocketError error);
    void setConnected(bool connected);
    void updateConnecting();
    void setLastError(const QString &lastError);
    void clearLastError() { setLastError(QString()); }
    template <typename T> bool assignSetting(T &member, const T &value, void (TextClient::*changed)(T));

    QString m_textHost;
    QString m_textDisplayName;
    QString m_textUsername;
    QString m_textPassword;
    bool m_textUseSSL = false;
    bool m_connected = false;
    bool m_connecting = false;
    ChatMessageModel *m_messageHistory = nullptr;
    QString m_lastError;
    std::unique_ptr<QWebSocket> m_webSocket;
    std::unique_ptr<QNetworkAccessManager> networkAccess; // destroyed before the socket
    QString connectedDisplayName;
    QPointer<QNetworkReply> pendingValidation; // a validate request under way
    QByteArray validationBody;                 // of the pending validation, as far as it came
    QTimer attemptTimer;                       // the time left to the login or the opening
    int timeLimitMs = validationTimeoutMs;
    bool handshakeErrorReported = false;
};
