/*
 * Builds the credential value for a request, checks texts for characters that would break one, and
 * logs when credentials go out unencrypted; no state is kept between calls.
 */
#include "serviceauth.h"
#include "logcategories.h"

#include <QDebug>

QByteArray ServiceAuth::bearerValue(const QString &user, const QString &password)
{
    // Nothing is Base64-encoded: user "ann" and password "x" give "Bearer ann:x".
    return QByteArrayLiteral("Bearer ") + user.toUtf8() + ':' + password.toUtf8();
}

bool ServiceAuth::isSafeForRequest(const QString &text)
{
    for (const QChar c : text) {
        if (c == u'\r' || c == u'\n' || c == QChar(0))
            return false;
    }
    return true;
}

void ServiceAuth::warnIfUnencrypted(const char *clientName, bool secure, const QString &host,
                                    const QString &user, const QString &password)
{
    // One filled field is enough to count as credentials.
    if (secure || (user.isEmpty() && password.isEmpty()))
        return;
    qCWarning(lcTelemetry).noquote() << QStringLiteral(
                                            "[%1] Sending credentials without encryption to host %2")
                                            .arg(QString::fromLatin1(clientName), host);
}
