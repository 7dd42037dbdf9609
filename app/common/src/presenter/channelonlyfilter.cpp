/*
 * Drops the rows whose IsEventRole reads true; a row without that data reads as false and stays.
 */
#include "channelonlyfilter.h"

#include "channelroles.h"

ChannelOnlyFilter::ChannelOnlyFilter(QObject *parent) : QSortFilterProxyModel(parent)
{
    invalidateFilter();
}

bool ChannelOnlyFilter::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    if (!sourceModel())
        return true;
    return !sourceModel()->index(sourceRow, 0, sourceParent).data(IsEventRole).toBool();
}
