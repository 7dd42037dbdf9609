/*
 * Checks how PttKeyEventFilter turns key events into talking on a VoiceClient, and which keys
 * still reach the focused item. Each test builds a Setup, which installs the filter on the
 * application and shows a window with a focused KeyTarget. Keys sent to that window pass the
 * filter first; the tests then read the client's voice activity, the cues recorded by the fake
 * audio and the target's press count. One test also connects to a local VoicePeer to see whether
 * captured sound is really sent.
 */
#include "fakevoiceaudio.h"
#include "inmemorycredentialstore.h"
#include "pttkeyeventfilter.h"
#include "settingspresenter.h"
#include "testenvironment.h"
#include "voiceclient.h"
#include "voicepeer.h"

#include <QKeyEvent>
#include <QQuickItem>
#include <QQuickWindow>

// An object that counts the key events it receives.
class KeyTarget : public QQuickItem
{
public:
    // Only presses add to this; releases are accepted uncounted, so a full keystroke that reaches
    // the item gives 1.
    int keys = 0;

protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        ++keys;
        event->accept();
    }
    void keyReleaseEvent(QKeyEvent *event) override { event->accept(); }
};

class TestPttKeyEventFilter : public QObject
{
    Q_OBJECT

    struct Setup
    {
        // Declaration order matters: the settings point to the credentials, the fake audio inside
        // the client refers to the audio state, and the filter points to client and settings.
        // Destruction runs in reverse, so each user goes before what it uses.
        corvak::InMemoryCredentialStore credentials;
        corvak::SettingsPresenter settings{&credentials};
        FakeVoiceAudio::State audio;
        VoiceClient client{std::make_unique<FakeVoiceAudio>(audio)};
        PttKeyEventFilter filter{&client, &settings};
        QQuickWindow window;
        KeyTarget target;

        Setup()
        {
            // An application-wide filter sees events before the window does, which lets it
            // withhold a key from the focused item.
            qApp->installEventFilter(&filter);
            // Sets only the visual parent; the item stays a member of Setup and is not deleted by
            // the window.
            target.setParentItem(window.contentItem());
            target.setFocus(true);
            window.show();
            window.requestActivate();
            if (!QTest::qWaitForWindowActive(&window))
                qWarning("The test window did not become active");
        }
        // Runs before the members are destroyed, so the application never holds a filter that is
        // already gone.
        ~Setup() { qApp->removeEventFilter(&filter); }
        // Sends a key through the application, as the platform does.
        void key(QEvent::Type type, int key, bool autoRepeat = false, Qt::KeyboardModifiers mods = {})
        {
            QKeyEvent event(type, key, mods, QString(), autoRepeat);
            QCoreApplication::sendEvent(&window, &event);
        }
    };

private slots:
    void reactsToTheKeyOnly_data()
    {
        QTest::addColumn<bool>("pushToTalk");
        QTest::addColumn<int>("storedKey");
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("autoRepeat");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<bool>("acts");
        QTest::newRow("default F1") << true << int(Qt::Key_F1) << int(Qt::Key_F1) << false << 0 << true;
        // A stored code of 0 must act as F1, so an F1 press talks with no key chosen.
        QTest::newRow("0 means F1") << true << 0 << int(Qt::Key_F1) << false << 0 << true;
        QTest::newRow("rebound F5") << true << int(Qt::Key_F5) << int(Qt::Key_F5) << false << 0 << true;
        QTest::newRow("old key after rebind")
            << true << int(Qt::Key_F5) << int(Qt::Key_F1) << false << 0 << false;
        QTest::newRow("modifiers ignored")
            << true << int(Qt::Key_F1) << int(Qt::Key_F1) << false << int(Qt::ShiftModifier) << true;
        // A repeated press must not start talking and goes to the focused item like an ordinary
        // key.
        QTest::newRow("auto-repeat") << true << int(Qt::Key_F1) << int(Qt::Key_F1) << true << 0 << false;
        QTest::newRow("mode off") << false << int(Qt::Key_F1) << int(Qt::Key_F1) << false << 0 << false;
        QTest::newRow("other key") << true << int(Qt::Key_F1) << int(Qt::Key_A) << false << 0 << false;
    }

    void reactsToTheKeyOnly()
    {
        QFETCH(bool, pushToTalk);
        QFETCH(int, storedKey);
        QFETCH(int, key);
        QFETCH(bool, autoRepeat);
        QFETCH(int, modifiers);
        QFETCH(bool, acts);
        Setup s;
        s.client.set_pushToTalkMode(pushToTalk);
        s.settings.set_voicePttKeyCode(storedKey);
        s.key(QEvent::KeyPress, key, autoRepeat, Qt::KeyboardModifiers(modifiers));
        // No server is connected and no capture started: voice activity follows the key alone.
        QCOMPARE(s.client.voiceActivityDetected(), acts);
        // A key the filter takes reaches nobody else; every other key reaches the focus.
        QCOMPARE(s.target.keys, acts ? 0 : 1);
        s.key(QEvent::KeyRelease, key, autoRepeat, Qt::KeyboardModifiers(modifiers));
        // Holds for every row, whether the press started talking or not.
        QVERIFY(!s.client.voiceActivityDetected());
        // A key that acts gives one cue on press and one on release; a key that does not act gives
        // none.
        QCOMPARE(s.audio.cues.size(), acts ? 2 : 0);
    }

    // The key goes down, then the release goes elsewhere: the application
    // turns inactive, or another window takes the focus. Talking ends there,
    // and the microphone sends nothing more.
    void talkingEndsWhenTheFocusLeaves_data()
    {
        QTest::addColumn<bool>("otherWindow");
        QTest::newRow("application inactive") << false;
        QTest::newRow("another window focused") << true;
    }
    void talkingEndsWhenTheFocusLeaves()
    {
        QFETCH(bool, otherWindow);
        Setup s;
        VoicePeer peer;
        QVERIFY(peer.server.listen());
        s.client.set_voiceHost(peer.server.hostAndPort());
        s.client.set_voiceUsername(QStringLiteral("car7"));
        s.client.set_voicePassword(QStringLiteral("pw"));
        s.client.set_pushToTalkMode(true);
        s.client.connectToServer();
        QTRY_VERIFY(s.client.connected());
        s.client.startAudioCapture();
        // Also guards the pushes below, because the fake's input stays null until capture has
        // started.
        QVERIFY(s.client.captureRunning());

        s.key(QEvent::KeyPress, Qt::Key_F1);
        QVERIFY(s.client.voiceActivityDetected());
        s.audio.input->push(VoiceAudioData::tone(640));
        // Proves that sound gets through while the key is held; without this, the silence checked
        // later would show nothing.
        QTRY_VERIFY(!peer.packets().isEmpty());

        // Declared outside the branch so that the second window stays open, and keeps the focus,
        // until the test ends.
        QQuickWindow other;
        if (otherWindow) {
            other.show();
            other.requestActivate();
            QVERIFY(QTest::qWaitForWindowActive(&other));
        } else {
            // Sent by hand, so the window keeps its focus and only the reaction to the application
            // state is tested.
            QApplicationStateChangeEvent inactive(Qt::ApplicationInactive);
            QCoreApplication::sendEvent(qApp, &inactive);
        }
        QVERIFY(!s.client.voiceActivityDetected());
        QCOMPARE(s.audio.cues.last(), VoiceAudio::Cue::Stop);
        // Lets packets already on their way arrive before the count is taken; a late one would
        // otherwise look like sound sent after talking ended.
        QTest::qWait(50);
        const qsizetype sent = peer.packets().size();
        s.audio.input->push(VoiceAudioData::tone(640));
        // Gives a wrongly sent packet time to reach the peer before the counts are compared.
        QTest::qWait(100);
        QCOMPARE(peer.packets().size(), sent);

        // The release that follows, wherever it lands, ends nothing twice.
        const qsizetype cues = s.audio.cues.size();
        s.key(QEvent::KeyRelease, Qt::Key_F1);
        QCOMPARE(s.audio.cues.size(), cues);
        // Ends the session while the peer still exists; declared after the setup, it is destroyed
        // before the client.
        s.client.disconnectFromServer();
    }

    // An item waiting for the next key gets the push-to-talk key too, and
    // neither its press nor its release talks.
    void listenerGetsTheKey()
    {
        Setup s;
        s.client.set_pushToTalkMode(true);
        // Set on the item that has the focus, where the key would be delivered.
        s.target.setProperty(PttKeyEventFilter::listenerProperty, true);
        s.key(QEvent::KeyPress, Qt::Key_F1);
        QCOMPARE(s.target.keys, 1);
        // Cleared between press and release, so the filter meets the release of a press it let
        // through; the empty cue list shows that neither one talked.
        s.target.setProperty(PttKeyEventFilter::listenerProperty, false);
        s.key(QEvent::KeyRelease, Qt::Key_F1);
        QVERIFY(s.audio.cues.isEmpty());
        s.key(QEvent::KeyPress, Qt::Key_F1);
        // Still 1: with the property cleared, the filter takes the second press and the item never
        // sees it.
        QCOMPARE(s.target.keys, 1);
        QVERIFY(s.client.voiceActivityDetected());
    }
};

CORVAK_TEST_MAIN(TestPttKeyEventFilter)
#include "tst_pttkeyeventfilter.moc"
