#pragma once

#include "channelfilter.h"
#include "corvakid.h"

#include <QObject>

class ChannelManager;
class LiveClock;

// Smooths the numeric live values channel by channel with the registry's
// low-pass time constants. Its time base is the arrival time of each batch;
// text values, NaN and infinities pass untouched.
class LiveDataFilter : public QObject
{
    Q_OBJECT
public:
    explicit LiveDataFilter(ChannelManager *channelManager, QObject *parent = nullptr);

    // Clock seam (the wall clock); the system clock by default. Not owned.
    void setClock(LiveClock *clock);

public slots:
    void inputValues(qulonglong monotonicTimestampMs, QList<std::pair<CorvakId, QVariant>> data);

signals:
    void outputValues(qulonglong monotonicTimestampMs, QList<std::pair<CorvakId, QVariant>> data);

private:
    ChannelFilter channelFilter;
    ChannelManager *channelManager = nullptr;
    LiveClock *clock = nullptr;
};
