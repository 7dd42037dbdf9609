#pragma once

#include "liveclock.h"

// A clock for the live-data stages that moves only when a test moves it, so
// ages, rates and filter steps are exact and no test waits for real time.
class ManualClock : public LiveClock
{
public:
    explicit ManualClock(qint64 monotonicMs = 1'000'000, qint64 epochMs = 1'700'000'000'000)
        : mono(monotonicMs), epoch(epochMs)
    {}

    qint64 monotonicMs() const override { return mono; }
    qint64 epochMs() const override { return epoch; }

    // Moves both clocks forward.
    void advance(qint64 ms)
    {
        mono += ms;
        epoch += ms;
    }
    void setEpochMs(qint64 ms) { epoch = ms; }
    // Sets both clocks to ms.
    void setNow(qint64 ms) { mono = epoch = ms; }

private:
    qint64 mono;
    qint64 epoch;
};
