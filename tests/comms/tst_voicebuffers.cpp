#include "logcapture.h"
#include "testenvironment.h"
#include "voicecapturebuffer.h"
#include "voiceprerollring.h"

#include <QRandomGenerator>

namespace {

// Bytes counting up from start, so any reordering or loss shows.
QByteArray ramp(int size, int start)
{
    QByteArray out(size, Qt::Uninitialized);
    for (int i = 0; i < size; ++i)
        out[i] = char((start + i) % 251);
    return out;
}

} // namespace

class TestVoiceBuffers : public QObject
{
    Q_OBJECT
private slots:
    // The ring holds the newest 4800 bytes, oldest first, zeros before that
    // much arrived; checked against the plain definition over random chunks.
    void preRollHoldsTheNewest()
    {
        VoicePreRollRing ring;
        QByteArray all(VoicePreRollRing::sizeBytes, '\0');
        QByteArray out;
        ring.copyOldestFirst(out);
        QCOMPARE(out, all);
        QRandomGenerator random(7);
        int written = 0;
        for (int i = 0; i < 200; ++i) {
            const int size = i == 50 ? 12345 : int(random.bounded(1, 2000)); // one longer than the ring
            const QByteArray chunk = ramp(size, written);
            written += size;
            ring.write(chunk);
            all += chunk;
            ring.copyOldestFirst(out);
            QCOMPARE(out, all.right(VoicePreRollRing::sizeBytes));
            QCOMPARE(ring.position(), written % VoicePreRollRing::sizeBytes);
        }
        ring.clear();
        ring.copyOldestFirst(out);
        QCOMPARE(out, QByteArray(VoicePreRollRing::sizeBytes, '\0'));
        QCOMPARE(ring.position(), 0);
    }

    // Frames that cannot be encoded pile up; the buffer keeps the newest second,
    // on frame boundaries, and says so once until cleared.
    void captureBufferIsBounded()
    {
        LogCapture log;
        VoiceCaptureBuffer buffer;
        QByteArray all;
        for (int i = 0; i < 100; ++i) {
            const QByteArray chunk = ramp(1000, int(all.size()));
            all += chunk;
            buffer.append(chunk);
            buffer.keepNewest();
            QVERIFY(buffer.size() <= VoiceCaptureBuffer::defaultLimitBytes);
        }
        QVERIFY(buffer.size() > VoiceCaptureBuffer::defaultLimitBytes - VoiceCaptureBuffer::frameBytes);
        QCOMPARE(buffer.bytes(), all.right(buffer.size()));
        QCOMPARE((all.size() - buffer.size()) % VoiceCaptureBuffer::frameBytes, 0);
        QCOMPARE(LogCapture::count(QStringLiteral("dropping the oldest audio")), 1);

        buffer.removeFrames(2);
        QCOMPARE(buffer.bytes(), all.right(buffer.size()));
        buffer.clear();
        QCOMPARE(buffer.size(), 0);
        buffer.append(ramp(VoiceCaptureBuffer::defaultLimitBytes + 1, 0));
        QCOMPARE(buffer.size(), VoiceCaptureBuffer::defaultLimitBytes + 1); // one read is kept whole
        buffer.keepNewest();
        QCOMPARE(LogCapture::count(QStringLiteral("dropping the oldest audio")), 2);
    }
};

CORVAK_TEST_MAIN(TestVoiceBuffers)
#include "tst_voicebuffers.moc"
