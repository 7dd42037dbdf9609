/*
 * Starts the relay of a crash archive on a worker thread and keeps the upload endpoint and token
 * behind a mutex. sendCrashReport hands the source URL, a file path in the application data folder
 * and the user name to the sender.
 */
#include "crashreporter.h"

#include "asynccrashsender.h"
#include "crashreportsettings.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QMutex>
#include <QStandardPaths>

Q_LOGGING_CATEGORY(displayToUser, "displayToUser")

namespace {

struct UploadTarget
{
    QMutex mutex;
    QString endpoint = QStringLiteral(CORVAK_CRASH_UPLOAD_URL);
    QByteArray token = QByteArrayLiteral(CORVAK_CRASH_UPLOAD_TOKEN);
};

UploadTarget &uploadTarget()
{
    // Created at first use; the language lets one thread do it while others wait.
    static UploadTarget target;
    return target;
}

} // namespace

CrashReporter::CrashReporter() = default;

void CrashReporter::sendCrashReport(QString url, QString userName)
{
    const QString zipPath = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
                            QLatin1Char('/') + QFileInfo(QCoreApplication::applicationFilePath()).fileName() +
                            QStringLiteral("-crash.zip");
    // No parent owns the sender; it lives in the calling thread, whose event loop runs the
    // deleteLater once the worker has finished.
    auto *sender = new AsyncCrashSender(std::move(url), zipPath, std::move(userName));
    QObject::connect(sender, &QThread::finished, sender, &QObject::deleteLater);
    sender->start(QThread::InheritPriority);
}

void CrashReporter::setUploadTarget(QString endpoint, QByteArray accessToken)
{
    QMutexLocker lock(&uploadTarget().mutex);
    uploadTarget().endpoint = std::move(endpoint);
    uploadTarget().token = std::move(accessToken);
}

QString CrashReporter::uploadEndpoint()
{
    QMutexLocker lock(&uploadTarget().mutex);
    return uploadTarget().endpoint;
}

QByteArray CrashReporter::uploadAccessToken()
{
    QMutexLocker lock(&uploadTarget().mutex);
    return uploadTarget().token;
}
