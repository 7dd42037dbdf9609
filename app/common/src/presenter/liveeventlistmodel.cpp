/*
 * Holds a short, bounded history of events for a view, newest at row 0. updateEvents stamps a
 * batch with one arrival time, inserts rows while there is room and, once the list is full,
 * overwrites them in place through replaceTop. Rows are never removed singly, so the count only
 * grows up to capacity until clear resets it.
 */
#include "liveeventlistmodel.h"

#include "channelmanagercommon.h"
#include "liveclock.h"

LiveEventListModel::LiveEventListModel(ChannelManagerCommon *channelManager, QObject *parent)
    : QAbstractListModel(parent), channelManager(channelManager), clock(LiveClock::system())
{
    rows.reserve(capacity);
    if (channelManager) {
        connect(channelManager, &ChannelManagerCommon::channelPropertiesChanged, this, [this] {
            if (!rows.isEmpty())
                emit dataChanged(index(0), index(int(rows.size()) - 1),
                                 {ChannelIdRole, NameRole, TimeStampRole});
        });
    }
}

void LiveEventListModel::setClock(LiveClock *c)
{
    clock = c ? c : LiveClock::system();
}

int LiveEventListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(rows.size());
}

QVariant LiveEventListModel::data(const QModelIndex &index, int role) const
{
    const int row = index.row();
    if (row < 0 || row >= rows.size())
        return QVariant();
    const LiveEvent &event = rows.at(row);
    switch (role) {
    case NameRole:
        return channelManager ? channelManager->name(event.id.raw()) : QString();
    case ChannelIdRole:
        return QVariant::fromValue<quint32>(event.id.raw());
    case TimeStampRole:
        return QVariant::fromValue<qint64>(event.timeStamp);
    default:
        return QVariant();
    }
}

QHash<int, QByteArray> LiveEventListModel::roleNames() const
{
    static const QHash<int, QByteArray> names{
        {NameRole, "name"}, {ChannelIdRole, "channelID"}, {TimeStampRole, "timeStamp"}};
    return names;
}

void LiveEventListModel::updateEvents(qulonglong, QList<std::pair<CorvakId, QVariant>> events)
{
    // An empty batch would announce an insertion ending at row -1.
    if (events.isEmpty())
        return;

    // Newest first: the batch backwards, at most the ten last of it.
    const qint64 now = clock->epochMs();
    // The batch is read as oldest first. With 14 events, n is 10 and kept takes events 13 down to
    // 4.
    const qsizetype n = qMin<qsizetype>(events.size(), capacity);
    LiveEvent kept[capacity];
    for (qsizetype i = 0; i < n; ++i)
        kept[i] = LiveEvent{events.at(events.size() - 1 - i).first, now};

    const qsizetype r = rows.size();
    // Everything fits: 3 rows and 4 events insert rows 0 to 3 and make 7.
    if (r + n <= capacity) {
        beginInsertRows(QModelIndex(), 0, int(n) - 1);
        rows.insert(0, n, LiveEvent{});
        std::copy(kept, kept + n, rows.begin());
        endInsertRows();
        return;
    }

    qsizetype newer = n;
    if (r < capacity) {
        // Fill up to ten with the oldest of the kept events, then replace with the rest.
        const qsizetype fill = capacity - r;
        // With 7 rows and 5 events, fill is 3 and newer is 2: kept[2] to kept[4] are inserted
        // first, then kept[0] and kept[1] go on top and push out the two oldest rows.
        newer = n - fill;
        beginInsertRows(QModelIndex(), 0, int(fill) - 1);
        rows.insert(0, fill, LiveEvent{});
        std::copy(kept + newer, kept + n, rows.begin());
        endInsertRows();
    }
    replaceTop(kept, newer);
}

void LiveEventListModel::replaceTop(const LiveEvent *events, qsizetype count)
{
    // rows is full: shift the newest (capacity - count) rows down by count.
    std::move_backward(rows.begin(), rows.end() - count, rows.end());
    // The shift left old copies in the top slots; they are overwritten here. With count equal to
    // capacity nothing was shifted and all rows are replaced.
    std::copy(events, events + count, rows.begin());
    // No roles are given, which tells views that all of them may have changed.
    emit dataChanged(index(0), index(int(rows.size()) - 1));
}

void LiveEventListModel::clear()
{
    beginResetModel();
    rows.clear();
    endResetModel();
}
