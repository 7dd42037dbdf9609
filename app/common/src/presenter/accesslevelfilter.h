#pragma once

#include <QPointer>
#include <QSortFilterProxyModel>

class AccessPresenter;

// Hides the rows of its source model whose channel needs a higher access
// level (role 260) than the user has; filters again whenever the level changes.
class AccessLevelFilter : public QSortFilterProxyModel
{
    Q_OBJECT
public:
    static constexpr int accessLevelRole = Qt::UserRole + 4; // 260

    explicit AccessLevelFilter(AccessPresenter *accessPresenter, QObject *parent = nullptr);

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;

private:
    QPointer<AccessPresenter> accessPresenter;
};
