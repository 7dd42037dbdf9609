/*
 * Sorts live value batches by the event bit of their identifiers. The events are counted first, so
 * a batch of one kind is emitted as it came and only a mixed one is split into two new lists.
 */
#include "livevaluedispatcher.h"

#include <algorithm>

LiveValueDispatcher::LiveValueDispatcher(QObject *parent) : QObject(parent) {}

void LiveValueDispatcher::updateLiveValues(qulonglong monotonicTimestampMs,
                                           QList<std::pair<CorvakId, QVariant>> values)
{
    const auto isEvent = [](const std::pair<CorvakId, QVariant> &p) { return p.first.isEvent(); };
    const qsizetype events = std::count_if(values.cbegin(), values.cend(), isEvent);

    // Batches of one kind, the usual case, pass on without a copy.
    if (events == 0) {
        if (!values.isEmpty())
            emit liveDataValuesRecieved(monotonicTimestampMs, values);
        return;
    }
    if (events == values.size()) {
        emit liveEventsRecieved(monotonicTimestampMs, values);
        return;
    }

    LiveValueList eventList;
    LiveValueList dataList;
    // The count sizes both lists exactly: 3 events among 10 values reserve 3 and 7 places.
    eventList.reserve(events);
    dataList.reserve(values.size() - events);
    for (const auto &pair : std::as_const(values))
        (pair.first.isEvent() ? eventList : dataList).append(pair);
    emit liveEventsRecieved(monotonicTimestampMs, eventList);
    emit liveDataValuesRecieved(monotonicTimestampMs, dataList);
}
