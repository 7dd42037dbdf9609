#pragma once

#include <QByteArray>
#include <QByteArrayView>

// The last 150 ms captured (2400 samples), always written, so that a
// push-to-talk press can send the audio from just before the key went down.
// Holds zeros until that much has arrived.
class VoicePreRollRing
{
public:
    static constexpr int sizeBytes = 4800;

    VoicePreRollRing();

    void write(QByteArrayView bytes);
    // The ring from its oldest byte to its newest, into out (resized to sizeBytes).
    void copyOldestFirst(QByteArray &out) const;
    // Zeros, position 0.
    void clear();
    int position() const { return preRollPosition; }

private:
    QByteArray preRollBuffer;
    int preRollPosition = 0;
};
