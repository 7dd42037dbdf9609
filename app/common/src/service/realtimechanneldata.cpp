/*
 * Keeps the latest value of each channel with its arrival time and last known status.
 * realtimeChannelValuesUpdate stores a whole batch before it emits, so a slot that asks for a
 * value gets the new one. A repeating timer rescans the ages, because a channel that falls silent
 * causes no call that would notice it. Ages come from the replaceable clock; the batch timestamp
 * is only passed on.
 */
#include "realtimechanneldata.h"

#include "channelmanager.h"
#include "liveclock.h"
#include "livevalueassign.h"
#include "realtimechannelnotifier.h"

RealtimeChannelData::RealtimeChannelData(ChannelManager *channelManager, QObject *parent)
    : QObject(parent), statusTimer(new QTimer(this)), m_channelManager(channelManager),
      clock(LiveClock::system())
{
    statusTimer->setInterval(statusScanIntervalMs);
    statusTimer->setSingleShot(false);
    connect(statusTimer, &QTimer::timeout, this, &RealtimeChannelData::scanChannelStatus);
}

RealtimeChannelData::~RealtimeChannelData() = default;

void RealtimeChannelData::setClock(LiveClock *c)
{
    // Null brings back the system clock. A clock passed in is not owned and must live as long as
    // it is set.
    clock = c ? c : LiveClock::system();
}

RealtimeChannelData::ChannelStatus RealtimeChannelData::statusAt(CorvakId id, const Entry &entry,
                                                                 qint64 now) const
{
    if (m_channelManager && m_channelManager->neverStale(id))
        return ChannelStatus::Active;
    return statusForAge(now - entry.arrivalMs);
}

RealtimeChannelData::ChannelStatus RealtimeChannelData::channelStatus(CorvakId id) const
{
    if (m_channelManager && m_channelManager->neverStale(id))
        return ChannelStatus::Active;
    const auto it = entries.constFind(id);
    if (it == entries.cend())
        return ChannelStatus::TimedOut;
    // Worked out from the present age, not read from the stored status, which can lag until the
    // next scan.
    return statusForAge(clock->monotonicMs() - it->arrivalMs);
}

void RealtimeChannelData::realtimeChannelValuesUpdate(qulonglong monotonicTimestampMs,
                                                      QList<std::pair<CorvakId, QVariant>> newValues)
{
    const qint64 now = clock->monotonicMs();
    bool changed = false;
    for (const auto &[id, value] : std::as_const(newValues)) {
        auto it = entries.find(id);
        ChannelStatus old;
        if (it == entries.end()) {
            // Before its first value a channel counts as timed out, unless never-stale.
            old = (m_channelManager && m_channelManager->neverStale(id)) ? ChannelStatus::Active
                                                                         : ChannelStatus::TimedOut;
            it = entries.insert(id, Entry{});
        } else {
            old = it->status;
        }
        assignLiveValue(it->value, value);
        it->arrivalMs = now;
        it->status = ChannelStatus::Active; // age 0 is active, never-stale or not
        // Collected over the batch, so the status signal goes out at most once, and only if some
        // channel was not active before.
        changed |= old != ChannelStatus::Active;
    }
    if (!statusTimer->isActive() && !entries.isEmpty())
        statusTimer->start();
    if (changed)
        emit realtimeChannelStatusChanged();
    emit realtimeChannelValuesChanged(monotonicTimestampMs, newValues);
    if (notifiers.isEmpty())
        return;
    for (const auto &pair : std::as_const(newValues)) {
        // value() leaves the container alone, where operator[] would insert a null entry for each
        // channel without a notifier.
        if (RealtimeChannelNotifier *n = notifiers.value(pair.first))
            emit n->valueArrived();
    }
}

RealtimeChannelNotifier *RealtimeChannelData::notifier(CorvakId id)
{
    // The reference points into the container, so the assignment below stores the new notifier;
    // later calls for the id return the same one.
    RealtimeChannelNotifier *&n = notifiers[id];
    if (!n)
        n = new RealtimeChannelNotifier(this);
    return n;
}

QVariant RealtimeChannelData::getChannelValue(CorvakId::Raw channelId)
{
    const auto it = entries.constFind(CorvakId(channelId));
    return it == entries.cend() ? QVariant() : it->value;
}

void RealtimeChannelData::scanChannelStatus()
{
    if (entries.isEmpty()) {
        statusTimer->stop();
        return;
    }
    const qint64 now = clock->monotonicMs();
    bool changed = false;
    for (auto it = entries.begin(); it != entries.end(); ++it) {
        const ChannelStatus s = statusAt(it.key(), *it, now);
        // Only a change against the stored status counts, so a channel that stays timed out is not
        // reported at every scan.
        if (s != it->status) {
            it->status = s;
            changed = true;
        }
    }
    if (changed)
        emit realtimeChannelStatusChanged();
}
