#pragma once

#include <QString>
#include <QThread>

#include <chrono>

// The worker of one crash-report relay. Runs of all senders are serialised
// by one process-wide lock, which also keeps them off the shared archive.
// Each transfer is limited to http and https, follows no redirect, gives up
// on a dead peer (connect and low-speed timeouts) and ends after an overall
// time limit, and the archive has a size cap, so one device can neither hold
// the lock for ever nor fill the data folder. An archive not written whole
// fails the download; only a 2xx answer completes the upload.
class AsyncCrashSender : public QThread
{
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds defaultTransferTimeout = std::chrono::minutes(30);
    static constexpr qint64 defaultMaxArchiveBytes = 256 * 1024 * 1024;

    AsyncCrashSender(QString downloadUrl, QString zipPath, QString userName);

    bool downloadCrashReport(const QString &url, const QString &zipPath);
    bool uploadCrashReport(const QString &zipPath, const QString &userName);

    // The limits of every transfer from now on; the defaults above unless a
    // test shortens them.
    static void setTransferLimits(std::chrono::milliseconds timeout, qint64 maxArchiveBytes);

protected:
    void run() override;

private:
    const QString downloadUrl;
    const QString zipPath;
    const QString userName;
};
