/*
 * Maps the channel roles to the names by which QML delegates reach them. The table is built on
 * first use and then kept for the life of the process, so models can ask for it repeatedly at
 * little cost.
 */
#include "channelroles.h"

namespace {

QHash<int, QByteArray> buildChannelRoleNames()
{
    QHash<int, QByteArray> roles;
    // One slot for each of the 28 roles, 256 to 283; a new role needs its own insert below, or QML
    // cannot reach it by name.
    roles.reserve(28);
    roles.insert(ChannelIdRole, "channelId");
    roles.insert(BaseIdRole, "baseId");
    roles.insert(InstanceIdRole, "instanceId");
    roles.insert(TypeNameRole, "typeName");
    roles.insert(TypeIdRole, "typeId");
    roles.insert(NameRole, "name");
    roles.insert(AbbreviationRole, "abbreviation");
    roles.insert(BaseUnitsRole, "baseUnits");
    roles.insert(BaseUnitsIdRole, "baseUnitsId");
    roles.insert(UnitsRole, "units");
    roles.insert(UnitsIdRole, "unitsId");
    roles.insert(QuantityRole, "quantity");
    roles.insert(VersionRole, "version");
    roles.insert(IsEventRole, "isEvent");
    roles.insert(IsStringRole, "isString");
    roles.insert(IsPersistentRole, "isPersistent");
    roles.insert(CategoryRole, "category");
    roles.insert(ColorRole, "color");
    roles.insert(DecPlacesRole, "decPlaces");
    roles.insert(DisplayMinRole, "displayMin");
    roles.insert(DisplayMaxRole, "displayMax");
    roles.insert(WarningMinRole, "warningMin");
    roles.insert(WarningMaxRole, "warningMax");
    roles.insert(InterpolateRole, "interpolate");
    roles.insert(VariableNameRole, "variableName");
    roles.insert(EnumerationTextRole, "enumerationText");
    roles.insert(IsUserRole, "isUser");
    roles.insert(AccessLevelRole, "accessLevel");
    return roles;
}

} // namespace

QHash<int, QByteArray> channelRoleNames()
{
    // Initialised once, even if several threads call at the same time. A caller that inserts into
    // its returned copy detaches it, and this table stays as it is.
    static const QHash<int, QByteArray> roles = buildChannelRoleNames();
    return roles;
}
