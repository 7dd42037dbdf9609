/*
 * Turns the sampler's running time totals into a load figure. The constructor takes a first
 * reading as the baseline, then a timer calls update each second, which works on the difference to
 * the previous reading and emits a signal only for a figure that changed.
 */
#include "processpresenter.h"

#include "linuxprocesssampler.h"

#include <QTimer>

#include <cmath>

namespace {
constexpr double mebibyte = 1048576.0;
} // namespace

ProcessPresenter *ProcessPresenter::instance()
{
    // Built once, on the first call, and without a parent. Its timer belongs to the thread making
    // that call, which needs a running event loop.
    static ProcessPresenter presenter(std::make_unique<LinuxProcessSampler>());
    return &presenter;
}

// The sampler must not be null, as it is read at once. m_previous is filled through m_sampler, so
// m_sampler has to stay declared before it.
ProcessPresenter::ProcessPresenter(std::unique_ptr<ProcessSampler> sampler, QObject *parent)
    : QObject(parent), m_sampler(std::move(sampler)), m_previous(m_sampler->times()),
      m_timer(new QTimer(this))
{
    m_timer->setInterval(1000);
    connect(m_timer, &QTimer::timeout, this, &ProcessPresenter::update);
    m_timer->start();
}

ProcessPresenter::~ProcessPresenter() = default;

void ProcessPresenter::update()
{
    const ProcessSampler::Times now = m_sampler->times();
    // Converting before subtracting matters: the counters are unsigned, and a clock that went back
    // would wrap to a huge positive difference.
    const double wall = double(now.wallClock) - double(m_previous.wallClock);
    const double busy =
        (double(now.kernel) - double(m_previous.kernel)) + (double(now.user) - double(m_previous.user));
    // Stored even when the interval is unusable, so the next one starts from this reading.
    m_previous = now;
    // A clock that did not move (or went back) gives no figure; keep the last.
    if (wall > 0) {
        // Busy 2,345,678 of 10,000,000 units gives 234.57, rounded to 235, so 23.5 percent. Two
        // fully busy cores give 200.
        const double cpu = std::round(busy / wall * 1000.0) / 10.0;
        if (cpu != m_cpuUsage) {
            m_cpuUsage = cpu;
            emit cpuUsageChanged(cpu);
        }
    }

    // When the read fails, both memory figures drop to 0, whereas the CPU figure keeps its last
    // value.
    ProcessSampler::Memory memory;
    double physical = 0.0;
    double reserved = 0.0;
    if (m_sampler->memory(memory)) {
        // Rounded before the comparison below, so changes within the same whole MiB emit nothing:
        // 50.5 MiB shows as 51.
        physical = std::round(double(memory.workingSet) / mebibyte);
        reserved = std::round(double(memory.pageFileUsage) / mebibyte);
    }
    if (physical != m_physicalMemUsageMB) {
        m_physicalMemUsageMB = physical;
        emit physicalMemUsageMBChanged(physical);
    }
    if (reserved != m_reservedMemUsageMB) {
        m_reservedMemUsageMB = reserved;
        emit reservedMemUsageMBChanged(reserved);
    }
}
