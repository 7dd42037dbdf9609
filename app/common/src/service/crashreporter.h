#pragma once

#include <QByteArray>
#include <QLoggingCategory>
#include <QObject>
#include <QString>

Q_DECLARE_LOGGING_CATEGORY(displayToUser)

// Relays a crash report from a device to the crash-report service: a worker
// thread downloads the archive into the data folder, then uploads it.
class CrashReporter : public QObject
{
    Q_OBJECT
public:
    CrashReporter();

    // Returns at once; the steps are logged under "displayToUser".
    static void sendCrashReport(QString url, QString userName);

    // The upload target; the build settings by default. Tests point it at a
    // local server. The token is never logged.
    static void setUploadTarget(QString endpoint, QByteArray accessToken);
    static QString uploadEndpoint();
    static QByteArray uploadAccessToken();
};
