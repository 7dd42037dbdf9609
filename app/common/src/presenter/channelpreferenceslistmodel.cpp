/*
 * Passes the source model's rows through unchanged and answers four additional roles itself. The
 * available units come from the presenter, looked up by the row's unit id, and the other three
 * from the channel manager, looked up by the row's channel id. Nothing is cached, so each request
 * reads the current settings.
 */
#include "channelpreferenceslistmodel.h"

#include "channelmanager.h"
#include "channelpreferencespresenter.h"
#include "channelroles.h"

ChannelPreferencesListModel::ChannelPreferencesListModel(ChannelPreferencesPresenter *presenter)
    : QIdentityProxyModel(presenter), m_presenter(presenter)
{}

QVariant ChannelPreferencesListModel::data(const QModelIndex &index, int role) const
{
    if (!sourceModel())
        return {};
    ChannelManager *m = m_presenter->channelManager();
    switch (role) {
    case AvailableUnitsRole: {
        // The index belongs to this proxy and has to be mapped before the source can be asked for
        // its own roles.
        const int unitsId = mapToSource(index).data(UnitsIdRole).toInt();
        return m_presenter->conversionSymbols(unitsId);
    }
    case LowpassFilterHzRole:
    case DecimalPlacesRole:
    case ExportEnabledRole: {
        const auto id = CorvakId::Raw(mapToSource(index).data(ChannelIdRole).toInt());
        if (role == LowpassFilterHzRole)
            return m->lowpassFilterHz(CorvakId(id));
        if (role == DecimalPlacesRole)
            return m->decPlaces(id);
        return m->exportEnabled(id);
    }
    default:
        return QIdentityProxyModel::data(index, role);
    }
}

QHash<int, QByteArray> ChannelPreferencesListModel::roleNames() const
{
    if (!sourceModel())
        return {};
    // Inserting into this copy leaves the source's table as it was. The four added roles start at
    // 284, just after the last channel role, 283, so none replaces an existing entry.
    QHash<int, QByteArray> roles = sourceModel()->roleNames();
    roles.insert(AvailableUnitsRole, "availableUnits");
    roles.insert(LowpassFilterHzRole, "lowpassFilterHz");
    roles.insert(DecimalPlacesRole, "decimalPlaces");
    roles.insert(ExportEnabledRole, "exportEnabled");
    return roles;
}
