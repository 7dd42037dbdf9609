#pragma once

#include <QByteArray>
#include <QHash>

// Roles of every channel list model (the registry's and the configuration's).
enum ChannelRole : int
{
    ChannelIdRole = 256,
    BaseIdRole,
    InstanceIdRole,
    TypeNameRole,
    TypeIdRole,
    NameRole,
    AbbreviationRole,
    BaseUnitsRole,
    BaseUnitsIdRole,
    UnitsRole,
    UnitsIdRole,
    QuantityRole,
    VersionRole,
    IsEventRole,
    IsStringRole,
    IsPersistentRole,
    CategoryRole,
    ColorRole,
    DecPlacesRole,
    DisplayMinRole,
    DisplayMaxRole,
    WarningMinRole,
    WarningMaxRole,
    InterpolateRole,
    VariableNameRole,
    EnumerationTextRole,
    AccessLevelRole,
    IsUserRole, // 283
};

// The process-wide role table, shared (implicitly) by every caller.
QHash<int, QByteArray> channelRoleNames();
