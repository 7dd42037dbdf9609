#pragma once

#include "candatabyte.h"
#include "canmessagekey.h"

#include <QAbstractTableModel>
#include <QList>
#include <QMap>
#include <QStringList>

#include <vector>

// The latest frame of every (device, identifier) pair seen on the CAN buses,
// with the bytes that changed since the previous frame of that pair flagged.
class CanMessageListModel : public QAbstractTableModel
{
    Q_OBJECT
    Q_PROPERTY(bool paused READ paused WRITE setPaused NOTIFY pausedChanged)
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    Q_PROPERTY(QStringList devices READ devices NOTIFY devicesChanged)
public:
    enum Role
    {
        ValueRole = 256,
        ChangedRole = 257,
        IsNumberRole = 258,
    };

    static constexpr int ColumnCount = 10;
    static constexpr int FirstByteColumn = 2;
    static constexpr int MaxRowsPerDevice = 512;

    explicit CanMessageListModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    bool paused() const { return m_paused; }
    void setPaused(bool paused);
    int count() const { return int(m_messages.size()); }
    QStringList devices() const { return m_deviceCounts.keys(); }

public slots:
    void addMessage(QString device, int address, QList<uint> data);
    void clearMessages();

signals:
    void pausedChanged();
    void countChanged();
    void devicesChanged();

private:
    struct Row
    {
        CanMessageKey key;
        QList<CanDataByte> bytes;
    };

    void insertRow(int row, CanMessageKey key, QList<CanDataByte> bytes);
    void updateRow(int row, QList<CanDataByte> bytes);

    bool m_paused = false;
    // Kept sorted by key, so a row's position is a binary search away.
    std::vector<Row> m_messages;
    QMap<QString, int> m_deviceCounts;
};
