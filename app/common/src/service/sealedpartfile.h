#pragma once

#include <QByteArray>
#include <QString>

// A sealed file whose plain bytes are a 1024-byte header block (a Latin-1 text
// naming the message type, zero-padded) followed by one serialized message.

struct SealedPartFile
{
    QByteArray message;
    QString header;
    bool ok = false;
    // Why the file could not be opened, when that was the failure.
    QString openError;
};

inline constexpr int sealedPartHeaderSize = 1024;

// The message bytes (from offset 1024) and the header text (up to its first
// zero byte); ok false, both empty, when the sealed file does not open.
SealedPartFile readSealedPartFile(const QString &path);

// False, with "Header too big", when the header is longer than 1024 Latin-1
// bytes; else whether the sealed file was written.
bool writeSealedPartFile(const QString &path, const QString &header, const QByteArray &message);
