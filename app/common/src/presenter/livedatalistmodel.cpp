/*
 * Turns batches of channel values into list rows, one per channel seen, and tracks how fresh each
 * value is. updateValues stores the batch in entries and rebuilds rowIds when a new channel
 * appears; entries serves lookup by id, rowIds the row order. A timer then rescans the rows and
 * announces a status that has changed through age alone. Names, units and display text are asked
 * of the channel manager at read time, so its change signals are passed on as dataChanged.
 */
#include "livedatalistmodel.h"

#include "channelmanager.h"
#include "liveclock.h"
#include "livevalueassign.h"
#include "realtimechanneldata.h"

#include <algorithm>

LiveDataListModel::LiveDataListModel(ChannelManager *channelManager, QObject *parent)
    : QAbstractListModel(parent), statusTimer(new QTimer(this)), channelManager(channelManager),
      clock(LiveClock::system())
{
    qRegisterMetaType<LiveValueList>("QVector<QPair<CorvakId,QVariant>>");
    statusTimer->setInterval(RealtimeChannelData::statusScanIntervalMs);
    statusTimer->setSingleShot(false);
    connect(statusTimer, &QTimer::timeout, this, &LiveDataListModel::scanChannelStatus);
    if (channelManager) {
        // The signal names no channel, so the whole range is announced. An empty model has no last
        // row to point at and stays silent.
        connect(channelManager, &ChannelManagerCommon::channelPropertiesChanged, this, [this] {
            if (!rowIds.isEmpty())
                emit dataChanged(index(0), index(int(rowIds.size()) - 1), {NameRole, UnitsRole});
        });
        // A channel without a row is skipped. The value goes with the units because its display
        // text also comes from the channel manager.
        connect(channelManager, &ChannelManagerCommon::channelUnitsChanged, this, [this](CorvakId id) {
            const qsizetype row = rowIds.indexOf(id);
            if (row >= 0)
                emit dataChanged(index(int(row)), index(int(row)), {ValueRole, UnitsRole});
        });
    }
}

LiveDataListModel::~LiveDataListModel() = default;

void LiveDataListModel::setClock(LiveClock *c)
{
    // Stored arrival times are compared with whichever clock is current, so a clock set after
    // values have arrived mixes two time bases.
    clock = c ? c : LiveClock::system();
}

int LiveDataListModel::statusOf(CorvakId id, const Entry *entry, qint64 now) const
{
    // Checked before the entry, so such a channel is Active even when no value is held for it.
    if (channelManager && channelManager->neverStale(id))
        return int(RealtimeChannelData::ChannelStatus::Active);
    if (!entry)
        return int(RealtimeChannelData::ChannelStatus::TimedOut);
    return int(RealtimeChannelData::statusForAge(now - entry->arrivalMs));
}

int LiveDataListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(rowIds.size());
}

QVariant LiveDataListModel::data(const QModelIndex &index, int role) const
{
    const int row = index.row();
    if (row < 0 || row >= rowIds.size())
        return QVariant();
    const CorvakId id = rowIds.at(row);
    switch (role) {
    case NameRole:
        return channelManager ? channelManager->name(id.raw()) : QString();
    case ValueRole: {
        const auto it = entries.constFind(id);
        // A channel without an entry yields an invalid QVariant, which still goes through
        // displayValue.
        const QVariant v = it == entries.cend() ? QVariant() : it->value;
        return channelManager ? channelManager->displayValue(id.raw(), v, true) : v.toString();
    }
    case UnitsRole:
        return channelManager ? channelManager->units(id.raw()) : QString();
    case ChannelIdRole:
        return QVariant::fromValue<quint32>(id.raw());
    case AccessLevelRole:
        return channelManager ? int(channelManager->accessLevel(id.raw())) : 0;
    case StatusRole: {
        const auto it = entries.constFind(id);
        // Computed at read time rather than taken from the entry, so a reader can see a new status
        // before the next scan announces it.
        return statusOf(id, it == entries.cend() ? nullptr : &*it, clock->monotonicMs());
    }
    default:
        return QVariant();
    }
}

QHash<int, QByteArray> LiveDataListModel::roleNames() const
{
    static const QHash<int, QByteArray> names{{NameRole, "name"},
                                              {ValueRole, "value"},
                                              {UnitsRole, "units"},
                                              {ChannelIdRole, "channelID"},
                                              {AccessLevelRole, "accessLevel"},
                                              {StatusRole, "status"}};
    return names;
}

void LiveDataListModel::updateValues(qulonglong, QList<std::pair<CorvakId, QVariant>> values)
{
    const qint64 now = clock->monotonicMs();
    const qsizetype before = entries.size();
    for (const auto &[id, value] : std::as_const(values)) {
        // Inserts a default entry for an unseen id, which is what the size comparison below
        // detects. If an id occurs twice in a batch, the later value wins.
        Entry &e = entries[id];
        assignLiveValue(e.value, value);
        e.arrivalMs = now;
        e.status = int(RealtimeChannelData::ChannelStatus::Active); // just arrived
    }
    // Starting a running QTimer restarts its interval, so frequent batches would keep postponing
    // the scan without this check.
    if (!statusTimer->isActive() && !entries.isEmpty())
        statusTimer->start();

    // Entries are only added here, so a changed size means new channels, whose sorted places may
    // lie anywhere: the model is reset instead of inserting rows.
    if (entries.size() != before) {
        beginResetModel();
        rowIds = entries.keys();
        // Hash keys come in no useful order. The raw id breaks ties between ids with the same base
        // id, so the order is the same at each rebuild.
        std::sort(rowIds.begin(), rowIds.end(), [](CorvakId a, CorvakId b) {
            return a.baseId() != b.baseId() ? a.baseId() < b.baseId() : a.raw() < b.raw();
        });
        endResetModel();
    } else if (!rowIds.isEmpty()) {
        emit dataChanged(index(0), index(int(rowIds.size()) - 1), {ValueRole, StatusRole});
    }
}

void LiveDataListModel::clear()
{
    beginResetModel();
    statusTimer->stop();
    entries.clear();
    rowIds.clear();
    endResetModel();
}

QList<CorvakId> LiveDataListModel::allChannelIds()
{
    return rowIds;
}

void LiveDataListModel::scanChannelStatus()
{
    // The timer stops itself once there are no rows; the next batch of values starts it again.
    if (rowIds.isEmpty()) {
        statusTimer->stop();
        return;
    }
    const qint64 now = clock->monotonicMs();
    for (qsizetype row = 0; row < rowIds.size(); ++row) {
        const CorvakId id = rowIds.at(row);
        auto it = entries.find(id);
        if (it == entries.end())
            continue;
        const int s = statusOf(id, &*it, now);
        // The entry keeps the last status recorded, so a row is announced once per change and not
        // on each tick.
        if (s != it->status) {
            it->status = s;
            emit dataChanged(index(int(row)), index(int(row)), {StatusRole});
        }
    }
}
