/*
 * Sends the finite numbers of a batch through a low-pass per channel and emits one batch for each
 * received, with the same length and order. The smoothing measures time on the clock, read once
 * per batch, while the batch's own timestamp is merely handed on.
 */
#include "livedatafilter.h"

#include "channelmanager.h"
#include "liveclock.h"

#include <cmath>

LiveDataFilter::LiveDataFilter(ChannelManager *channelManager, QObject *parent)
    : QObject(parent), channelManager(channelManager), clock(LiveClock::system())
{}

void LiveDataFilter::setClock(LiveClock *c)
{
    // Null brings back the system clock, so inputValues can use the pointer unchecked.
    clock = c ? c : LiveClock::system();
}

void LiveDataFilter::inputValues(qulonglong monotonicTimestampMs, QList<std::pair<CorvakId, QVariant>> data)
{
    const qulonglong now = qulonglong(clock->epochMs());
    const QMetaType doubleType = QMetaType::fromType<double>();
    // A fresh list rather than the slot's copy changed in place: the copy is
    // shared with the sender, so changing it would first copy every value.
    LiveValueList out;
    out.reserve(data.size());
    for (const auto &pair : std::as_const(data)) {
        const CorvakId id = pair.first;
        const QVariant &value = pair.second;
        if (id.isString()) {
            out.append(pair);
            continue;
        }
        // A stored double is read in place; other types are converted, and what cannot be
        // converted becomes 0.
        const double x = value.metaType() == doubleType ? *static_cast<const double *>(value.constData())
                                                        : value.toDouble();
        if (!std::isfinite(x)) {
            out.append(pair);
            continue;
        }
        // Without a manager the value still goes through the filter, with a time constant of 0.
        const double tc = channelManager ? channelManager->lowpassTimeConstant(id) : 0.0;
        out.emplaceBack(id, QVariant(channelFilter.filter(id, now, x, tc)));
    }
    emit outputValues(monotonicTimestampMs, out);
}
