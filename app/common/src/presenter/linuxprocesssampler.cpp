#include "linuxprocesssampler.h"

#include <QFile>

#include <sys/resource.h>
#include <time.h>

namespace {
quint64 ticks(const timeval &t)
{
    return quint64(t.tv_sec) * 10000000u + quint64(t.tv_usec) * 10u;
}
} // namespace

ProcessSampler::Times LinuxProcessSampler::times()
{
    Times times;
    timespec now{};
    // Only intervals are taken from it: a monotonic clock keeps a clock
    // adjustment from showing as a burst or a gap of CPU load.
    clock_gettime(CLOCK_MONOTONIC, &now);
    times.wallClock = quint64(now.tv_sec) * 10000000u + quint64(now.tv_nsec) / 100u;
    rusage usage{};
    if (getrusage(RUSAGE_SELF, &usage) == 0) {
        times.kernel = ticks(usage.ru_stime);
        times.user = ticks(usage.ru_utime);
    }
    return times;
}

bool LinuxProcessSampler::memory(Memory &memory)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    bool rss = false;
    bool data = false;
    // procfs files report no size, so read them whole rather than to "the end".
    // Lines such as "VmRSS:\t  123456 kB".
    const QList<QByteArray> lines = status.readAll().split('\n');
    for (const QByteArray &line : lines) {
        const auto kibibytes = [&line](bool &found) {
            const QList<QByteArray> parts = line.simplified().split(' ');
            bool ok = false;
            const quint64 value = parts.size() >= 2 ? parts.at(1).toULongLong(&ok) : 0;
            found = ok;
            return value * 1024u;
        };
        if (line.startsWith("VmRSS:"))
            memory.workingSet = kibibytes(rss);
        else if (line.startsWith("VmData:"))
            memory.pageFileUsage = kibibytes(data);
    }
    return rss && data;
}
