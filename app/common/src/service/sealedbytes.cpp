/*
 * Wraps the raw buffer functions of SealedContainer in QByteArray and whole-file operations.
 * Sealing reserves the worst-case size, packs into it and trims the rest. Opening checks the tag,
 * then the claimed length, and only then decrypts and decompresses, with the outcome kept in a
 * SealedOpening. openSealed logs nothing itself, so the string and file readers can each report a
 * failure in their own wording.
 */
#include "sealedbytes.h"
#include "logcategories.h"

#include "sealedcontainer.h"

#include <QDebug>
#include <QFile>
#include <QSaveFile>

namespace {

const std::uint8_t *bytesOf(const QByteArray &bytes)
{
    return reinterpret_cast<const std::uint8_t *>(bytes.constData());
}

// The sealed bytes, or empty when packing fails.
QByteArray seal(const QByteArray &plain)
{
    // The size is clamped before it is narrowed to int. Past LZ4's input limit the bound is just
    // the 56 bytes of overhead, which the next test refuses.
    const int bound = SealedContainer::packedBound(int(qMin<qsizetype>(plain.size(), INT32_MAX)));
    // Nothing is sealed that no reader would accept.
    if (plain.size() > SealedContainer::maxPlainLength || bound <= SealedContainer::overhead)
        return {};
    QByteArray sealed(bound, Qt::Uninitialized);
    const int length =
        SealedContainer::pack(bytesOf(plain), int(plain.size()),
                              reinterpret_cast<std::uint8_t *>(sealed.data()), int(sealed.size()));
    if (length <= 0)
        return {};
    sealed.truncate(length);
    return sealed;
}

// The largest file that can hold a container of an accepted plain length.
qint64 maxSealedFileSize()
{
    // For 64 MiB this is 67108864 + 263172 + 16 bytes of LZ4 bound plus 56 of overhead, 67372108
    // in all.
    return SealedContainer::packedBound(SealedContainer::maxPlainLength);
}

} // namespace

SealedOpening openSealed(QByteArray sealed)
{
    SealedOpening opening;
    // Returns before the tag has matched keep the default, tampered true.
    if (sealed.size() > INT32_MAX)
        return opening;
    const int length = int(sealed.size());
    if (!SealedContainer::verify(bytesOf(sealed), length))
        return opening;
    opening.tampered = false;
    // Kept as stored, before any limit is applied, because emptyPlain needs it to recognise a
    // sealed empty input.
    opening.storedLength = SealedContainer::plainLength(bytesOf(sealed), length);
    const int reserve = SealedContainer::acceptedPlainLength(bytesOf(sealed), length);
    if (reserve < 0) {
        // A wrong magic, or an absurd length refused before anything is allocated.
        opening.code = -1;
        return opening;
    }
    opening.plain.resize(qMax(reserve, 0));
    // data() detaches: the caller's shared bytes are never decrypted in place.
    opening.code = SealedContainer::unpack(reinterpret_cast<std::uint8_t *>(sealed.data()), length,
                                           reinterpret_cast<std::uint8_t *>(opening.plain.data()),
                                           int(opening.plain.size()));
    // The buffer was sized from the claimed length, so it is cut to the count LZ4 really produced.
    // On 0 or an error code it is emptied, and no partly decompressed bytes reach the caller.
    if (opening.code > 0)
        opening.plain.truncate(opening.code);
    else
        opening.plain.clear();
    return opening;
}

void reportSealedFailure(const SealedOpening &opening, SealedSource source)
{
    const bool file = source == SealedSource::File;
    // Tampering is tested first: in that case unpack never ran and the code says nothing.
    if (opening.tampered)
        qCInfo(lcConfiguration) << (file ? "Attemping to open a tampered with file"
                                         : "Attemping to open a tampered with string");
    else if (!opening.opened())
        qCInfo(lcConfiguration) << (file ? "Failed to unpack file" : "Failed to unpack string")
                                << opening.code;
}

QByteArray sealString(const QByteArray &plain)
{
    QByteArray sealed = seal(plain);
    if (sealed.isEmpty())
        qCInfo(lcConfiguration) << "Failed to package as string";
    return sealed;
}

QByteArray unsealString(const QByteArray &sealed)
{
    SealedOpening opening = openSealed(sealed);
    if (!opening.opened())
        reportSealedFailure(opening, SealedSource::String);
    return opening.plain;
}

bool readSealedFile(const QString &path, QByteArray &plain, QString *openError)
{
    // Cleared up front so that every false return leaves it empty, whatever the caller passed in.
    plain.clear();
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly)) {
        if (openError)
            *openError = path.isEmpty() ? QStringLiteral("No file name") : file.errorString();
        return false;
    }
    SealedOpening opening;
    // A file above the limit is not read at all; opening keeps its defaults, so the report calls
    // it tampered with.
    if (file.size() <= maxSealedFileSize())
        opening = openSealed(file.readAll());
    if (!opening.opened()) {
        reportSealedFailure(opening, SealedSource::File);
        return false;
    }
    plain = std::move(opening.plain);
    return true;
}

bool writeSealedFile(const QString &path, const QByteArray &plain)
{
    const QByteArray sealed = seal(plain);
    if (sealed.isEmpty()) {
        qCInfo(lcConfiguration) << "Failed to package config";
        return false;
    }
    QSaveFile file(path);
    // A folder where the file may be written but no file made (so no
    // temporary file beside it) still takes the save, though not atomically.
    file.setDirectWriteFallback(true);
    if (!file.open(QIODevice::WriteOnly)) {
        qCInfo(lcConfiguration) << "Failed to open file for writing" << path << file.errorString();
        return false;
    }
    // commit runs only after a complete write, so a short write never renames a partial temporary
    // file over the old one.
    if (file.write(sealed) != sealed.size() || !file.commit()) {
        qCInfo(lcConfiguration) << "Failed to write file" << path << file.errorString();
        file.cancelWriting();
        return false;
    }
    return true;
}
