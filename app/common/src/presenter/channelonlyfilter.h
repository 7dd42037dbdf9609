#pragma once

#include <QSortFilterProxyModel>

// Keeps the rows of a channel list model that pass one flag test.
class ChannelOnlyFilter : public QSortFilterProxyModel
{
    Q_OBJECT
public:
    explicit ChannelOnlyFilter(QObject *parent = nullptr);

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;
};
