#pragma once

#include <QObject>

// Tells the views of one channel that a batch carried it, so that a batch
// costs as many refreshes as it carries watched channels.
class RealtimeChannelNotifier : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

signals:
    void valueArrived();
};
