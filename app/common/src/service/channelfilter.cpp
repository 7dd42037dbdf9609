/*
 * Smooths each channel's samples with a low-pass filter weighted by the time between them, keeping
 * the last output and stamp per channel until clear().
 */
#include "channelfilter.h"

#include <cmath>

ChannelFilter::ChannelFilter(QObject *parent) : QObject(parent) {}

ChannelFilter::~ChannelFilter() = default;

double ChannelFilter::filter(CorvakId id, qulonglong timestampMs, double value, double timeConstantS)
{
    if (!std::isfinite(value))
        return value;

    LowpassState &state = states[id];
    double y = value;
    if (state.lastTimestampMs != 0) {
        // Stays 1 for a repeated stamp or without a time constant: the sample replaces the state.
        double e = 1.0;
        if (timeConstantS > 0.0 && timestampMs != state.lastTimestampMs) {
            // Unsigned on purpose: an earlier stamp wraps to a huge dt, so e ~ 1.
            const double dt = double(timestampMs - state.lastTimestampMs);
            e = dt / (timeConstantS * 1000.0 + dt);
        }
        // With 0.1 s and a dt of 100 ms, e is 0.5: 10 followed by 20 gives 15.
        y = (1.0 - e) * state.lastValue + e * value;
    }
    state.lastValue = y;
    state.lastTimestampMs = timestampMs;
    return y;
}

void ChannelFilter::clear()
{
    states.clear();
}
