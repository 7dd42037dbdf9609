/*
 * Passes a source row when its first column's IsEventRole data converts to true; without a source
 * model everything passes.
 */
#include "eventonlyfilter.h"

#include "channelroles.h"

EventOnlyFilter::EventOnlyFilter(QObject *parent) : QSortFilterProxyModel(parent)
{
    invalidateFilter();
}

bool EventOnlyFilter::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    if (!sourceModel())
        return true;
    return sourceModel()->index(sourceRow, 0, sourceParent).data(IsEventRole).toBool();
}
