/*
 * Queues PCM bytes in arrival order: append adds at the back, while removeFrames and keepNewest
 * take whole frames from the front.
 */
#include "voicecapturebuffer.h"
#include "logcategories.h"

#include <QDebug>

// Rounds the limit down to whole frames, but at least one: 1000 and 100 both give 640.
VoiceCaptureBuffer::VoiceCaptureBuffer(qsizetype limitBytes)
    : limit(qMax(frameBytes, limitBytes - limitBytes % frameBytes))
{}

void VoiceCaptureBuffer::append(QByteArrayView bytes)
{
    buffer.append(bytes);
}

void VoiceCaptureBuffer::keepNewest()
{
    if (buffer.size() <= limit)
        return;
    // Whole frames, so the frames that remain start on a frame boundary.
    const qsizetype excess = buffer.size() - limit;
    // Rounded up: 32100 bytes against 32000 drop 640, leaving 31460.
    const qsizetype drop = (excess + frameBytes - 1) / frameBytes * frameBytes;
    buffer.remove(0, drop);
    if (!dropReported) {
        dropReported = true;
        qCWarning(lcTelemetry)
            << "[VoiceClient] Captured audio could not be encoded; dropping the oldest audio";
    }
}

void VoiceCaptureBuffer::removeFrames(qsizetype count)
{
    buffer.remove(0, qMin(buffer.size(), count * frameBytes));
}

void VoiceCaptureBuffer::clear()
{
    buffer.clear();
    dropReported = false;
}
