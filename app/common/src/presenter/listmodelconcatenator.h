#pragma once

#include <QConcatenateTablesProxyModel>

// The rows of several list models one after the other, with the first one's roles.
class ListModelConcatenator : public QConcatenateTablesProxyModel
{
    Q_OBJECT
public:
    explicit ListModelConcatenator(QObject *parent = nullptr);

    QHash<int, QByteArray> roleNames() const override;
};
