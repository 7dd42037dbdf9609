/*
 * Seals a fixed-size text block and a message as one file, and splits them again on reading. The
 * fixed block size lets the reader find the message without a stored offset.
 */
#include "sealedpartfile.h"
#include "logcategories.h"

#include "sealedbytes.h"

#include <QDebug>

SealedPartFile readSealedPartFile(const QString &path)
{
    SealedPartFile part;
    QByteArray plain;
    if (!readSealedFile(path, plain, &part.openError))
        return part;
    const qsizetype end = plain.indexOf('\0');
    part.header = QString::fromLatin1(end < 0 ? plain : plain.left(end));
    // Plain bytes that end at or before offset 1024 still count as ok, with an empty message.
    if (plain.size() > sealedPartHeaderSize)
        part.message = plain.mid(sealedPartHeaderSize);
    part.ok = true;
    return part;
}

bool writeSealedPartFile(const QString &path, const QString &header, const QByteArray &message)
{
    const QByteArray text = header.toLatin1();
    if (text.size() > sealedPartHeaderSize) {
        qCInfo(lcConfiguration) << "Header too big";
        return false;
    }
    QByteArray plain(sealedPartHeaderSize, '\0');
    // Overwrites bytes without changing the length, so the message appended next starts at offset
    // 1024.
    plain.replace(0, text.size(), text);
    plain.append(message);
    return writeSealedFile(path, plain);
}
