/*
 * Translates between two role numberings: the channel roles that views ask for and the base
 * model's roles, which depend on the record type the path resolves to. roleNames() rebuilds both
 * maps by matching field names, data() goes from channel role to base role, and
 * notifyDataChanged() goes the other way. Several roles with no field behind them are decoded from
 * the bits of the channel id.
 */
#include "configchannellistmodel.h"

#include "channelroles.h"

namespace {

// Channel roles answered by an element field of the same meaning.
const std::pair<int, const char *> fieldRoles[] = {
    {ChannelIdRole, "id"},
    {TypeIdRole, "type"},
    {NameRole, "name"},
    {AbbreviationRole, "abbreviation"},
    {UnitsRole, "units"},
    {QuantityRole, "quantity"},
    {CategoryRole, "category"},
    {ColorRole, "color"},
    {DecPlacesRole, "decPlaces"},
    {DisplayMinRole, "displayMin"},
    {DisplayMaxRole, "displayMax"},
    {WarningMinRole, "warningMin"},
    {WarningMaxRole, "warningMax"},
    {InterpolateRole, "interpolate"},
    {VariableNameRole, "variableName"},
    {EnumerationTextRole, "enumerationText"},
};

} // namespace

ConfigChannelListModel::ConfigChannelListModel(QObject *parent) : ConfigListModel(parent)
{
    // The base model has field roles only once its path has resolved, so the maps are rebuilt at
    // that moment; the returned names are not needed here.
    connect(this, &ConfigListModel::validChanged, this, [this](bool valid) {
        if (valid)
            roleNames();
    });
}

ConfigChannelListModel::~ConfigChannelListModel() = default;

QHash<int, QByteArray> ConfigChannelListModel::roleNames() const
{
    m_baseRoleNames = ConfigListModel::roleNames();
    buildRoleMaps();
    return channelRoleNames();
}

void ConfigChannelListModel::buildRoleMaps() const
{
    m_channelToBase.clear();
    // A field that the record type lacks maps to 0, which data() answers with an invalid value.
    for (const auto &[channelRole, field] : fieldRoles)
        m_channelToBase.insert(channelRole, m_baseRoleNames.key(QByteArray(field), 0));
    m_baseToChannel.clear();
    for (auto it = m_channelToBase.cbegin(); it != m_channelToBase.cend(); ++it)
        m_baseToChannel.insert(it.value(), it.key());
}

QVariant ConfigChannelListModel::data(const QModelIndex &index, int role) const
{
    if (m_channelToBase.isEmpty())
        roleNames();
    const auto mapped = m_channelToBase.constFind(role);
    if (mapped != m_channelToBase.constEnd())
        return *mapped ? ConfigListModel::data(index, *mapped) : QVariant();
    const int idRole = m_channelToBase.value(ChannelIdRole, 0);
    // The id packs several parts: 0x10020005 gives base id 5, instance 2 and version 0, with the
    // user flag in bit 28 set and the event and string flags clear.
    const quint32 id = quint32(idRole ? ConfigListModel::data(index, idRole).toInt() : 0);
    switch (role) {
    case BaseIdRole:
        return uint(id & 0xFFFFu);
    case InstanceIdRole:
        return uint((id >> 16) & 0xFFu);
    case TypeNameRole:
        return QString();
    case VersionRole:
        return uint((id >> 24) & 1u);
    case IsEventRole:
        return bool(id & (1u << 29));
    case IsStringRole:
        return bool(id & (1u << 30));
    case IsPersistentRole:
        return false;
    case IsUserRole:
        return bool(id & (1u << 28));
    default:
        return {};
    }
}

void ConfigChannelListModel::notifyDataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight,
                                               const QList<int> &roles)
{
    if (m_baseToChannel.isEmpty())
        roleNames();
    QList<int> channelRoles;
    channelRoles.reserve(roles.size());
    // A role without a channel counterpart, such as PathRole, keeps its own number. An empty list
    // stays empty, which Qt reads as a change of all roles.
    for (int role : roles)
        channelRoles.append(m_baseToChannel.value(role, role));
    emit dataChanged(topLeft, bottomRight, channelRoles);
}
