#include "chatmessagemodel.h"
#include "chatpeer.h"
#include "fakevoiceaudio.h"
#include "inmemorycredentialstore.h"
#include "pttkeyeventfilter.h"
#include "settingspresenter.h"
#include "telemetryclient.h"
#include "testenvironment.h"
#include "testwebsocketserver.h"
#include "textclient.h"
#include "translationloader.h"
#include "viewwarnings.h"
#include "voiceclient.h"
#include "voicepeer.h"

#include <QGuiApplication>
#include <QPointer>
#include <QQmlContext>
#include <QQmlEngine>
#include <QTcpServer>
#include <QTcpSocket>
#include <QtQuickTest>

// Gives the views what a window has: the three clients, the settings and the
// application's push-to-talk filter; the text and voice clients talk to test
// peers on 127.0.0.1 ("setup" drives them).
class Setup : public QObject
{
    Q_OBJECT
public:
    // The text client set up for the chat peer, not connected.
    Q_INVOKABLE void prepareChat()
    {
        text->set_textHost(chat->server.hostAndPort());
        text->set_textUsername(QStringLiteral("car7"));
        text->set_textPassword(QStringLiteral("pw"));
        text->set_textDisplayName(QStringLiteral("Race Eng"));
    }
    Q_INVOKABLE void connectChat()
    {
        prepareChat();
        text->connectToServer();
    }
    // False: the chat peer takes logins but never answers the socket's upgrade.
    Q_INVOKABLE void answerChatUpgrades(bool answer) { chat->server.setAnswerUpgrades(answer); }
    Q_INVOKABLE void refuseChat(int status, const QString &body)
    {
        chat->refuseLogins(status, body.toUtf8());
    }
    Q_INVOKABLE void acceptChat() { chat->acceptLogins(); }
    Q_INVOKABLE int chatMessagesSent() const { return int(chat->server.textMessages().size()); }
    Q_INVOKABLE void sendChat(const QString &name, const QString &message)
    {
        chat->server.sendText(ChatPeer::chatFrame({{"name", name}, {"msg", message}}));
    }
    // A row straight into the history the client keeps, of any length.
    Q_INVOKABLE void appendChat(const QString &name, const QString &message)
    {
        text->messageHistory()->append({name, message, false});
    }
    // The voice client set up for host (the voice peer when empty), not connected.
    Q_INVOKABLE void prepareVoice(const QString &host = QString())
    {
        voice->set_voiceHost(host.isEmpty() ? voicePeer->server.hostAndPort() : host);
        voice->set_voiceUsername(QStringLiteral("car7"));
        voice->set_voicePassword(QStringLiteral("pw"));
    }
    Q_INVOKABLE void connectVoice()
    {
        prepareVoice();
        voice->connectToServer();
    }
    Q_INVOKABLE void refuseVoice(int status) { voicePeer->server.setRefuseStatus(status); }
    Q_INVOKABLE void prepareTelemetry()
    {
        telemetry->set_host(telemetryPeer->hostAndPort());
        telemetry->set_username(QStringLiteral("car7"));
    }
    // A server that takes connections and never answers.
    Q_INVOKABLE QString silentHost() const
    {
        return QStringLiteral("127.0.0.1:%1").arg(silent->serverPort());
    }
    // How long the text and voice clients give a connection attempt.
    Q_INVOKABLE void setTimeLimits(int milliseconds)
    {
        text->setTimeLimit(milliseconds);
        voice->setTimeLimit(milliseconds);
    }
    // The user interface's language, as the language menu sets it; "" for
    // the source texts.
    Q_INVOKABLE bool setLanguage(const QString &code)
    {
        translations.reset();
        bool loaded = true;
        if (!code.isEmpty()) {
            translations = std::make_unique<corvak::TranslationLoader>(QCoreApplication::instance(),
                                                                       QStringLiteral("velmoran"));
            loaded = translations->load(QLocale(code));
        }
        if (lastEngine)
            lastEngine->retranslate();
        return loaded;
    }
    Q_INVOKABLE bool voicePlaybackRunning() const { return voice->playbackRunning(); }
    // As on a machine without a credential store.
    Q_INVOKABLE void failCredentials(bool fail) { credentials.setFailing(fail); }
    // As on a machine without a microphone.
    Q_INVOKABLE void failVoiceCapture(bool fail) { audio.failCapture = fail; }
    // As on a machine without a speaker.
    Q_INVOKABLE void failVoicePlayback(bool fail) { audio.failPlayback = fail; }
    // Warnings the views raised since the last call: a QML warning is a typo
    // that would reach users, so every test case ends by asking.
    Q_INVOKABLE QString takeViewWarnings() { return ViewWarnings::take(); }
    // Where grabs go for a look, empty: none.
    Q_INVOKABLE QString grabFolder() const { return qEnvironmentVariable("CORVAK_GRAB_DIR"); }

public slots:
    // Made once the test's application exists.
    void qmlEngineAvailable(QQmlEngine *engine)
    {
        if (!settings) {
            ViewWarnings::install({QStringLiteral("qrc:/qml/views/")});
            settings = std::make_unique<corvak::SettingsPresenter>(&credentials);
            telemetry = std::make_unique<TelemetryClient>();
            text = std::make_unique<TextClient>();
            voice = std::make_unique<VoiceClient>(std::make_unique<FakeVoiceAudio>(audio));
            QObject::connect(voice.get(), &VoiceClient::connectedChanged, voice.get(), [this] {
                if (voice->connected()) {
                    voice->startAudioCapture();
                    voice->startAudioPlayback();
                }
            });
            // The passwords the views edit reach the settings, as the composition wires them.
            QObject::connect(telemetry.get(), &TelemetryClient::passwordChanged, settings.get(),
                             &corvak::SettingsPresenter::set_password);
            QObject::connect(voice.get(), &VoiceClient::voicePasswordChanged, settings.get(),
                             &corvak::SettingsPresenter::set_voicePassword);
            QObject::connect(text.get(), &TextClient::textPasswordChanged, settings.get(),
                             &corvak::SettingsPresenter::set_textPassword);
            filter = std::make_unique<PttKeyEventFilter>(voice.get(), settings.get());
            QCoreApplication::instance()->installEventFilter(filter.get());
            chat = std::make_unique<ChatPeer>();
            chat->server.listen();
            voicePeer = std::make_unique<VoicePeer>();
            voicePeer->server.listen();
            telemetryPeer = std::make_unique<TestWebSocketServer>();
            telemetryPeer->listen();
            silent = std::make_unique<QTcpServer>();
            silent->listen(QHostAddress::LocalHost, 0);
            // Taken and held open: the client's own end decides.
            QObject::connect(silent.get(), &QTcpServer::newConnection, silent.get(), [this] {
                while (QTcpSocket *socket = silent->nextPendingConnection())
                    socket->setParent(silent.get());
            });
        }
        lastEngine = engine;
        engine->addImportPath(QStringLiteral("qrc:/modules"));
        QQmlContext *context = engine->rootContext();
        context->setContextProperty(QStringLiteral("settingsPresenter"), settings.get());
        context->setContextProperty(QStringLiteral("telemetryClient"), telemetry.get());
        context->setContextProperty(QStringLiteral("textClient"), text.get());
        context->setContextProperty(QStringLiteral("voiceClient"), voice.get());
        context->setContextProperty(QStringLiteral("setup"), this);
    }

    void cleanupTestCase()
    {
        translations.reset();
        if (filter)
            QCoreApplication::instance()->removeEventFilter(filter.get());
    }

private:
    corvak::InMemoryCredentialStore credentials;
    FakeVoiceAudio::State audio;
    std::unique_ptr<corvak::SettingsPresenter> settings;
    std::unique_ptr<TelemetryClient> telemetry;
    std::unique_ptr<TextClient> text;
    std::unique_ptr<VoiceClient> voice;
    std::unique_ptr<PttKeyEventFilter> filter;
    std::unique_ptr<ChatPeer> chat;
    std::unique_ptr<VoicePeer> voicePeer;
    std::unique_ptr<TestWebSocketServer> telemetryPeer;
    std::unique_ptr<QTcpServer> silent;
    std::unique_ptr<corvak::TranslationLoader> translations;
    QPointer<QQmlEngine> lastEngine;
};

int main(int argc, char **argv)
{
    corvak::test::isolateEnvironment();
    QTEST_SET_MAIN_SOURCE_PATH
    Setup setup;
    return quick_test_main_with_setup(argc, argv, "tst_commsviews", QUICK_TEST_SOURCE_DIR, &setup);
}

#include "tst_commsviews.moc"
