#pragma once

#include "testwebsocketserver.h"

#include <opus.h>

#include <QByteArray>
#include <QList>

#include <cmath>

// The voice service on 127.0.0.1: records the opening request and every
// packet, and, when echo is on, returns each packet to the sender as the
// service does with the team's voice.
struct VoicePeer
{
    TestWebSocketServer server;
    bool echo = false;

    VoicePeer()
    {
        QObject::connect(&server, &TestWebSocketServer::binaryMessageReceived, &server,
                         [this](const QByteArray &m) {
                             if (echo)
                                 server.sendBinary(m);
                         });
    }
    const QList<QByteArray> &packets() const { return server.binaryMessages(); }
};

// Test audio: 16 kHz mono 16-bit PCM.
namespace VoiceAudioData {

inline QByteArray tone(int samples, double hz = 440.0, int startSample = 0, double amplitude = 8000.0)
{
    QByteArray out(samples * 2, Qt::Uninitialized);
    auto *pcm = reinterpret_cast<qint16 *>(out.data());
    for (int i = 0; i < samples; ++i)
        pcm[i] = qint16(amplitude * std::sin(2.0 * M_PI * hz * double(startSample + i) / 16000.0));
    return out;
}

inline QByteArray silence(int samples)
{
    return QByteArray(samples * 2, '\0');
}

inline double rms(const QByteArray &pcm)
{
    const auto *s = reinterpret_cast<const qint16 *>(pcm.constData());
    const qsizetype n = pcm.size() / 2;
    double sum = 0;
    for (qsizetype i = 0; i < n; ++i)
        sum += double(s[i]) * s[i];
    return n ? std::sqrt(sum / double(n)) : 0.0;
}

// Encoders set up as the client sets up its own, for packets to compare with.
struct ReferenceEncoder
{
    OpusEncoder *encoder = nullptr;
    explicit ReferenceEncoder(bool dtx)
    {
        int error = 0;
        encoder = opus_encoder_create(16000, 1, OPUS_APPLICATION_VOIP, &error);
        opus_encoder_ctl(encoder, OPUS_SET_SIGNAL(OPUS_SIGNAL_VOICE));
        opus_encoder_ctl(encoder, OPUS_SET_LSB_DEPTH(16));
        opus_encoder_ctl(encoder, OPUS_SET_DTX(dtx ? 1 : 0));
        opus_encoder_ctl(encoder, OPUS_SET_BITRATE(40000));
    }
    ~ReferenceEncoder() { opus_encoder_destroy(encoder); }
    ReferenceEncoder(const ReferenceEncoder &) = delete;
    ReferenceEncoder &operator=(const ReferenceEncoder &) = delete;

    // One packet per whole 320-sample frame of pcm.
    QList<QByteArray> encode(const QByteArray &pcm)
    {
        QList<QByteArray> packets;
        unsigned char out[4000];
        for (qsizetype at = 0; at + 640 <= pcm.size(); at += 640) {
            const int n = opus_encode(encoder, reinterpret_cast<const opus_int16 *>(pcm.constData() + at),
                                      320, out, sizeof out);
            packets.append(QByteArray(reinterpret_cast<const char *>(out), n));
        }
        return packets;
    }
};

inline QByteArray decode(const QList<QByteArray> &packets)
{
    int error = 0;
    OpusDecoder *decoder = opus_decoder_create(16000, 1, &error);
    QByteArray pcm;
    opus_int16 out[2000];
    for (const QByteArray &p : packets) {
        const int n = opus_decode(decoder, reinterpret_cast<const unsigned char *>(p.constData()),
                                  opus_int32(p.size()), out, 2000, 0);
        if (n > 0)
            pcm.append(reinterpret_cast<const char *>(out), n * 2);
    }
    opus_decoder_destroy(decoder);
    return pcm;
}

} // namespace VoiceAudioData
