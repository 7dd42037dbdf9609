/*
 * Decides for each source row whether it shows, by asking the presenter if the user's level covers
 * the one stored in column 0. The connection to invalidate() makes the rows pass that test again
 * after a level change.
 */
#include "accesslevelfilter.h"

#include "accesspresenter.h"

AccessLevelFilter::AccessLevelFilter(AccessPresenter *accessPresenter, QObject *parent)
    : QSortFilterProxyModel(parent), accessPresenter(accessPresenter)
{
    setFilterRole(accessLevelRole);
    if (accessPresenter)
        connect(accessPresenter, &AccessPresenter::levelChanged, this, &AccessLevelFilter::invalidate);
}

bool AccessLevelFilter::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    const QAbstractItemModel *source = sourceModel();
    if (!source)
        return false;
    // A row that carries no level reads as 0.
    const int level = source->index(sourceRow, 0, sourceParent).data(accessLevelRole).toInt();
    // Without a presenter nothing is known of the user: only what needs no level shows.
    if (!accessPresenter)
        return level <= AccessLevel::All;
    return accessPresenter->hasAccess(AccessLevel::Level(level));
}
