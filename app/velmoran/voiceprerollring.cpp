/*
 * Keeps the newest 4800 bytes in a fixed ring. The write position is also where the oldest byte
 * lies, so copyOldestFirst copies from there to the end and then from the start.
 */
#include "voiceprerollring.h"

#include <cstring>

VoicePreRollRing::VoicePreRollRing() : preRollBuffer(sizeBytes, '\0') {}

void VoicePreRollRing::write(QByteArrayView bytes)
{
    // Only the newest sizeBytes of a long chunk can stay.
    if (bytes.size() > sizeBytes) {
        // Moves on as if the dropped bytes had been written: from position 100, a chunk of 5000
        // gives 300, and the 4800 bytes kept go once round to 300 again.
        preRollPosition = int((preRollPosition + bytes.size() - sizeBytes) % sizeBytes);
        bytes = bytes.last(sizeBytes);
    }
    char *ring = preRollBuffer.data();
    while (!bytes.isEmpty()) {
        const qsizetype piece = qMin<qsizetype>(bytes.size(), sizeBytes - preRollPosition);
        std::memcpy(ring + preRollPosition, bytes.data(), size_t(piece));
        preRollPosition = int((preRollPosition + piece) % sizeBytes);
        bytes = bytes.sliced(piece);
    }
}

void VoicePreRollRing::copyOldestFirst(QByteArray &out) const
{
    out.resize(sizeBytes);
    const qsizetype tail = sizeBytes - preRollPosition;
    std::memcpy(out.data(), preRollBuffer.constData() + preRollPosition, size_t(tail));
    std::memcpy(out.data() + tail, preRollBuffer.constData(), size_t(preRollPosition));
}

void VoicePreRollRing::clear()
{
    preRollBuffer.fill('\0');
    preRollPosition = 0;
}
