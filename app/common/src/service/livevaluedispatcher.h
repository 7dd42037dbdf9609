#pragma once

#include "corvakid.h"

#include <QObject>

// Splits every live value batch into its events (identifiers with the event
// bit) and its data values, keeping the order within each half. Events go out
// before the data of the same batch; an empty half is not emitted.
class LiveValueDispatcher : public QObject
{
    Q_OBJECT
public:
    explicit LiveValueDispatcher(QObject *parent = nullptr);

public slots:
    void updateLiveValues(qulonglong monotonicTimestampMs, QList<std::pair<CorvakId, QVariant>> values);

signals:
    void liveDataValuesRecieved(qulonglong monotonicTimestampMs, QList<std::pair<CorvakId, QVariant>> values);
    void liveEventsRecieved(qulonglong monotonicTimestampMs, QList<std::pair<CorvakId, QVariant>> values);
};
