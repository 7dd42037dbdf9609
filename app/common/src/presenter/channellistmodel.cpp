/*
 * Presents a list of channel records through a pointer, without copying or owning it, so the list
 * has to outlive the model or be replaced through setChannels(). Views learn of changes only
 * through the methods here: whole lists are exchanged inside a model reset, and a single record
 * edited by the owner is reported with notifyRowChanged(). data() then reads the current record on
 * each request.
 */
#include "channellistmodel.h"

#include "channelroles.h"

ChannelListModel::ChannelListModel(QObject *parent) : QAbstractListModel(parent) {}

void ChannelListModel::setChannels(const QList<ChannelInfo> *channels)
{
    beginResetModel();
    // A null pointer is allowed and leaves the model with no rows.
    m_channels = channels;
    endResetModel();
}

void ChannelListModel::replaceChannels(QList<ChannelInfo> *channels, QList<ChannelInfo> &&newChannels)
{
    // The reset has to open before the list is overwritten, since the model may already point at
    // that same list and its row count changes with the assignment.
    beginResetModel();
    *channels = std::move(newChannels);
    m_channels = channels;
    endResetModel();
}

void ChannelListModel::notifyRowChanged(int row)
{
    // The record has to be changed before this call, as views may read it again while the signal
    // is delivered. The empty role list stands for all roles.
    const QModelIndex changed = index(row, 0);
    emit dataChanged(changed, changed, {});
}

int ChannelListModel::rowCount(const QModelIndex &) const
{
    return m_channels ? int(m_channels->size()) : 0;
}

QVariant ChannelListModel::data(const QModelIndex &index, int role) const
{
    // Indexes that belong to no model, or to a row beyond the current list, get an empty value
    // instead of reaching at().
    if (index.row() < 0 || index.column() < 0 || !index.model() || !m_channels ||
        index.row() >= m_channels->size())
        return {};
    const ChannelInfo &c = m_channels->at(index.row());
    switch (role) {
    case ChannelIdRole:
        return uint(c.id);
    case BaseIdRole:
        // The low 16 bits are the base id and the next eight the instance: 0x00020105 gives base
        // id 0x0105 here and instance 2 below.
        return uint(c.id & 0xFFFFu);
    case InstanceIdRole:
        return uint((c.id >> 16) & 0xFFu);
    case NameRole:
        return c.name;
    case AbbreviationRole:
        return c.abbreviation;
    case BaseUnitsRole:
        return c.baseUnits;
    case BaseUnitsIdRole:
        return uint(c.baseUnitsId);
    case UnitsRole:
        return c.units;
    case UnitsIdRole:
        return uint(c.unitsId);
    case QuantityRole:
        return c.quantity;
    case VersionRole:
        // A constant, like IsUserRole below: the record is not consulted.
        return 0;
    case IsEventRole:
        return c.isEvent;
    case IsStringRole:
        return c.isString;
    case CategoryRole:
        return c.category;
    case ColorRole:
        return c.color;
    case DecPlacesRole:
        return c.decPlaces;
    case DisplayMinRole:
        return c.displayMin;
    case DisplayMaxRole:
        return c.displayMax;
    case WarningMinRole:
        return c.warningMin;
    case WarningMaxRole:
        return c.warningMax;
    case InterpolateRole:
        return c.interpolate;
    case VariableNameRole:
        return c.variableName;
    case AccessLevelRole:
        return c.accessLevel;
    case IsUserRole:
        return false;
    default:
        // typeName, typeId, isPersistent, enumerationText and Qt's own roles hold nothing.
        return {};
    }
}

QHash<int, QByteArray> ChannelListModel::roleNames() const
{
    return channelRoleNames();
}
