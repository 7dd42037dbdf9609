/*
 * Declares a read-only list model whose rows own copies of their maps, so later changes to the
 * caller's maps show up only after another setEnums.
 */
#pragma once

#include <QAbstractListModel>
#include <QList>
#include <QMap>
#include <QString>

#include <cstdint>

// One row per enumeration: its id, its name and its values.
class EnumListModel : public QAbstractListModel
{
    Q_OBJECT
public:
    using ValueMap = QMap<int, QString>;

    enum Role
    {
        // Numbered from 257, just above Qt::UserRole (256), to stay clear of Qt's own roles.
        EnumIdRole = 257,
        ValuesRole = 258,
        EnumNameRole = 259,
    };

    struct EnumEntry
    {
        uint32_t enumId = 0;
        QString name;
        ValueMap values;
        // Keyed by the same numbers as values; entries may be missing.
        ValueMap shortNames;
    };

    explicit EnumListModel(QObject *parent = nullptr);

    void setEnums(const QMap<uint32_t, ValueMap> &values, const QMap<uint32_t, QString> &names,
                  const QMap<uint32_t, ValueMap> &shortNames);
    void clear();

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    QList<EnumEntry> m_enums;
};
