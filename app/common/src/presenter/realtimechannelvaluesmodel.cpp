#include "realtimechannelvaluesmodel.h"

#include <QSignalBlocker>

RealtimeChannelValuesModel::RealtimeChannelValuesModel(RealtimeChannelData *, QObject *parent)
    : QObject(parent), map(new QQmlPropertyMap(this))
{}

void RealtimeChannelValuesModel::updateChannelValues(qulonglong,
                                                     QList<std::pair<CorvakId, QVariant>> newValues)
{
    {
        // The map's own per-key notifications stay silent, as a write through
        // its modifiable reference would leave them; insert() is used because
        // that reference costs a linear search over all keys.
        const QSignalBlocker silent(map);
        for (const auto &[id, value] : std::as_const(newValues)) {
            auto key = keys.constFind(id);
            if (key == keys.cend())
                key = keys.insert(id, QStringLiteral("id%1").arg(id.raw()));
            map->insert(*key, value);
        }
    }
    emit channelValuesChanged(map);
}
