#include "chatmessagemodel.h"
#include "chatpeer.h"
#include "fakevoiceaudio.h"
#include "inmemorycredentialstore.h"
#include "pttkeyeventfilter.h"
#include "settingspresenter.h"
#include "telemetryclient.h"
#include "testenvironment.h"
#include "textclient.h"
#include "viewwarnings.h"
#include "voiceclient.h"
#include "voicepeer.h"

#include <QGuiApplication>
#include <QQmlContext>
#include <QQmlEngine>
#include <QtQuickTest>

// Gives the views what a window has: the three clients, the settings and the
// application's push-to-talk filter; the text and voice clients talk to test
// peers on 127.0.0.1 ("setup" drives them).
class Setup : public QObject
{
    Q_OBJECT
public:
    Q_INVOKABLE void connectChat()
    {
        text->set_textHost(chat->server.hostAndPort());
        text->set_textUsername(QStringLiteral("car7"));
        text->set_textPassword(QStringLiteral("pw"));
        text->set_textDisplayName(QStringLiteral("Race Eng"));
        text->connectToServer();
    }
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
    Q_INVOKABLE void connectVoice()
    {
        voice->set_voiceHost(voicePeer->server.hostAndPort());
        voice->set_voiceUsername(QStringLiteral("car7"));
        voice->set_voicePassword(QStringLiteral("pw"));
        voice->connectToServer();
    }
    Q_INVOKABLE bool voicePlaybackRunning() const { return voice->playbackRunning(); }
    // As on a machine without a credential store.
    Q_INVOKABLE void failCredentials(bool fail) { credentials.setFailing(fail); }
    // As on a machine without a microphone.
    Q_INVOKABLE void failVoiceCapture(bool fail) { audio.failCapture = fail; }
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
        }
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
};

int main(int argc, char **argv)
{
    corvak::test::isolateEnvironment();
    QTEST_SET_MAIN_SOURCE_PATH
    Setup setup;
    return quick_test_main_with_setup(argc, argv, "tst_commsviews", QUICK_TEST_SOURCE_DIR, &setup);
}

#include "tst_commsviews.moc"
