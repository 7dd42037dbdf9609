/*
 * Starts a sound daemon once for the whole run, checks that the cue sounds load, then sends voice
 * through a VoiceClient to a peer and back. Startup problems do not fail the run: initTestCase
 * records a reason, and init turns it into a skip before each test. PULSE_SERVER ties daemon and
 * client together, so it has to be set before Qt opens an audio device.
 */
#include "qtvoiceaudio.h"
#include "testenvironment.h"
#include "voiceclient.h"
#include "voicepeer.h"

#include <QAudioFormat>
#include <QFileInfo>
#include <QProcess>
#include <QSignalSpy>
#include <QSoundEffect>
#include <QStandardPaths>

// The real Qt audio path against a private PulseAudio daemon with a null sink
// and a null source: the voice client captures silence, sends it, gets it back
// from the echo peer and plays it. Skipped, saying why, where no daemon starts.
class TestVoiceAudioPulse : public QObject
{
    Q_OBJECT

    QProcess daemon;
    // Empty means that the daemon is up. Every early return in initTestCase must fill it, or the
    // tests would run without a sound server.
    QString skipReason;

private slots:
    void initTestCase()
    {
        const QString binary = QStandardPaths::findExecutable(QStringLiteral("pulseaudio"));
        if (binary.isEmpty()) {
            skipReason = QStringLiteral("pulseaudio is not installed");
            return;
        }
        // The test environment gives a private runtime folder; the daemon's socket goes there.
        const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
        const QString socket = runtime + QStringLiteral("/pulse/native");
        qputenv("PULSE_SERVER", ("unix:" + socket).toLocal8Bit());
        daemon.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        // With -n only the modules named here are loaded, so the sound setup of the machine plays
        // no part. --daemonize=no keeps the daemon a direct child, so that its state can be
        // watched and it can be stopped, and the idle time of -1 keeps it from exiting between
        // tests.
        daemon.start(binary, {QStringLiteral("-n"), QStringLiteral("--daemonize=no"),
                              QStringLiteral("--exit-idle-time=-1"), QStringLiteral("--use-pid-file=false"),
                              QStringLiteral("--log-level=error"), QStringLiteral("-L"),
                              QStringLiteral("module-native-protocol-unix"), QStringLiteral("-L"),
                              QStringLiteral("module-null-sink sink_name=velmoran_out"), QStringLiteral("-L"),
                              QStringLiteral("module-null-source source_name=velmoran_in")});
        if (!daemon.waitForStarted(5000)) {
            skipReason = QStringLiteral("the PulseAudio daemon did not start: ") + daemon.errorString();
            return;
        }
        // A started process may not accept clients yet, so the wait is for its socket. It also
        // ends when the process exits, which saves the full 10 s, and the second state check tells
        // the two outcomes apart.
        if (!QTest::qWaitFor([&] { return QFileInfo::exists(socket) || daemon.state() != QProcess::Running; },
                             10000) ||
            daemon.state() != QProcess::Running) {
            skipReason =
                QStringLiteral("the PulseAudio daemon did not come up (exit code %1)").arg(daemon.exitCode());
            return;
        }
    }

    void cleanupTestCase()
    {
        // Nothing is running if no program was found or it ended early. Otherwise it gets 5 s to
        // exit by itself before it is killed.
        if (daemon.state() != QProcess::NotRunning) {
            daemon.terminate();
            if (!daemon.waitForFinished(5000))
                daemon.kill();
        }
    }

    void init()
    {
        if (!skipReason.isEmpty())
            QSKIP(qPrintable(skipReason));
    }

    void cuesLoad()
    {
        for (const char *url :
             {QtVoiceAudio::startCueUrl, QtVoiceAudio::stopCueUrl, QtVoiceAudio::connectedCueUrl}) {
            QSoundEffect effect;
            effect.setSource(QUrl(QString::fromLatin1(url)));
            // Loading is asynchronous. Waiting for the end of Loading, not for Ready, lets a
            // broken file fail at once with its actual status.
            QTRY_VERIFY_WITH_TIMEOUT(effect.status() != QSoundEffect::Loading, 5000);
            QCOMPARE(effect.status(), QSoundEffect::Ready);
            effect.play();
        }
    }

    void voiceThroughRealDevices()
    {
        VoicePeer peer;
        peer.echo = true;
        QVERIFY(peer.server.listen());
        VoiceClient client; // the Qt Multimedia devices
        QSignalSpy errors(&client, &VoiceClient::errorOccurred);
        QSignalSpy frames(&client, &VoiceClient::audioFrameReceived);
        // The test itself starts capture and playback, as soon as the connection is up. The lambda
        // runs inside the signal, so both can be checked below without waiting.
        QObject::connect(&client, &VoiceClient::connectedChanged, &client, [&] {
            if (client.connected()) {
                client.startAudioCapture();
                client.startAudioPlayback();
            }
        });
        client.set_voiceHost(peer.server.hostAndPort());
        client.set_voiceUsername(QStringLiteral("car7"));
        client.set_voicePassword(QStringLiteral("v0ice"));
        client.connectToServer();
        QTRY_VERIFY(client.connected());
        QVERIFY2(errors.isEmpty(), qPrintable(errors.value(0).value(0).toString()));
        QVERIFY(client.captureRunning());
        QVERIFY(client.playbackRunning());
        // The null source delivers silence in real time: packets every 20 ms, echoed and played.
        QTRY_VERIFY_WITH_TIMEOUT(peer.packets().size() >= 10, 5000);
        QTRY_VERIFY_WITH_TIMEOUT(frames.size() >= 10, 5000);
        // 640 bytes per 20 ms packet make 32,000 bytes a second. Ten packets are about 200 ms of
        // sound, well within the 5 s allowed.
        for (const QList<QVariant> &frame : std::as_const(frames))
            QCOMPARE(frame.at(0).toByteArray().size(), 640);
        client.disconnectFromServer();
        // Capture has to stop within the call, while the connection may take a moment to close.
        QVERIFY(!client.captureRunning());
        QTRY_VERIFY(!client.connected());
    }
};

CORVAK_TEST_MAIN(TestVoiceAudioPulse)
#include "tst_voiceaudio_pulse.moc"
