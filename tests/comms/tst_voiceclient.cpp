#include "fakevoiceaudio.h"
#include "logcapture.h"
#include "selfsignedtls.h"
#include "testenvironment.h"
#include "voiceclient.h"
#include "voicepeer.h"

#include <QFile>
#include <QSignalSpy>
#include <QSslSocket>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrl>
#include <QWebSocketServer>

using namespace VoiceAudioData;
using Cue = VoiceAudio::Cue;

namespace {

// Every packet a 20 ms Opus frame at 16 kHz.
bool allTwentyMs(const QList<QByteArray> &packets)
{
    for (const QByteArray &p : packets) {
        // 20 ms at 16000 samples a second is 320 samples. A malformed packet gives a negative
        // error code and so fails too. An empty list passes, which is why the tests settle the
        // packet count before they ask.
        if (opus_packet_get_nb_samples(reinterpret_cast<const unsigned char *>(p.constData()),
                                       opus_int32(p.size()), 16000) != 320)
            return false;
    }
    return true;
}

// Accepts connections and never says a word: no TLS, no upgrade.
struct SilentServer
{
    QTcpServer server;
    // The sockets stay children of the server, which deletes them; the list only counts attempts
    // and gives access to them.
    QList<QTcpSocket *> accepted;

    SilentServer()
    {
        // Port 0 lets the system choose a free port, so host() is meaningful only after this call.
        server.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&server, &QTcpServer::newConnection, &server, [this] {
            while (QTcpSocket *socket = server.nextPendingConnection())
                accepted << socket;
        });
    }
    QString host() const { return QStringLiteral("127.0.0.1:%1").arg(server.serverPort()); }
};

} // namespace

class TestVoiceClient : public QObject
{
    Q_OBJECT

    // A client with in-memory audio, set up for a fresh voice peer.
    struct Link
    {
        FakeVoiceAudio::State audio; // outlives the client
        // Declared before the client, so on destruction the client goes first, while its peer
        // still exists.
        VoicePeer peer;
        VoiceClient client{std::make_unique<FakeVoiceAudio>(audio)};
        // The spies exist before the constructor body runs, so they also count what the client
        // reports during setup.
        QSignalSpy errors{&client, &VoiceClient::errorOccurred};
        QSignalSpy frames{&client, &VoiceClient::audioFrameReceived};

        // Fills in a complete, valid set of settings but does not connect, so a test can still
        // change one of them or force a failure first.
        explicit Link(bool pushToTalk)
        {
            peer.server.listen();
            client.set_voiceHost(peer.server.hostAndPort());
            client.set_voiceUsername(QStringLiteral("car7"));
            client.set_voicePassword(QStringLiteral("v0ice"));
            client.set_pushToTalkMode(pushToTalk);
            // As the program does: capture and playback start once the link is up.
            QObject::connect(&client, &VoiceClient::connectedChanged, &client, [this] {
                // The signal also fires when the link drops; without this check a lost connection
                // would start capture again.
                if (client.connected()) {
                    client.startAudioCapture();
                    client.startAudioPlayback();
                }
            });
        }
        // Returns false on a timeout instead of failing by itself, so callers wrap it in QVERIFY.
        bool connect()
        {
            // Counting from the current total makes this work for a reconnect as well: with one
            // connection already made, it waits for the second.
            const int before = peer.server.connectionCount();
            client.connectToServer();
            return peer.server.waitForConnections(before + 1) &&
                   QTest::qWaitFor([&] { return client.connected(); });
        }
        void capture(const QByteArray &pcm) { audio.input->push(pcm); }
        // Waits for exactly count packets in all: they arrive, and no more follow.
        bool packetsSettleAt(int count)
        {
            // The count covers the whole life of the peer, not the packets since the last call: 9
            // before a press and 8 from it are awaited as 17.
            if (!QTest::qWaitFor([&] { return peer.packets().size() >= count; }, 3000))
                return false;
            // Time for a surplus packet to show up. With count 0 the wait above ends at once, and
            // this pause is the whole test that nothing was sent.
            QTest::qWait(30);
            return peer.packets().size() == count;
        }
        QList<QByteArray> packetsFrom(int first) const { return peer.packets().mid(first); }
    };

private slots:
    void serviceUrl_data()
    {
        QTest::addColumn<QString>("host");
        QTest::addColumn<bool>("ssl");
        QTest::addColumn<int>("priority");
        QTest::addColumn<QString>("url");
        // With no port in the host, the scheme decides: 443 for wss, 80 for ws.
        QTest::newRow("no port, tls")
            << "voice.example" << true << 0 << "wss://voice.example:443/voice?priority=0";
        QTest::newRow("no port, plain")
            << "voice.example" << false << 0 << "ws://voice.example:80/voice?priority=0";
        QTest::newRow("port, tls") << "voice.example:9000" << true << 1
                                   << "wss://voice.example:9000/voice?priority=1";
        QTest::newRow("port, plain") << "voice.example:9000" << false << 1
                                     << "ws://voice.example:9000/voice?priority=1";
        // Text after the colon that is not a port number, or is above 65535, is expected to give
        // port 0 rather than the scheme's default.
        QTest::newRow("letters as port")
            << "voice.example:abc" << false << 1 << "ws://voice.example:0/voice?priority=1";
        QTest::newRow("port out of range")
            << "voice.example:70000" << false << 1 << "ws://voice.example:0/voice?priority=1";
        // The priority is held to 0 to 10: 15 becomes 10 and -3 becomes 0.
        QTest::newRow("priority above") << "h:1" << false << 15 << "ws://h:1/voice?priority=10";
        QTest::newRow("priority below") << "h:1" << false << -3 << "ws://h:1/voice?priority=0";
    }

    void serviceUrl()
    {
        QFETCH(QString, host);
        QFETCH(bool, ssl);
        QFETCH(int, priority);
        QFETCH(QString, url);
        // Declared before the client so that it is destroyed after it; the fake audio given to the
        // client works on this state.
        FakeVoiceAudio::State audio;
        VoiceClient client(std::make_unique<FakeVoiceAudio>(audio));
        client.set_voiceHost(host);
        client.set_voiceUseSSL(ssl);
        client.set_voicePriority(priority);
        // Qt drops a port equal to the scheme's default from the text; compare the parts.
        const QUrl expected(url);
        const QUrl actual = client.serviceUrl();
        QCOMPARE(actual.scheme(), expected.scheme());
        QCOMPARE(actual.host(), expected.host());
        QCOMPARE(actual.port(), expected.port());
        QCOMPARE(actual.path(), expected.path());
        QCOMPARE(actual.query(), expected.query());
    }

    void refusedBeforeAnyConnection_data()
    {
        // The field column holds a property name, which the test sets through setProperty.
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("error");
        const QString missing = QStringLiteral("Missing host, username, or password");
        const QString invalid = QStringLiteral("Invalid characters in host, user name or password");
        QTest::newRow("no host") << "voiceHost" << QString() << missing;
        QTest::newRow("no user") << "voiceUsername" << QString() << missing;
        QTest::newRow("no password") << "voicePassword" << QString() << missing;
        // User name and password end up in the Authorization header, where a line break would end
        // the header and turn "X: 1" into one of its own.
        QTest::newRow("LF in user") << "voiceUsername" << QStringLiteral("car\nX: 1") << invalid;
        QTest::newRow("CR in password") << "voicePassword" << QStringLiteral("p\rq") << invalid;
    }

    void refusedBeforeAnyConnection()
    {
        QFETCH(QString, field);
        QFETCH(QString, value);
        QFETCH(QString, error);
        Link link(false);
        // Spoils one setting of an otherwise valid Link, so the refusal can only come from that
        // one.
        link.client.setProperty(field.toLatin1(), value);
        link.client.connectToServer();
        // Checked without running the event loop: the error has to be raised inside
        // connectToServer itself.
        QCOMPARE(link.errors.size(), 1);
        QCOMPARE(link.errors.at(0).at(0).toString(), error);
        // Gives a connection made in spite of the error time to reach the peer.
        QTest::qWait(100);
        QCOMPARE(link.peer.server.connectionCount(), 0);
    }

    void openingRequest()
    {
        Link link(false);
        // Out of range on purpose: the request line below must carry 10.
        link.client.set_voicePriority(15);
        link.client.connectToServer();
        link.client.connectToServer(); // harmless while opening
        QVERIFY(link.peer.server.waitForConnections());
        QTRY_VERIFY(link.client.connected());
        link.client.connectToServer(); // harmless while connected
        QTest::qWait(100);
        // Three calls, one connection: the second came while the first was opening, the third
        // after it had opened.
        QCOMPARE(link.peer.server.connectionCount(), 1);
        QVERIFY(link.client.connected());

        const TestWebSocketServer::Handshake &h = link.peer.server.handshakes().at(0);
        QCOMPARE(h.requestLine, QByteArray("GET /voice?priority=10 HTTP/1.1"));
        QCOMPARE(h.header("Host"), link.peer.server.hostAndPort().toLatin1());
        QCOMPARE(h.header("X-Service-Type"), QByteArray("voice"));
        QCOMPARE(h.header("Content-Type"), QByteArray("application/octet-stream"));
        QCOMPARE(h.header("Authorization"), QByteArray("Bearer car7:v0ice"));
        QCOMPARE(link.client.statusMessage(), QStringLiteral("Connected to voice server"));
        QCOMPARE(link.audio.cues, QList<Cue>{Cue::Connected});
        QVERIFY(link.client.captureRunning());
        QVERIFY(link.client.playbackRunning());
    }

    // Voice-activity mode: each whole frame goes out as it completes.
    void framesAsTheyComplete()
    {
        Link link(false);
        QVERIFY(link.connect());
        // 500 samples make one frame of 320 and leave 180 waiting.
        link.capture(tone(500));
        QVERIFY(link.packetsSettleAt(1));
        // Starts at sample 500 so the sine runs on without a jump. The 180 waiting samples and
        // these 140 make exactly the second frame.
        link.capture(tone(140, 440, 500));
        QVERIFY(link.packetsSettleAt(2));
        QVERIFY(allTwentyMs(link.peer.packets()));
        // The two packets carry the first 640 samples, in order.
        ReferenceEncoder reference(true);
        // One encoder takes all 640 samples, since each packet depends on the encoder state the
        // previous one left. Its DTX is on, as this mode requires.
        QCOMPARE(link.peer.packets(), reference.encode(tone(640)));
    }

    // Silence drives the encoder into discontinuous transmission: the tiny
    // packets still go out every 20 ms and the activity flag drops; speech raises it.
    void voiceActivityFollowsTheEncoder()
    {
        Link link(false);
        QSignalSpy activity(&link.client, &VoiceClient::voiceActivityDetectedChanged);
        QVERIFY(link.connect());
        // Five frames in a single push must come out as five packets.
        link.capture(tone(320 * 5));
        QVERIFY(link.packetsSettleAt(5));
        for (int i = 0; i < 40; ++i)
            link.capture(silence(320));
        QVERIFY(link.packetsSettleAt(45));
        QVERIFY(!link.client.voiceActivityDetected());
        int dtxPackets = 0;
        // A packet of at most 2 bytes counts as discontinuous transmission. The first five packets
        // carry the tone and are left out.
        for (const QByteArray &p : link.packetsFrom(5))
            dtxPackets += p.size() <= 2 ? 1 : 0;
        // Not all 40 can be tiny: the encoder needs a run of silence before it switches, and it
        // sends a fuller packet now and then. More than half is enough.
        QVERIFY2(dtxPackets > 20, qPrintable(QString::number(dtxPackets)));
        for (int i = 0; i < 3; ++i)
            link.capture(tone(320, 440, 320 * i));
        QVERIFY(link.packetsSettleAt(48));
        QVERIFY(link.client.voiceActivityDetected());
        QVERIFY(allTwentyMs(link.peer.packets()));
        // Must have no effect in this mode: the cue list below would otherwise gain a Start.
        link.client.setPushToTalkActive(true); // only in push-to-talk mode
        QVERIFY(link.audio.cues == QList<Cue>{Cue::Connected});
    }

    // Push-to-talk: nothing while the key is up, the 150 ms before the press
    // first, then live audio; the release resets the encoder, so a new press
    // starts from a fresh encoder state.
    void pushToTalkWithPreRoll()
    {
        Link link(true);
        QVERIFY(link.connect());
        QByteArray captured;
        // Keeps a copy of everything captured, whether sent or not, so the expected pre-roll can
        // be cut from its end.
        auto capture = [&](const QByteArray &pcm) {
            captured += pcm;
            link.capture(pcm);
        };
        int at = 0; // sample position of the test tone
        // Each call continues the sine where the last one stopped, so every stretch of audio is
        // different data in one unbroken tone.
        auto next = [&](int samples) {
            const QByteArray t = tone(samples, 300, at);
            at += samples;
            return t;
        };

        // 6000 samples are 12000 bytes, two and a half times the 4800-byte pre-roll, so the oldest
        // audio must have been overwritten.
        for (int i = 0; i < 3; ++i)
            capture(next(2000));
        QVERIFY(link.packetsSettleAt(0));
        QVERIFY(!link.client.voiceActivityDetected());

        link.client.setPushToTalkActive(true);
        QVERIFY(link.client.voiceActivityDetected());
        const QByteArray b = next(320);
        capture(b);
        // The pre-roll of 4800 bytes holds seven whole frames of 640, and b is the eighth packet.
        QVERIFY(link.packetsSettleAt(8));
        ReferenceEncoder first(false);
        // By now captured ends with b, so the expected pre-roll is the 2080 samples before b and
        // then b itself. Seven frames are 4480 bytes, or 2240 samples, which reach 160 samples
        // into b; the last 320 bytes are not sent as pre-roll. The live frame then carries b in
        // full.
        QList<QByteArray> expected = first.encode(captured.right(4800).left(4480));
        expected += first.encode(b);
        const QByteArray c = next(500);
        capture(c);
        QVERIFY(link.packetsSettleAt(9)); // no second pre-roll during the press
        // c has 500 samples: 320 go out as the ninth packet and 180 stay in the client's buffer
        // through the release.
        expected += first.encode(c.left(640));
        QCOMPARE(link.peer.packets(), expected);

        link.client.setPushToTalkActive(false);
        QVERIFY(!link.client.voiceActivityDetected());
        // Captured with the key up: it enters the pre-roll but must not produce a packet.
        capture(next(320));
        QVERIFY(link.packetsSettleAt(9));

        link.client.setPushToTalkActive(true);
        const QByteArray e = next(320);
        capture(e);
        QVERIFY(link.packetsSettleAt(17));
        ReferenceEncoder afterReset(false);
        // Again seven pre-roll frames come first. The eighth is filled from 360 bytes left over
        // from c and the first 280 bytes of e; what was captured while the key was up appears in
        // the pre-roll alone.
        QList<QByteArray> again = afterReset.encode(captured.right(4800).left(4480));
        // What was left at the release goes first, ahead of the new audio.
        again += afterReset.encode((c.mid(640) + e).left(640));
        QCOMPARE(link.packetsFrom(9), again);
        QVERIFY(allTwentyMs(link.peer.packets()));
        QCOMPARE(link.audio.cues, (QList<Cue>{Cue::Connected, Cue::Start, Cue::Stop, Cue::Start}));
    }

    void receivedPacketsArePlayed()
    {
        // Push-to-talk with the key never pressed: playing received voice must not depend on it.
        Link link(true);
        QVERIFY(link.connect());
        ReferenceEncoder encoder(false);
        const QList<QByteArray> packets = encoder.encode(tone(320 * 4));
        for (const QByteArray &p : packets)
            link.peer.server.sendBinary(p);
        QTRY_COMPARE(link.frames.size(), 4);
        // 320 samples of 2 bytes each.
        for (const QList<QVariant> &frame : std::as_const(link.frames))
            QCOMPARE(frame.at(0).toByteArray().size(), 640);
        QCOMPARE(link.audio.played().size(), 4 * 640);
        // A single decoder runs over all four packets, because its state carries from one to the
        // next; decoding them separately would give other samples.
        QCOMPARE(link.audio.played(), decode(packets));

        LogCapture log;
        // Not a valid Opus packet: it is logged once, and neither a frame nor any played audio may
        // follow.
        link.peer.server.sendBinary(QByteArray(7, '\xff'));
        QTRY_COMPARE(LogCapture::count(QStringLiteral("Opus decode error:")), 1);
        QCOMPARE(link.frames.size(), 4);
        QCOMPARE(link.audio.played().size(), 4 * 640);
    }

    // Both ways through the service: what the client says comes back and is played.
    void echoBothWays()
    {
        Link link(false);
        link.peer.echo = true;
        QVERIFY(link.connect());
        for (int i = 0; i < 10; ++i)
            link.capture(tone(320, 440, 320 * i));
        QTRY_COMPARE(link.frames.size(), 10);
        QCOMPARE(link.audio.played().size(), 10 * 640);
        // Skips the first three frames, 60 ms, in which the codecs are still settling. The tone's
        // own level is 8000 / √2, about 5657, so 1000 tells speech from near silence without
        // depending on exact codec output.
        QVERIFY(rms(link.audio.played().mid(640 * 3)) > 1000.0);
    }

    // The service closing stops capture and clears the pre-roll; playback stays.
    // A reconnect starts one capture with new codecs.
    void serviceCloseAndReconnect()
    {
        Link link(true);
        QVERIFY(link.connect());
        // 2400 samples fill the whole pre-roll, so anything kept across the reconnect would show
        // up in the packets compared at the end.
        link.capture(tone(2400, 300));
        link.peer.server.peer()->close();
        QTRY_VERIFY(!link.client.connected());
        QVERIFY(!link.client.captureRunning());
        QCOMPARE(link.audio.activeCaptures, 0);
        QVERIFY(link.client.playbackRunning());
        QCOMPARE(link.client.statusMessage(), QStringLiteral("Disconnected from voice server"));
        // The stop cue is expected for a lost connection although no key was pressed.
        QCOMPARE(link.audio.cues.last(), Cue::Stop);

        QVERIFY(link.connect());
        QVERIFY(link.client.captureRunning());
        QCOMPARE(link.audio.captureStarts, 2);
        // Two starts in all, but never two captures running at once.
        QCOMPARE(link.audio.mostActiveCaptures, 1);
        link.client.setPushToTalkActive(true);
        const QByteArray t = tone(320, 300);
        link.capture(t);
        QVERIFY(link.packetsSettleAt(8));
        // Only t was captured since the reconnect: the rest of the pre-roll is silence.
        ReferenceEncoder fresh(false);
        // The pre-roll is 2080 samples of silence and the 320 of t. silence() counts samples while
        // left() counts bytes, so this is 2080 + 160 = 2240 samples, the seven whole frames; t
        // then follows in full as the live frame.
        QList<QByteArray> expected = fresh.encode(silence(2080) + t.left(320));
        expected += fresh.encode(t);
        QCOMPARE(link.peer.packets(), expected);
    }

    void clientDisconnect()
    {
        Link link(false);
        QVERIFY(link.connect());
        link.client.disconnectFromServer();
        // Both stop within the call, before the socket has finished closing. Playback stops here
        // too, unlike when the service closes the connection.
        QVERIFY(!link.client.captureRunning());
        QVERIFY(!link.client.playbackRunning());
        QTRY_VERIFY(!link.client.connected());
        QVERIFY(link.peer.server.waitForPeerDisconnected());
        QCOMPARE(link.peer.server.lastCloseCode(), QWebSocketProtocol::CloseCodeNormal);
        QCOMPARE(link.peer.server.lastCloseReason(), QString());
    }

    // A capture that could not start is tried afresh later; meanwhile received
    // voice is still played.
    void failedCaptureStartCanBeRetried()
    {
        Link link(false);
        // Set before connecting, since the Link starts capture the moment the connection is up.
        link.audio.failCapture = true;
        QVERIFY(link.connect());
        QCOMPARE(link.errors.size(), 1);
        QCOMPARE(link.errors.at(0).at(0).toString(), QStringLiteral("Failed to start audio capture"));
        QVERIFY(!link.client.captureRunning());
        // The failed capture must not keep playback, which is started right after it, from
        // running.
        QVERIFY(link.client.playbackRunning());
        ReferenceEncoder encoder(false);
        link.peer.server.sendBinary(encoder.encode(tone(320)).at(0));
        QTRY_COMPARE(link.frames.size(), 1);

        link.audio.failCapture = false;
        link.client.startAudioCapture();
        QVERIFY(link.client.captureRunning());
        link.capture(tone(320));
        QVERIFY(link.packetsSettleAt(1));
        // The failed start must leave nothing behind that runs beside the second one.
        QCOMPARE(link.audio.mostActiveCaptures, 1);
    }

    void failedPlaybackStartCanBeRetried()
    {
        Link link(false);
        link.audio.failPlayback = true;
        QVERIFY(link.connect());
        QCOMPARE(link.errors.size(), 1);
        QCOMPARE(link.errors.at(0).at(0).toString(), QStringLiteral("Failed to start audio playback"));
        QVERIFY(!link.client.playbackRunning());
        link.audio.failPlayback = false;
        link.client.startAudioPlayback();
        QVERIFY(link.client.playbackRunning());
    }

    void socketErrorReported()
    {
        Link link(false);
        // The peer answers the upgrade request with an HTTP error status, so the TCP connection
        // succeeds but the WebSocket never opens.
        link.peer.server.setRefuseStatus(403);
        link.client.connectToServer();
        QTRY_VERIFY(!link.errors.isEmpty());
        // The wording is left open; an error with some text is enough.
        QVERIFY(!link.errors.at(0).at(0).toString().isEmpty());
        QVERIFY(!link.client.connected());
    }

    // A service that accepts the connection and never opens the socket: at
    // the limit one failure, also as the status, and Connect opens a new
    // connection; Cancel (Disconnect while connecting) ends an attempt
    // without a word.
    void openingNeverAnswered_data()
    {
        QTest::addColumn<bool>("tls");
        QTest::newRow("upgrade unanswered") << false;
        QTest::newRow("TLS unanswered") << true;
    }

    void openingNeverAnswered()
    {
        QFETCH(bool, tls);
        const QString connectionFailed = QStringLiteral("Connection failed");
        SilentServer silent;
        Link link(false);
        // Short enough for the attempt to expire well within the five seconds the QTRY macros wait
        // by default.
        const int limitMs = 300;
        link.client.setTimeLimit(limitMs);
        link.client.set_voiceHost(silent.host());
        link.client.set_voiceUseSSL(tls);
        QSignalSpy connecting(&link.client, &VoiceClient::connectingChanged);

        link.client.connectToServer();
        QVERIFY(link.client.connecting());
        QTRY_COMPARE(silent.accepted.size(), 1);
        // The TCP connection alone is not enough: the attempt lasts until the WebSocket is open.
        QVERIFY(link.client.connecting());
        QTRY_COMPARE(link.errors.size(), 1);
        QCOMPARE(link.errors.at(0).at(0).toString(), connectionFailed);
        QCOMPARE(link.client.statusMessage(), connectionFailed);
        QCOMPARE(link.client.lastError(), connectionFailed);
        QVERIFY(!link.client.connecting());
        // One change to connecting and one back.
        QCOMPARE(connecting.size(), 2);
        // Waits out the limit a second time: neither a timer still running nor the closing socket
        // may add an error or replace the status.
        QTest::qWait(limitMs + 200);
        QCOMPARE(link.errors.size(), 1);
        QCOMPARE(link.client.statusMessage(), connectionFailed);

        link.client.connectToServer();
        QTRY_COMPARE(silent.accepted.size(), 2);
        link.client.disconnectFromServer();
        QVERIFY(!link.client.connecting());
        // Longer than the limit, so a timer that survived the cancel would have reported a second
        // failure by now.
        QTest::qWait(limitMs + 200);
        QCOMPARE(link.errors.size(), 1);
        // The text of the first failure is gone as well, so a cancelled attempt does not show an
        // old error.
        QCOMPARE(link.client.lastError(), QString());

        link.client.set_voiceHost(link.peer.server.hostAndPort());
        link.client.set_voiceUseSSL(false);
        // The same client must still connect normally after one expired and one cancelled attempt.
        QVERIFY(link.connect());
        QVERIFY(!link.client.connecting());
    }

    // Certificate checks stay on: a peer with a self-signed certificate is refused.
    void tlsCertificateIsVerified()
    {
        if (!QSslSocket::supportsSsl())
            QSKIP("no TLS backend");
        const QSslConfiguration tls = selfSignedServerTls(QFINDTESTDATA("../live/data/selfsigned.crt"),
                                                          QFINDTESTDATA("../live/data/selfsigned.key"));
        // Guards the test itself: without a certificate the handshake would fail anyway, and the
        // refusal below would prove nothing.
        QVERIFY(!tls.localCertificate().isNull());
        QWebSocketServer server(QStringLiteral("tls"), QWebSocketServer::SecureMode);
        server.setSslConfiguration(tls);
        QVERIFY(server.listen(QHostAddress::LocalHost));
        QSignalSpy accepted(&server, &QWebSocketServer::newConnection);

        Link link(false);
        link.client.set_voiceHost(QStringLiteral("127.0.0.1:%1").arg(server.serverPort()));
        link.client.set_voiceUseSSL(true);
        link.client.connectToServer();
        QTRY_VERIFY(!link.errors.isEmpty());
        QVERIFY(!link.client.connected());
        // The server announces a connection only after TLS and the upgrade are done, so zero shows
        // that the client broke off during the handshake.
        QCOMPARE(accepted.size(), 0);
    }

    void keyToString()
    {
        FakeVoiceAudio::State audio;
        VoiceClient client(std::make_unique<FakeVoiceAudio>(audio));
        QCOMPARE(client.keyToString(Qt::Key_F1), QStringLiteral("F1"));
        QCOMPARE(client.keyToString(Qt::Key_F5), QStringLiteral("F5"));
    }
};

// The moc output is included after this because the Q_OBJECT class is declared in a .cpp file, not
// in a header.
CORVAK_TEST_MAIN(TestVoiceClient)
#include "tst_voiceclient.moc"
