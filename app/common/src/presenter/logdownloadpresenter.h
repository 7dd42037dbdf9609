#pragma once

#include <QDateTime>
#include <QHash>
#include <QNetworkAccessManager>
#include <QObject>
#include <QUrl>

class LogDownloadListModel;
class QFileDevice;
class QNetworkReply;

// The logs recorded on a device, over its HTTP interface: list them with the
// device's storage figures, download one into a local folder with progress
// and an XXH64 check, cancel, delete one or all, finish the current log.
// The device names its logs, so a name is only ever written as one file
// directly inside the download folder; any other name is refused before a
// request is sent. A log already in the folder is downloaded into a temporary
// file beside it, which replaces it only once complete and written whole.
class LogDownloadPresenter : public QObject
{
    Q_OBJECT
    Q_PROPERTY(
        LogDownloadListModel *availableLogsModel READ availableLogsModel NOTIFY availableLogsModelChanged)
    Q_PROPERTY(QUrl localDownloadPath READ localDownloadPath WRITE set_localDownloadPath NOTIFY
                   localDownloadPathChanged)
    Q_PROPERTY(qlonglong bytesUsed READ bytesUsed NOTIFY bytesUsedChanged)
    Q_PROPERTY(qlonglong bytesTotal READ bytesTotal NOTIFY bytesTotalChanged)
    Q_PROPERTY(bool refreshing READ refreshing NOTIFY refreshingChanged)
    Q_PROPERTY(QString webInterfaceLink READ webInterfaceLink NOTIFY webInterfaceLinkChanged)
public:
    explicit LogDownloadPresenter(QUrl baseUrl, QObject *parent = nullptr);
    ~LogDownloadPresenter() override;

    LogDownloadListModel *availableLogsModel() const { return m_availableLogsModel; }
    QUrl localDownloadPath() const { return m_localDownloadPath; }
    qlonglong bytesUsed() const { return m_bytesUsed; }
    qlonglong bytesTotal() const { return m_bytesTotal; }
    bool refreshing() const { return m_refreshing; }
    QString webInterfaceLink() const { return m_webInterfaceLink; }

    // The XXH64 digest (seed 0) of a local file as 16 lowercase hex digits,
    // cached by path, modification time and size; empty when unreadable.
    QString hashLocalFile(const QString &path);

    Q_INVOKABLE void refreshAvailableLogs();
    Q_INVOKABLE QString startDownload(QString logName);
    Q_INVOKABLE void cancelDownload(QString downloadId);
    Q_INVOKABLE void deleteLog(QString logName);
    Q_INVOKABLE void deleteAllLogs();
    Q_INVOKABLE void finishCurrentLog();

signals:
    void availableLogsModelChanged(LogDownloadListModel *availableLogsModel);
    void localDownloadPathChanged(QUrl localDownloadPath);
    void bytesUsedChanged(qlonglong bytesUsed);
    void bytesTotalChanged(qlonglong bytesTotal);
    void refreshingChanged(bool refreshing);
    void webInterfaceLinkChanged(QString webInterfaceLink);
    void downloadProgress(QString downloadId, qlonglong bytesReceived, qlonglong bytesTotal);
    void downloadFinished(QString downloadId, QUrl destPath, bool success, QString errorString);

public slots:
    bool set_localDownloadPath(QUrl localDownloadPath);
    void onListReplyFinished();
    void checkLocalFiles();

private:
    struct ActiveDownload
    {
        QNetworkReply *reply = nullptr;
        // A QFile for a new log; a QSaveFile beside a log already on disk.
        QFileDevice *file = nullptr;
        QUrl destPath;
        QString logName;
        // False once a write fell short; such a replacement is never committed.
        bool writtenWhole = true;
    };
    struct CachedFileHash
    {
        QString digest;
        QDateTime modified;
        qint64 size = 0;
    };

    QNetworkReply *get(const QString &endpoint, const QList<std::pair<QString, QString>> &query = {});
    QString safeDestination(const QString &logName) const;
    bool downloadRunningFor(const QString &logName) const;
    static void writeReceived(ActiveDownload &download);
    void onDownloadFinished(const QString &downloadId);
    void sendThenRefresh(QNetworkReply *reply, const char *failureWarning);
    void set_bytesUsed(qlonglong bytesUsed);
    void set_bytesTotal(qlonglong bytesTotal);
    void set_refreshing(bool refreshing);
    void endRefresh() { set_refreshing(false); }

    LogDownloadListModel *m_availableLogsModel = nullptr;
    QUrl m_localDownloadPath;
    qlonglong m_bytesUsed = 0;
    qlonglong m_bytesTotal = 0;
    bool m_refreshing = false;
    QString m_webInterfaceLink;
    QNetworkAccessManager m_networkManager;
    QHash<QString, ActiveDownload> m_activeDownloads;
    QHash<QString, CachedFileHash> m_hashCache;
    QUrl m_baseUrl;
};
