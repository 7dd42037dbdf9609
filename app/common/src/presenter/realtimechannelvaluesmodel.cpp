#include "realtimechannelvaluesmodel.h"

#include <QSignalBlocker>

RealtimeChannelValuesModel::RealtimeChannelValuesModel(RealtimeChannelData *, QObject *parent)
    : QObject(parent), map(new QQmlPropertyMap(this))
{
    // A value QML wrote is not the one last put there: the next batch writes again.
    connect(map, &QQmlPropertyMap::valueChanged, this, [this](const QString &key) {
        const auto id = idsByKey.constFind(key);
        if (id != idsByKey.cend())
            slotsById[*id].last = QVariant();
    });
}

void RealtimeChannelValuesModel::updateChannelValues(qulonglong,
                                                     QList<std::pair<CorvakId, QVariant>> newValues)
{
    {
        // The map's own per-key notifications stay silent, as a write through
        // its modifiable reference would leave them; insert() is used because
        // that reference costs a linear search over all keys.
        const QSignalBlocker silent(map);
        const QMetaType doubleType = QMetaType::fromType<double>();
        for (const auto &[id, value] : std::as_const(newValues)) {
            auto slot = slotsById.find(id);
            if (slot == slotsById.end()) {
                slot = slotsById.insert(id, Slot{QStringLiteral("id%1").arg(id.raw()), QVariant()});
                idsByKey.insert(slot->key, id);
            } else if (value.metaType() == doubleType && slot->last.metaType() == doubleType &&
                       *static_cast<const double *>(value.constData()) ==
                           *static_cast<const double *>(slot->last.constData())) {
                continue; // the map holds this very number already
            }
            map->insert(slot->key, value);
            slot->last = value;
        }
    }
    emit channelValuesChanged(map);
}
