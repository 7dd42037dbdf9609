/*
 * Presents a list of record pointers as a Qt item model by way of the record type's meta-object,
 * so no role needs code of its own. data and setData find the record by row and the property by
 * role; the calls that take a role name translate it through roleTable and then join the same
 * path. The owner changes rows through the insert, remove and resize methods, which wrap each
 * change in the begin and end calls that attached views depend on.
 */
#pragma once

#include "listmodelsignals.h"

#include <QHash>
#include <QList>
#include <QMetaProperty>

#include <functional>
#include <type_traits>

// A list of records owned by pointer (freed when removed or with the model),
// one role per meta-property of T numbered from Qt::UserRole in declaration
// order. T is a QObject or a gadget.
//
// RequestsChanges 0: setData writes the record's property and reports the row.
// RequestsChanges 1: setData leaves the record alone and emits changeRequested,
// so that the owner of the data applies the edit; it returns false.
template <typename T, int RequestsChanges> class ListModel : public ListModelSignals
{
public:
    static constexpr int FirstRole = Qt::UserRole;

    explicit ListModel(QObject *parent = nullptr) : ListModelSignals(parent) {}
    // Deletes what is still listed, so records must come from new and may be listed only once.
    ~ListModel() override { qDeleteAll(m_records); }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override
    {
        // A flat list: rows exist only under the invalid root index, and a record has no children.
        return parent.isValid() ? 0 : int(m_records.size());
    }

    QVariant data(const QModelIndex &index, int role) const override
    {
        const T *record = recordAt(index);
        const QMetaProperty property = propertyFor(role);
        if (!record || !property.isValid())
            return {};
        // Chosen at compile time, as a QObject and a gadget are read through different calls and
        // only the fitting one compiles for T.
        if constexpr (std::is_base_of_v<QObject, T>)
            return property.read(record);
        else
            return property.readOnGadget(record);
    }

    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override
    {
        T *record = recordAt(index);
        const QMetaProperty property = propertyFor(role);
        if (!record || !property.isValid())
            return false;
        // The checks above come first, so a request always names an existing row and property.
        if constexpr (RequestsChanges != 0) {
            emit changeRequested(index.row(), QString::fromLatin1(property.name()), value);
            return false;
        } else {
            bool written = false;
            if constexpr (std::is_base_of_v<QObject, T>)
                written = property.write(record, value);
            else
                written = property.writeOnGadget(record, value);
            // Without a list of roles this means that all roles of the row may have changed, which
            // covers a property whose write alters others.
            if (written)
                emit dataChanged(index, index);
            return written;
        }
    }

    Qt::ItemFlags flags(const QModelIndex &index) const override
    {
        const Qt::ItemFlags base = QAbstractListModel::flags(index);
        return recordAt(index) ? base | Qt::ItemIsEditable : base;
    }

    QHash<int, QByteArray> roleNames() const override { return roleTable(); }

    bool setRowRoleData(int rowIndex, QVariant value, QString roleName) override
    {
        const int role = roleTable().key(roleName.toUtf8(), -1);
        if (role >= 0)
            setData(index(rowIndex), value, role);
        return false;
    }

    QVariant getRowRoleData(int rowIndex, QString roleName) override
    {
        // Searches the table by value, with -1 for an unknown name. A row out of range gives an
        // invalid index, for which data() returns an empty QVariant.
        const int role = roleTable().key(roleName.toUtf8(), -1);
        return role >= 0 ? data(index(rowIndex), role) : QVariant();
    }

    // The records, for the owner. Every change below goes through the model's
    // row signals.
    const QList<T *> &records() const { return m_records; }
    T *recordAt(int row) const { return row >= 0 && row < m_records.size() ? m_records.at(row) : nullptr; }

    void appendRecord(T *record) { insertRecord(int(m_records.size()), record); }

    // Takes ownership of the record. The row is clamped before it is announced, so views hear the
    // real position: with 3 records, row 10 appends at 3 and row -1 inserts at 0.
    void insertRecord(int row, T *record)
    {
        row = qBound(0, row, int(m_records.size()));
        beginInsertRows(QModelIndex(), row, row);
        m_records.insert(row, record);
        endInsertRows();
    }

    void removeRecords(int row, int count)
    {
        // A range that runs past the end is refused as a whole, not cut short: with 5 records, row
        // 3 and count 3 remove nothing.
        if (row < 0 || count <= 0 || row + count > m_records.size())
            return;
        // The last row is inclusive, so row 3 and count 2 announce rows 3 to 4.
        beginRemoveRows(QModelIndex(), row, row + count - 1);
        // The pointers are set aside and freed after endRemoveRows, so code reacting to the
        // removal signals never meets a deleted record.
        const QList<T *> gone = m_records.mid(row, count);
        m_records.remove(row, count);
        endRemoveRows();
        qDeleteAll(gone);
    }

    // Grows with records from make() or frees the surplus, inside one reset.
    void resizeRecords(int count, const std::function<T *()> &make)
    {
        // A negative count acts as 0. Surplus goes from the end, so the first rows keep their
        // records, though the reset still makes views drop their indexes.
        count = qMax(0, count);
        beginResetModel();
        while (m_records.size() > count)
            delete m_records.takeLast();
        while (m_records.size() < count)
            m_records.append(make());
        endResetModel();
    }

    // The empty function is never called, because the growing loop does not run for a count of 0.
    void clearRecords() { resizeRecords(0, {}); }

private:
    T *recordAt(const QModelIndex &index) const
    {
        return index.isValid() && !index.parent().isValid() ? recordAt(index.row()) : nullptr;
    }

    // Maps a role to a property of T itself: propertyOffset skips inherited ones such as a
    // QObject's objectName. Qt::UserRole + 2 gives n = 2, the third property; Qt::DisplayRole
    // gives a negative n and so an invalid property.
    static QMetaProperty propertyFor(int role)
    {
        const QMetaObject &meta = T::staticMetaObject;
        const int n = role - FirstRole;
        if (n < 0 || n >= meta.propertyCount() - meta.propertyOffset())
            return {};
        return meta.property(meta.propertyOffset() + n);
    }

    static const QHash<int, QByteArray> &roleTable()
    {
        // Built at the first call and then shared by all models of the same instantiation. Its
        // numbering must stay in step with propertyFor, or names and values would no longer match.
        static const QHash<int, QByteArray> table = [] {
            QHash<int, QByteArray> roles;
            const QMetaObject &meta = T::staticMetaObject;
            for (int i = meta.propertyOffset(); i < meta.propertyCount(); ++i)
                roles.insert(FirstRole + i - meta.propertyOffset(), meta.property(i).name());
            return roles;
        }();
        return table;
    }

    QList<T *> m_records;
};
