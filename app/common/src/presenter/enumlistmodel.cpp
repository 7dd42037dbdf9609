/*
 * Holds a snapshot of enumerations for list views: setEnums joins three maps keyed by enumeration
 * id into one row per id, and data serves a row's fields by role. Both changing methods swap the
 * whole list inside a model reset, so views drop their old indexes and read everything again.
 */
#include "enumlistmodel.h"

#include <QVariantList>
#include <QVariantMap>

EnumListModel::EnumListModel(QObject *parent) : QAbstractListModel(parent) {}

void EnumListModel::setEnums(const QMap<uint32_t, ValueMap> &values, const QMap<uint32_t, QString> &names,
                             const QMap<uint32_t, ValueMap> &shortNames)
{
    beginResetModel();
    m_enums.clear();
    m_enums.reserve(values.size());
    // The values map alone decides which rows exist, in ascending id order; a name or short names
    // for an id missing there are ignored. Id 7 without a name is shown as "7".
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        const auto name = names.constFind(it.key());
        m_enums.append(EnumEntry{it.key(), name != names.cend() ? name.value() : QString::number(it.key()),
                                 it.value(), shortNames.value(it.key())});
    }
    endResetModel();
}

void EnumListModel::clear()
{
    beginResetModel();
    m_enums.clear();
    endResetModel();
}

int EnumListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_enums.size());
}

QVariant EnumListModel::data(const QModelIndex &index, int role) const
{
    // A default-constructed index has row -1 and no model, so it ends here.
    if (index.row() < 0 || index.column() < 0 || !index.model() || index.row() >= m_enums.size())
        return {};
    const EnumEntry &entry = m_enums.at(index.row());
    switch (role) {
    case EnumIdRole:
        return uint(entry.enumId);
    case EnumNameRole:
    case Qt::DisplayRole:
        return entry.name;
    case ValuesRole: {
        QVariantList values;
        values.reserve(entry.values.size());
        for (auto it = entry.values.cbegin(); it != entry.values.cend(); ++it) {
            // QML gets a list of maps with fixed keys; a value without a short name carries an
            // empty string.
            values.append(QVariantMap{{QStringLiteral("value"), it.key()},
                                      {QStringLiteral("name"), it.value()},
                                      {QStringLiteral("shortName"), entry.shortNames.value(it.key())}});
        }
        return values;
    }
    default:
        return {};
    }
}

QHash<int, QByteArray> EnumListModel::roleNames() const
{
    return {{EnumIdRole, "enumId"},
            {EnumNameRole, "enumName"},
            {ValuesRole, "values"},
            {Qt::DisplayRole, "display"}};
}
