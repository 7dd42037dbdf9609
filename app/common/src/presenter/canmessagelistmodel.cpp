/*
 * Keeps one row per device and identifier in a sorted vector and shows it as a table: device,
 * identifier, then up to eight data bytes. addMessage() finds the place by binary search and hands
 * over to insertRow() or updateRow(), which tell the views. A count of rows per device runs
 * alongside the vector; it limits the growth and supplies the device list, so both have to change
 * together.
 */
#include "canmessagelistmodel.h"

#include <algorithm>

CanMessageListModel::CanMessageListModel(QObject *parent) : QAbstractTableModel(parent) {}

int CanMessageListModel::rowCount(const QModelIndex &parent) const
{
    // Every parent answers the same count; a tester-friendly table still has no children.
    return parent.isValid() ? 0 : count();
}

int CanMessageListModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant CanMessageListModel::data(const QModelIndex &index, int role) const
{
    const int row = index.row();
    const int column = index.column();
    if (row < 0 || row >= count() || column < 0 || column >= ColumnCount)
        return {};
    if (role == IsNumberRole)
        return column > 0;
    if (role != ValueRole && role != ChangedRole)
        return {};
    const Row &entry = m_messages[size_t(row)];
    if (column < FirstByteColumn) {
        if (role == ChangedRole)
            return false;
        return column == 0 ? QVariant(entry.key.device) : QVariant(entry.key.address);
    }
    // A frame of three bytes fills columns 2 to 4, and columns 5 to 9 return an empty value. Bytes
    // after the eighth are stored but have no column.
    const int byte = column - FirstByteColumn;
    if (byte >= entry.bytes.size())
        return {};
    const CanDataByte &b = entry.bytes.at(byte);
    return role == ValueRole ? QVariant(uint(b.value)) : QVariant(b.changed);
}

QHash<int, QByteArray> CanMessageListModel::roleNames() const
{
    return {{ValueRole, "value"}, {ChangedRole, "changed"}, {IsNumberRole, "isNumber"}};
}

void CanMessageListModel::setPaused(bool paused)
{
    if (m_paused == paused)
        return;
    m_paused = paused;
    emit pausedChanged();
}

void CanMessageListModel::addMessage(QString device, int address, QList<uint> data)
{
    // Frames that arrive during a pause are dropped, not queued, so the next comparison is with
    // the last frame before the pause.
    if (m_paused)
        return;
    QList<CanDataByte> bytes;
    bytes.reserve(data.size());
    for (uint value : data)
        bytes.append({value, false});

    CanMessageKey key{std::move(device), address};
    // Gives the first row whose key is not less than the new one: either the row of this very key
    // or the position where inserting keeps the order.
    const auto it = std::lower_bound(m_messages.begin(), m_messages.end(), key,
                                     [](const Row &r, const CanMessageKey &k) { return r.key < k; });
    const int row = int(it - m_messages.begin());
    if (it == m_messages.end() || !(it->key == key)) {
        // The limit stops only new identifiers; known ones go on updating. value() is used because
        // operator[] would create an entry, and insertRow() would then not recognise a new device.
        if (m_deviceCounts.value(key.device, 0) >= MaxRowsPerDevice)
            return;
        insertRow(row, std::move(key), std::move(bytes));
    } else {
        updateRow(row, std::move(bytes));
    }
}

void CanMessageListModel::insertRow(int row, CanMessageKey key, QList<CanDataByte> bytes)
{
    // Has to be asked before the increment below, which creates the entry. The count in turn has
    // to be raised before the key is moved into the row.
    const bool newDevice = !m_deviceCounts.contains(key.device);
    beginInsertRows(QModelIndex(), row, row);
    ++m_deviceCounts[key.device];
    m_messages.insert(m_messages.begin() + row, Row{std::move(key), std::move(bytes)});
    endInsertRows();
    emit countChanged();
    if (newDevice)
        emit devicesChanged();
}

void CanMessageListModel::updateRow(int row, QList<CanDataByte> bytes)
{
    QList<CanDataByte> &stored = m_messages[size_t(row)].bytes;
    // Frames of another length compare nothing: no byte is flagged.
    if (bytes.size() == stored.size()) {
        // Stored bytes 10 20 followed by 10 21 flag only the second byte. The flags last until the
        // next frame of the same pair replaces them.
        for (qsizetype i = 0; i < bytes.size(); ++i)
            bytes[i].changed = bytes.at(i).value != stored.at(i).value;
    }
    stored = std::move(bytes);
    // The whole byte range is announced, because a shorter frame also empties columns that held a
    // value before.
    emit dataChanged(index(row, FirstByteColumn), index(row, ColumnCount - 1), {ValueRole, ChangedRole});
}

void CanMessageListModel::clearMessages()
{
    // With no rows the range below would run from 0 to -1, which beginRemoveRows() does not allow.
    if (m_messages.empty())
        return;
    beginRemoveRows(QModelIndex(), 0, count() - 1);
    m_messages.clear();
    m_deviceCounts.clear();
    endRemoveRows();
    emit countChanged();
    emit devicesChanged();
}
