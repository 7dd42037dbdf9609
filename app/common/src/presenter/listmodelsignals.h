#pragma once

#include <QAbstractListModel>
#include <QString>
#include <QVariant>

// The common face of the library's record list models: QML edits a row by role
// name, and models that do not own their data announce the edit instead of
// applying it.
class ListModelSignals : public QAbstractListModel
{
    Q_OBJECT
public:
    using QAbstractListModel::QAbstractListModel;

public slots:
    virtual bool setRowRoleData(int rowIndex, QVariant value, QString roleName) = 0;
    virtual QVariant getRowRoleData(int rowIndex, QString roleName) = 0;

signals:
    void changeRequested(int pos, QString property, QVariant value);
};
