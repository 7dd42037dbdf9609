#pragma once

#include <QFile>
#include <QString>

// Flips bits of one byte of a file in place, as a damaged or edited file would
// have them; offset -1 is the last byte. False when the file cannot be changed.
inline bool alterFileByte(const QString &path, qint64 offset, char bits = 0x01)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite))
        return false;
    const qint64 at = offset < 0 ? file.size() + offset : offset;
    char byte = 0;
    if (!file.seek(at) || !file.getChar(&byte) || !file.seek(at))
        return false;
    return file.putChar(char(byte ^ bits));
}
