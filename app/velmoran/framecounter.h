#pragma once

#include "corvakid.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QString>

class QQuickWindow;

namespace corvak {

// Counts the frames each window shows and the batches the multiplexer passes
// on, whichever render loop draws: a frame is a window's frameSwapped. With
// "velmoran.frames.debug=true" in QT_LOGGING_RULES each frame also writes a
// line "frame <window name>", with "velmoran.batches.debug=true" each batch a
// line "batch <timestamp>", for scripts that compare the two rates.
class FrameCounter : public QObject
{
    Q_OBJECT
public:
    explicit FrameCounter(QObject *parent = nullptr);
    ~FrameCounter() override;

    // Counts the frames of window under name until the window is destroyed.
    void watch(QQuickWindow *window, const QString &name);

    int frames(const QString &name) const { return m_frames.value(name); }
    int batches() const { return m_batches; }

public slots:
    void countBatch(qulonglong monotonicTimestampMs, const LiveValueList &data);

private:
    QHash<QString, int> m_frames;
    int m_batches = 0;
};

} // namespace corvak
