#pragma once

#include <QString>
#include <QThread>

// The worker of one crash-report relay. Runs of all senders are serialised
// by one process-wide lock, which also keeps them off the shared archive.
// Each transfer is limited to http and https, follows no redirect, and gives
// up on a dead peer (connect and low-speed timeouts), so one device cannot
// hold the lock for ever.
class AsyncCrashSender : public QThread
{
    Q_OBJECT
public:
    AsyncCrashSender(QString downloadUrl, QString zipPath, QString userName);

    bool downloadCrashReport(const QString &url, const QString &zipPath);
    bool uploadCrashReport(const QString &zipPath, const QString &userName);

protected:
    void run() override;

private:
    const QString downloadUrl;
    const QString zipPath;
    const QString userName;
};
