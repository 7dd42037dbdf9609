#pragma once

#include <QByteArray>
#include <QByteArrayView>

// Captured PCM not yet encoded. Normally less than one frame waits here after
// an encoding pass; while the encoder keeps failing, frames pile up, so after
// each pass the buffer keeps only the newest audio up to its limit, dropping
// whole frames from the front and saying so once until it is cleared.
class VoiceCaptureBuffer
{
public:
    static constexpr qsizetype frameBytes = 640;          // 320 samples of 16 bit
    static constexpr qsizetype defaultLimitBytes = 32000; // one second at 16 kHz

    explicit VoiceCaptureBuffer(qsizetype limitBytes = defaultLimitBytes);

    void append(QByteArrayView bytes);
    qsizetype size() const { return buffer.size(); }
    qsizetype frameCount() const { return buffer.size() / frameBytes; }
    // The start of frame i, frameBytes long.
    const char *frame(qsizetype i) const { return buffer.constData() + i * frameBytes; }
    void removeFrames(qsizetype count);
    // Drops the oldest whole frames beyond the limit.
    void keepNewest();
    void clear();
    const QByteArray &bytes() const { return buffer; }

private:
    QByteArray buffer;
    qsizetype limit;
    bool dropReported = false;
};
