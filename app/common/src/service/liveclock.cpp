/*
 * Supplies the system time source: elapsed time comes from steady_clock, which corrections of the
 * wall clock do not move, and the date from QDateTime.
 */
#include "liveclock.h"

#include <QDateTime>

#include <chrono>

namespace {

class SystemLiveClock final : public LiveClock
{
public:
    qint64 monotonicMs() const override
    {
        using namespace std::chrono;
        return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
    }
    qint64 epochMs() const override { return QDateTime::currentMSecsSinceEpoch(); }
};

} // namespace

LiveClock *LiveClock::system()
{
    static SystemLiveClock clock;
    return &clock;
}
