#pragma once

#include <QtGlobal>

// Figures of the program's own process that the process-statistics presenter
// shows. Times are in 100-nanosecond units, memory in bytes.
class ProcessSampler
{
public:
    struct Times
    {
        quint64 wallClock = 0;
        quint64 kernel = 0;
        quint64 user = 0;
    };
    struct Memory
    {
        quint64 workingSet = 0;
        quint64 pageFileUsage = 0;
    };

    virtual ~ProcessSampler();

    virtual Times times() = 0;
    // False when the figures could not be read.
    virtual bool memory(Memory &memory) = 0;
};
