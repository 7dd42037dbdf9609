#pragma once

#include <QSortFilterProxyModel>

// Narrows the CAN monitor to one device and to identifiers whose hexadecimal
// or decimal text contains the search text. Rows keep the source order.
class CanMessageFilterModel : public QSortFilterProxyModel
{
    Q_OBJECT
    Q_PROPERTY(QString deviceFilter READ deviceFilter WRITE setDeviceFilter NOTIFY deviceFilterChanged)
    Q_PROPERTY(QString idFilter READ idFilter WRITE setIdFilter NOTIFY idFilterChanged)
    Q_PROPERTY(int count READ count NOTIFY countChanged)
public:
    explicit CanMessageFilterModel(QObject *parent = nullptr);

    void setSourceModel(QAbstractItemModel *model) override;

    QString deviceFilter() const { return m_deviceFilter; }
    void setDeviceFilter(const QString &filter);
    QString idFilter() const { return m_idFilter; }
    void setIdFilter(const QString &filter);
    int count() const { return rowCount(); }

signals:
    void deviceFilterChanged();
    void idFilterChanged();
    void countChanged();

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;

private:
    QString m_deviceFilter;
    QString m_idFilter;
};
