#pragma once

#include <QtGlobal>

#include <limits>

// A time on the data logger's clock: signed milliseconds.
using TimestampMs = qint64;

// Time arithmetic on times from outside (the network, files): held at the ends
// of the range instead of overflowing.
inline TimestampMs addMs(TimestampMs a, qint64 b)
{
    TimestampMs sum = 0;
    if (!__builtin_add_overflow(a, b, &sum))
        return sum;
    return b > 0 ? std::numeric_limits<TimestampMs>::max() : std::numeric_limits<TimestampMs>::min();
}

inline TimestampMs subMs(TimestampMs a, qint64 b)
{
    TimestampMs difference = 0;
    if (!__builtin_sub_overflow(a, b, &difference))
        return difference;
    return b < 0 ? std::numeric_limits<TimestampMs>::max() : std::numeric_limits<TimestampMs>::min();
}
