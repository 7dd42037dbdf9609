#pragma once

#include "corvakid.h"

#include <QAbstractListModel>
#include <QHash>
#include <QList>
#include <QTimer>

class ChannelManager;
class LiveClock;

// One row per channel that has delivered a value: name, latest value as
// display text, units, identifier, access level and freshness. Rows are
// ordered by base id, then by whole id, and are never removed one by one.
class LiveDataListModel : public QAbstractListModel
{
    Q_OBJECT
public:
    enum Role
    {
        NameRole = Qt::UserRole,            // 256
        ValueRole = Qt::UserRole + 1,       // 257
        UnitsRole = Qt::UserRole + 2,       // 258
        ChannelIdRole = Qt::UserRole + 3,   // 259
        AccessLevelRole = Qt::UserRole + 4, // 260
        StatusRole = Qt::UserRole + 5       // 261
    };

    explicit LiveDataListModel(ChannelManager *channelManager, QObject *parent = nullptr);
    ~LiveDataListModel() override;

    // Clock seam; the system clock by default. Not owned.
    void setClock(LiveClock *clock);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

public slots:
    void updateValues(qulonglong monotonicTimestampMs, QList<std::pair<CorvakId, QVariant>> values);
    void clear();
    QList<CorvakId> allChannelIds();
    void scanChannelStatus();

private:
    struct Entry
    {
        QVariant value;
        qint64 arrivalMs = 0;
        int status = 2;
    };

    int statusOf(CorvakId id, const Entry *entry, qint64 now) const;

    QHash<CorvakId, Entry> entries; // latest value, arrival time and published status per channel
    QList<CorvakId> rowIds;
    QTimer *statusTimer = nullptr;
    ChannelManager *channelManager = nullptr;
    LiveClock *clock = nullptr;
};
