#pragma once

#include <QAbstractListModel>
#include <QList>
#include <QString>

// One log on the device, as its list row.
struct LogEntry
{
    QString name;
    qint64 size = 0;
    QString xxhash;
    QString syncStatus;
    QString downloadId;
    qint64 received = 0;
    qint64 total = 0;
    double progress = 0;
};

// The logs on a device: facts read from each log's file name, its sync state
// against the local folder, and its download's progress. Row updates find the
// first row by key and announce exactly their roles, changed or not.
class LogDownloadListModel : public QAbstractListModel
{
    Q_OBJECT
public:
    enum Role
    {
        NameRole = 257,
        SizeRole,
        SyncStatusRole,
        ExtraLogInfoAvailableRole,
        LogPrefixRole,
        LogTimeRole,
        LogDateRole,
        LogDurationRole,
        DownloadIdRole,
        ProgressRole,
        ReceivedRole,
        TotalRole,
    };

    explicit LogDownloadListModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    const QList<LogEntry> &logs() const { return m_logs; }
    void setLogs(QList<LogEntry> logs);
    void setSyncStatus(const QString &logName, const QString &status);
    void setSyncStatusAt(int row, const QString &status);
    void setDownloadId(const QString &logName, const QString &downloadId);
    void setProgress(const QString &downloadId, qint64 received, qint64 total);
    void clearDownloadId(const QString &downloadId);

    // Day of the month with its English ordinal suffix: 1st, 2nd, 11th, 23rd.
    static QString ordinalSuffix(int day);

private:
    int rowNamed(const QString &logName) const;
    int rowWithDownload(const QString &downloadId) const;
    void announce(int row, const QList<int> &roles);

    QList<LogEntry> m_logs;
};
