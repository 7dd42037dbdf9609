#pragma once

#include <QByteArray>
#include <QString>

// What the three service clients share about credentials and the opening
// request: the Authorization value, the refusal of texts that could inject
// into the handshake, and the warning about credentials sent in the clear.
class ServiceAuth
{
public:
    // "Bearer " followed by the UTF-8 bytes of user, ":" and password.
    static QByteArray bearerValue(const QString &user, const QString &password);

    // False when the text holds CR, LF or NUL, which would end a header line
    // or the request.
    static bool isSafeForRequest(const QString &text);

    // Logs one warning, naming the host and never the credentials, when
    // credentials are about to travel without TLS. clientName prefixes the line.
    static void warnIfUnencrypted(const char *clientName, bool secure, const QString &host,
                                  const QString &user, const QString &password);
};
