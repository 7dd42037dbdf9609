#pragma once

#include "corvakid.h"

#include <QHash>
#include <QObject>
#include <QQmlPropertyMap>

class RealtimeChannelData;

// Mirrors every live value into a property map keyed "id<raw channel id>".
// The map announces nothing itself; channelValuesChanged, once per batch, is
// the only notification.
class RealtimeChannelValuesModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QQmlPropertyMap *channelValues READ channelValues NOTIFY channelValuesChanged)
public:
    // The source is only the object whose signal the composition connects; no reference is kept.
    explicit RealtimeChannelValuesModel(RealtimeChannelData *source, QObject *parent = nullptr);

    QQmlPropertyMap *channelValues() const { return map; }

public slots:
    void updateChannelValues(qulonglong timestampMonotonic, QList<std::pair<CorvakId, QVariant>> newValues);

signals:
    void channelValuesChanged(QQmlPropertyMap *channelValues);

private:
    // The key of a channel and the value last put under it: formatted once,
    // and a value that did not change is not put again.
    struct Slot
    {
        QString key;
        QVariant last;
    };

    QQmlPropertyMap *map = nullptr;
    QHash<CorvakId, Slot> slotsById;
    QHash<QString, CorvakId> idsByKey; // for writes that come from QML
};
