#pragma once

#include "corvakid.h"

#include <QHash>
#include <QObject>
#include <QTimer>

class ChannelManager;
class LiveClock;
class RealtimeChannelNotifier;

// The latest value of every live channel with the time it arrived and its
// freshness: active while younger than 1500 ms, stale from 1500 ms, timed out
// from 5000 ms or before any value; a never-stale channel is always active.
class RealtimeChannelData : public QObject
{
    Q_OBJECT
public:
    enum class ChannelStatus
    {
        Active = 0,
        Stale = 1,
        TimedOut = 2
    };
    Q_ENUM(ChannelStatus)

    static constexpr qint64 staleAfterMs = 1500;
    static constexpr qint64 timedOutAfterMs = 5000;
    static constexpr int statusScanIntervalMs = 250;

    // The status of a value of that age, before the never-stale rule.
    static constexpr ChannelStatus statusForAge(qint64 ageMs)
    {
        return ageMs < staleAfterMs      ? ChannelStatus::Active
               : ageMs < timedOutAfterMs ? ChannelStatus::Stale
                                         : ChannelStatus::TimedOut;
    }

    explicit RealtimeChannelData(ChannelManager *channelManager, QObject *parent = nullptr);
    ~RealtimeChannelData() override;

    // Clock seam; the system clock by default. Not owned.
    void setClock(LiveClock *clock);

    ChannelManager *channelManager() const { return m_channelManager; }

    // The status of the channel now, computed afresh.
    ChannelStatus channelStatus(CorvakId id) const;

    // Signals each batch that carries the channel, after realtimeChannelValuesChanged.
    // Made on first request and owned by this store.
    RealtimeChannelNotifier *notifier(CorvakId id);

public slots:
    void realtimeChannelValuesUpdate(qulonglong monotonicTimestampMs,
                                     QList<std::pair<CorvakId, QVariant>> newValues);
    // The latest value; invalid when none arrived.
    QVariant getChannelValue(CorvakId::Raw channelId);
    void scanChannelStatus();

signals:
    void realtimeChannelValuesChanged(qulonglong monotonicTimestampMs,
                                      QList<std::pair<CorvakId, QVariant>> newValues);
    void realtimeChannelStatusChanged();

private:
    // Value, arrival time and last status of one channel, kept together so
    // that a value costs one hash lookup.
    struct Entry
    {
        QVariant value;
        qint64 arrivalMs = 0;
        ChannelStatus status = ChannelStatus::TimedOut;
    };

    ChannelStatus statusAt(CorvakId id, const Entry &entry, qint64 now) const;

    QHash<CorvakId, Entry> entries;
    QHash<CorvakId, RealtimeChannelNotifier *> notifiers;
    QTimer *statusTimer = nullptr;
    ChannelManager *m_channelManager = nullptr;
    LiveClock *clock = nullptr;
};
