#pragma once

#include <QtGlobal>

// The time source of the live-data stages. Stages hold a pointer to one and
// default to the system clock; tests hand them a clock they move by hand, so
// ages and rates are exact without waiting.
class LiveClock
{
public:
    virtual ~LiveClock() = default;

    // Monotonic milliseconds from an arbitrary origin; only differences mean something.
    virtual qint64 monotonicMs() const = 0;
    // Wall-clock milliseconds since 1970-01-01 00:00 UTC.
    virtual qint64 epochMs() const = 0;

    // The system's clocks. Stateless, so one instance serves every stage.
    static LiveClock *system();
};
