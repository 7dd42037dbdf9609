#include "framecounter.h"

#include <QLoggingCategory>
#include <QQuickWindow>

namespace corvak {

namespace {
Q_LOGGING_CATEGORY(lcFrames, "velmoran.frames", QtInfoMsg)
Q_LOGGING_CATEGORY(lcBatches, "velmoran.batches", QtInfoMsg)
} // namespace

FrameCounter::FrameCounter(QObject *parent) : QObject(parent) {}

FrameCounter::~FrameCounter() = default;

void FrameCounter::watch(QQuickWindow *window, const QString &name)
{
    m_frames.insert(name, 0);
    // Threaded loops swap on their render thread. The line is written there,
    // at the swap, so that its time is the frame's; the count is kept on ours.
    connect(
        window, &QQuickWindow::frameSwapped, this, [name] { qCDebug(lcFrames).noquote() << "frame" << name; },
        Qt::DirectConnection);
    connect(
        window, &QQuickWindow::frameSwapped, this, [this, name] { ++m_frames[name]; }, Qt::QueuedConnection);
}

void FrameCounter::countBatch(qulonglong monotonicTimestampMs, const LiveValueList &)
{
    ++m_batches;
    qCDebug(lcBatches) << "batch" << monotonicTimestampMs;
}

} // namespace corvak
