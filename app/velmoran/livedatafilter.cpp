#include "livedatafilter.h"

#include "channelmanager.h"
#include "liveclock.h"

#include <cmath>

LiveDataFilter::LiveDataFilter(ChannelManager *channelManager, QObject *parent)
    : QObject(parent), channelManager(channelManager), clock(LiveClock::system())
{}

void LiveDataFilter::setClock(LiveClock *c)
{
    clock = c ? c : LiveClock::system();
}

void LiveDataFilter::inputValues(qulonglong monotonicTimestampMs, QList<std::pair<CorvakId, QVariant>> data)
{
    const qulonglong now = qulonglong(clock->epochMs());
    // data is this slot's own copy: changing it leaves the sender's list alone.
    for (auto &[id, value] : data) {
        if (id.isString())
            continue;
        const double x = value.toDouble();
        if (!std::isfinite(x))
            continue;
        const double tc = channelManager ? channelManager->lowpassTimeConstant(id) : 0.0;
        value = QVariant(channelFilter.filter(id, now, x, tc));
    }
    emit outputValues(monotonicTimestampMs, data);
}
