#pragma once

#include <QByteArray>
#include <QString>

// Sealed containers as Qt byte strings and whole files, with their log reports.

// The outcome of opening one container, before anything is reported.
struct SealedOpening
{
    bool tampered = true;
    // The unpack result: the plain length when above 0; 0 or a negative code on failure.
    int code = 0;
    // The plain length the container says it holds (-1 when unreadable).
    int storedLength = -1;
    QByteArray plain;

    bool opened() const { return !tampered && code > 0; }
    // Verified and sealed from an empty input: LZ4 reports 0 for it.
    bool emptyPlain() const { return !tampered && code == 0 && storedLength == 0; }
};

// verify, then a capped plain length, then unpack. Works on its own copy: the
// caller's bytes stay as they were.
SealedOpening openSealed(QByteArray sealed);

// Logs why an opening failed, with the wording of a string or a file.
enum class SealedSource
{
    String,
    File,
};
void reportSealedFailure(const SealedOpening &opening, SealedSource source);

// The sealed form of plain; empty (and "Failed to package as string" logged)
// when packing fails.
QByteArray sealString(const QByteArray &plain);

// The plain bytes; empty, with a report, when the container was tampered with
// or does not unpack (an empty input's container included).
QByteArray unsealString(const QByteArray &sealed);

// Reads a whole sealed file. False, with empty plain, when the file cannot be
// opened (not reported: a missing file may be expected; *openError, when
// given, says why), is too large to be a container, fails its tag or does not
// unpack.
bool readSealedFile(const QString &path, QByteArray &plain, QString *openError = nullptr);

// Seals plain and replaces the file, atomically where the folder lets a new
// file be made, else by writing it in place. False, with a report, when
// packing, opening or writing fails.
bool writeSealedFile(const QString &path, const QByteArray &plain);
