#pragma once

#include "voiceaudio.h"

#include <QBuffer>
#include <QIODevice>
#include <QList>

// A capture device the test feeds: every push is one read of the client.
class PushedInput : public QIODevice
{
public:
    PushedInput() { open(QIODevice::ReadOnly); }
    void push(const QByteArray &bytes)
    {
        pending.append(bytes);
        emit readyRead();
    }
    qint64 bytesAvailable() const override { return pending.size() + QIODevice::bytesAvailable(); }
    bool isSequential() const override { return true; }

protected:
    qint64 readData(char *data, qint64 maxSize) override
    {
        const qint64 n = qMin<qint64>(maxSize, pending.size());
        memcpy(data, pending.constData(), size_t(n));
        pending.remove(0, n);
        return n;
    }
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    QByteArray pending;
};

// The voice client's audio devices, in memory: what is captured comes from
// push(), what is played lands in played(), cues are listed.
class FakeVoiceAudio : public VoiceAudio
{
public:
    struct State
    {
        bool failCapture = false;
        bool failPlayback = false;
        int captureStarts = 0;
        int activeCaptures = 0;
        int mostActiveCaptures = 0;
        bool playing = false;
        QList<Cue> cues;
        PushedInput *input = nullptr;
        QBuffer output;
        QByteArray played() const { return output.data(); }
        ~State() { delete input; }
    };

    // The state outlives the client that owns the fake.
    explicit FakeVoiceAudio(State &state) : s(state) {}

    QIODevice *startCapture(const QAudioFormat &) override
    {
        ++s.captureStarts;
        if (s.failCapture)
            return nullptr;
        delete s.input;
        s.input = new PushedInput;
        s.mostActiveCaptures = qMax(s.mostActiveCaptures, ++s.activeCaptures);
        return s.input;
    }
    void stopCapture() override
    {
        if (s.activeCaptures > 0)
            --s.activeCaptures;
    }
    QIODevice *startPlayback(const QAudioFormat &) override
    {
        if (s.failPlayback)
            return nullptr;
        s.output.open(QIODevice::WriteOnly | QIODevice::Append);
        s.playing = true;
        return &s.output;
    }
    void stopPlayback() override
    {
        s.output.close();
        s.playing = false;
    }
    void playCue(Cue cue) override { s.cues.append(cue); }

private:
    State &s;
};
