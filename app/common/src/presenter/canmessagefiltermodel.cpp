/*
 * Filters the CAN message table by two independent texts, both of which a row has to satisfy; an
 * empty text switches its test off. A filter setter first runs the filter again and then emits its
 * signals, while changes in the source reach countChanged through connections made in
 * setSourceModel().
 */
#include "canmessagefiltermodel.h"

#include "canmessagelistmodel.h"

CanMessageFilterModel::CanMessageFilterModel(QObject *parent) : QSortFilterProxyModel(parent) {}

void CanMessageFilterModel::setSourceModel(QAbstractItemModel *model)
{
    // Only these three connections are cut, since the base class manages its own to the old model.
    // Without this step, setting the same model twice would emit countChanged twice for each
    // change.
    if (QAbstractItemModel *old = sourceModel()) {
        disconnect(old, &QAbstractItemModel::rowsInserted, this, &CanMessageFilterModel::countChanged);
        disconnect(old, &QAbstractItemModel::rowsRemoved, this, &CanMessageFilterModel::countChanged);
        disconnect(old, &QAbstractItemModel::modelReset, this, &CanMessageFilterModel::countChanged);
    }
    // The base class connects to the model first, so its row mapping is already updated when
    // countChanged makes a listener read count().
    QSortFilterProxyModel::setSourceModel(model);
    if (model) {
        connect(model, &QAbstractItemModel::rowsInserted, this, &CanMessageFilterModel::countChanged);
        connect(model, &QAbstractItemModel::rowsRemoved, this, &CanMessageFilterModel::countChanged);
        connect(model, &QAbstractItemModel::modelReset, this, &CanMessageFilterModel::countChanged);
    }
}

void CanMessageFilterModel::setDeviceFilter(const QString &filter)
{
    if (m_deviceFilter == filter)
        return;
    m_deviceFilter = filter;
    invalidateFilter();
    emit deviceFilterChanged();
    emit countChanged();
}

void CanMessageFilterModel::setIdFilter(const QString &filter)
{
    if (m_idFilter == filter)
        return;
    m_idFilter = filter;
    invalidateFilter();
    emit idFilterChanged();
    emit countChanged();
}

bool CanMessageFilterModel::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    const QAbstractItemModel *source = sourceModel();
    if (!source)
        return true;
    if (!m_deviceFilter.isEmpty()) {
        const QString device =
            source->data(source->index(sourceRow, 0, sourceParent), CanMessageListModel::ValueRole)
                .toString();
        if (device != m_deviceFilter)
            return false;
    }
    if (!m_idFilter.isEmpty()) {
        const int id =
            source->data(source->index(sourceRow, 1, sourceParent), CanMessageListModel::ValueRole).toInt();
        // The search text may match either notation: identifier 431 is "1af" in hexadecimal, so
        // both "1A" and "43" find it. The hexadecimal text has no "0x" prefix, so a search that
        // includes one finds nothing.
        const bool hex = QString::number(id, 16).contains(m_idFilter, Qt::CaseInsensitive);
        if (!hex && !QString::number(id, 10).contains(m_idFilter, Qt::CaseSensitive))
            return false;
    }
    return true;
}
