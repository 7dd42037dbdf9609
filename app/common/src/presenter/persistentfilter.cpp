/*
 * Passes through only the source rows whose first column reads true for IsPersistentRole; without
 * a source model none pass.
 */
#include "persistentfilter.h"

#include "channelroles.h"

PersistentFilter::PersistentFilter(QObject *parent) : QSortFilterProxyModel(parent)
{
    invalidateFilter();
}

bool PersistentFilter::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    if (!sourceModel())
        return false;
    return sourceModel()->index(sourceRow, 0, sourceParent).data(IsPersistentRole).toBool();
}
