#pragma once

#include "corvakid.h"

#include <QAbstractListModel>
#include <QList>

class ChannelManagerCommon;
class LiveClock;

// The ten most recent live events, newest first, each with the wall-clock
// time at which it reached the model.
class LiveEventListModel : public QAbstractListModel
{
    Q_OBJECT
public:
    enum Role
    {
        NameRole = Qt::UserRole,          // 256
        ChannelIdRole = Qt::UserRole + 1, // 257
        TimeStampRole = Qt::UserRole + 2  // 258
    };

    static constexpr int capacity = 10;

    explicit LiveEventListModel(ChannelManagerCommon *channelManager, QObject *parent = nullptr);

    // Clock seam; the system clock by default. Not owned.
    void setClock(LiveClock *clock);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

public slots:
    void updateEvents(qulonglong monotonicTimestampMs, QList<std::pair<CorvakId, QVariant>> events);
    void clear();

private:
    struct LiveEvent
    {
        CorvakId id;
        qint64 timeStamp = 0;
    };

    // Puts events (newest first) on top of a full list, dropping as many oldest rows.
    void replaceTop(const LiveEvent *events, qsizetype count);

    QList<LiveEvent> rows;
    ChannelManagerCommon *channelManager = nullptr;
    LiveClock *clock = nullptr;
};
