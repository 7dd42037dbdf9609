#pragma once

#include "corvakid.h"

#include <QHash>
#include <QObject>

// First-order low-pass filter state of every channel: the discrete RC filter
// y = (1 - e) * y_prev + e * x with e = dt / (RC + dt). Shared by the live
// stream and the data logger, each holding its own instance.
class ChannelFilter : public QObject
{
    Q_OBJECT
public:
    explicit ChannelFilter(QObject *parent = nullptr);
    ~ChannelFilter() override;

    // Filters one sample of a channel taken at timestampMs and updates the
    // channel's state. timeConstantS is RC in seconds; 0, negative or NaN
    // lets the sample through unchanged (it still becomes the state). A NaN or
    // infinite sample is returned as it is and leaves the state alone. A
    // channel's first sample, and any sample after one stamped 0, passes as is.
    double filter(CorvakId id, qulonglong timestampMs, double value, double timeConstantS);

    // Forgets every channel, so each one's next sample passes unchanged.
    void clear();

private:
    struct LowpassState
    {
        qulonglong lastTimestampMs = 0;
        double lastValue = 0.0;
    };

    QHash<CorvakId, LowpassState> states;
};
