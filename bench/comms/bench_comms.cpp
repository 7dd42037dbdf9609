/*
 * Times Opus encoding, Opus decoding and the voice client's capture path on the same 50 synthetic
 * frames of 16 kHz mono 16-bit sound. Each benchmark prepares its frames or packets before the
 * timed loop and then cycles through them, so generating input is not measured. The capture case
 * feeds a real client through a fake audio device and counts what reaches a WebSocket server in
 * the same process. That path moves only while the event loop runs, so main creates the
 * application object before any benchmark starts.
 */
#include "benchmarkmain.h"
#include "fakevoiceaudio.h"
#include "voiceclient.h"

#include <benchmark/benchmark.h>
#include <opus.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QHostAddress>
#include <QWebSocket>
#include <QWebSocketServer>

#include <cmath>

namespace {

// 20 ms of a voiced sound: a few harmonics over noise, so the encoder works as on speech.
QByteArray speechLikeFrame(int frameIndex)
{
    // 640 bytes are 320 samples of 2 bytes, 20 ms at 16 kHz; the loop writes every sample, so the
    // buffer needs no clearing.
    QByteArray out(640, Qt::Uninitialized);
    auto *pcm = reinterpret_cast<qint16 *>(out.data());
    quint32 noise = 12345u + quint32(frameIndex);
    for (int i = 0; i < 320; ++i) {
        // Time runs on across frames: frame 1 starts at 320 / 16000 = 0.02 s, where frame 0 ended.
        // All three tones complete whole cycles in one second, so they also join smoothly when
        // frame 49 is followed by frame 0.
        const double t = double(frameIndex * 320 + i) / 16000.0;
        noise = noise * 1664525u + 1013904223u;
        // The shift leaves 12 bits, so the noise spans -2048 to 2047. The sum stays within 3000 +
        // 1500 + 800 + 2048 = 7348 either way and fits a qint16.
        const double v = 3000 * std::sin(2 * M_PI * 180 * t) + 1500 * std::sin(2 * M_PI * 360 * t) +
                         800 * std::sin(2 * M_PI * 1100 * t) + double(int(noise >> 20) - 2048);
        pcm[i] = qint16(v);
    }
    return out;
}

// The caller owns the encoder and releases it with opus_encoder_destroy.
OpusEncoder *voiceEncoder(bool dtx)
{
    int error = 0;
    OpusEncoder *e = opus_encoder_create(16000, 1, OPUS_APPLICATION_VOIP, &error);
    opus_encoder_ctl(e, OPUS_SET_SIGNAL(OPUS_SIGNAL_VOICE));
    opus_encoder_ctl(e, OPUS_SET_LSB_DEPTH(16));
    opus_encoder_ctl(e, OPUS_SET_DTX(dtx ? 1 : 0));
    // At 50 frames a second this averages about 100 bytes a packet, far below the 4000-byte output
    // buffers.
    opus_encoder_ctl(e, OPUS_SET_BITRATE(40000));
    return e;
}

constexpr int frameCount = 50; // one second of distinct frames

} // namespace

// One 20 ms frame through the encoder as the client sets it up.
static void BM_OpusEncodeFrame(benchmark::State &state)
{
    OpusEncoder *encoder = voiceEncoder(false);
    QList<QByteArray> frames;
    for (int i = 0; i < frameCount; ++i)
        frames.append(speechLikeFrame(i));
    unsigned char out[4000];
    int i = 0;
    for (auto _ : state) {
        const int n = opus_encode(encoder, reinterpret_cast<const opus_int16 *>(frames[i].constData()), 320,
                                  out, sizeof out);
        benchmark::DoNotOptimize(n);
        i = (i + 1) % frameCount;
    }
    state.SetItemsProcessed(state.iterations());
    // Counts PCM bytes taken in, not Opus bytes produced.
    state.SetBytesProcessed(state.iterations() * 640);
    opus_encoder_destroy(encoder);
}
BENCHMARK(BM_OpusEncodeFrame);

// One received packet decoded to 20 ms of PCM.
static void BM_OpusDecodeFrame(benchmark::State &state)
{
    OpusEncoder *encoder = voiceEncoder(false);
    QList<QByteArray> packets;
    unsigned char out[4000];
    for (int i = 0; i < frameCount; ++i) {
        const QByteArray pcm = speechLikeFrame(i);
        const int n =
            opus_encode(encoder, reinterpret_cast<const opus_int16 *>(pcm.constData()), 320, out, sizeof out);
        // Copies the packet out, because the next pass overwrites the buffer.
        packets.append(QByteArray(reinterpret_cast<const char *>(out), n));
    }
    opus_encoder_destroy(encoder);
    int error = 0;
    OpusDecoder *decoder = opus_decoder_create(16000, 1, &error);
    opus_int16 pcm[2000];
    int i = 0;
    for (auto _ : state) {
        const QByteArray &p = packets[i];
        const int n = opus_decode(decoder, reinterpret_cast<const unsigned char *>(p.constData()),
                                  opus_int32(p.size()), pcm, 2000, 0);
        benchmark::DoNotOptimize(n);
        i = (i + 1) % frameCount;
    }
    state.SetItemsProcessed(state.iterations());
    state.SetBytesProcessed(state.iterations() * 640);
    opus_decoder_destroy(decoder);
}
BENCHMARK(BM_OpusDecodeFrame);

// The whole path of one captured 20 ms chunk: the read, the pre-roll ring,
// the encoder and the WebSocket frame to a peer on 127.0.0.1, with the
// socket's writes flushed by the event loop every ten frames. Arg: push-to-talk.
static void BM_CaptureToSocket(benchmark::State &state)
{
    const bool pushToTalk = state.range(0) != 0;
    QWebSocketServer server(QStringLiteral("bench"), QWebSocketServer::NonSecureMode);
    // Port 0 lets the system choose a free port, which the client's address below reads back.
    server.listen(QHostAddress::LocalHost, 0);
    qint64 received = 0;
    QObject::connect(&server, &QWebSocketServer::newConnection, &server, [&] {
        QWebSocket *peer = server.nextPendingConnection();
        QObject::connect(peer, &QWebSocket::binaryMessageReceived, peer,
                         [&](const QByteArray &) { ++received; });
    });

    FakeVoiceAudio::State audio;
    VoiceClient client(std::make_unique<FakeVoiceAudio>(audio));
    client.set_voiceHost(QStringLiteral("127.0.0.1:%1").arg(server.serverPort()));
    client.set_voiceUsername(QStringLiteral("bench"));
    client.set_voicePassword(QStringLiteral("bench"));
    client.set_pushToTalkMode(pushToTalk);
    client.connectToServer();
    QDeadlineTimer deadline(5000);
    while (!client.connected() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    client.startAudioCapture();
    if (!client.captureRunning()) {
        state.SkipWithError("no connection to the local peer");
        return;
    }
    if (pushToTalk)
        client.setPushToTalkActive(true);

    QList<QByteArray> frames;
    for (int i = 0; i < frameCount; ++i)
        frames.append(speechLikeFrame(i));
    int i = 0;
    for (auto _ : state) {
        audio.input->push(frames[i % frameCount]);
        if (++i % 10 == 0)
            QCoreApplication::processEvents();
    }
    state.SetItemsProcessed(state.iterations());
    state.SetBytesProcessed(state.iterations() * 640);
    // Up to nine pushes can follow the last flush: 25 iterations flush after 10 and 20, leaving 5.
    // They are drained here, outside the timing, for at most two seconds.
    deadline = QDeadlineTimer(2000);
    while (received < qint64(state.iterations()) && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    state.counters["delivered"] = double(received);
}
BENCHMARK(BM_CaptureToSocket)->ArgName("pushToTalk")->Arg(0)->Arg(1);

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    return corvak::bench::runRegisteredBenchmarks(argc, argv);
}
