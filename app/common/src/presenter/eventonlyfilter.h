#pragma once

#include <QSortFilterProxyModel>

// Keeps the rows of a channel list model that pass one flag test.
class EventOnlyFilter : public QSortFilterProxyModel
{
    Q_OBJECT
public:
    explicit EventOnlyFilter(QObject *parent = nullptr);

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;
};
