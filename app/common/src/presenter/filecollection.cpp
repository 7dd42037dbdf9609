/*
 * Mirrors four asset folders in four name lists. Each change goes to disk first and ends in
 * rescan, which compares the folders with the lists and signals the kinds whose names differ.
 * Reading, writing and removing turn their relative path into a full one through fullPath, whose
 * empty result means refusal.
 */
#include "filecollection.h"
#include "logcategories.h"

#include "safepath.h"

#include <QCryptographicHash>
#include <QDebug>
#include <QDir>
#include <QFile>

namespace {

const QStringList imageFilters{QStringLiteral("*.png"), QStringLiteral("*.jpeg"), QStringLiteral("*.jpg")};
const QStringList mediaFilters{QStringLiteral("*.wav"), QStringLiteral("*.mp3"), QStringLiteral("*.mp4")};
const QStringList fontFilters{QStringLiteral("*.ttf")};
const QStringList laptimingFilters{QStringLiteral("*.trk")};

// Names are compared, not contents: new bytes under an existing name announce nothing. A folder
// that does not exist leaves the old list standing.
void rescanKind(const QString &folder, const QStringList &filters, QStringList &list,
                const std::function<void(const QStringList &)> &announce)
{
    const QDir dir(folder);
    if (!dir.exists())
        return;
    const QStringList names = dir.entryList(filters, QDir::Files, QDir::Name);
    if (names == list)
        return;
    // Stored before the announcement, so a slot that calls the getter sees the new list.
    list = names;
    announce(list);
}

} // namespace

FileCollection::FileCollection(const QString &rootPath)
    : m_rootPath(QDir(rootPath).absolutePath()), m_fontsPath(m_rootPath + QStringLiteral("/fonts")),
      m_imagesPath(m_rootPath + QStringLiteral("/images")),
      m_mediaPath(m_rootPath + QStringLiteral("/media")),
      m_laptimingPath(m_rootPath + QStringLiteral("/laptiming"))
{
    for (const QString &folder : {m_rootPath, m_imagesPath, m_mediaPath, m_fontsPath, m_laptimingPath}) {
        if (!QDir(folder).exists())
            QDir().mkpath(folder);
    }
    // Nobody can be connected yet, so the first lists have to be fetched through the getters.
    rescan();
}

// Each name gets its kind folder in front, as in "images/a.png", the form that readFile and
// removeFile take.
QStringList FileCollection::files() const
{
    QStringList all;
    for (const QString &name : m_images)
        all << QStringLiteral("images/") + name;
    for (const QString &name : m_media)
        all << QStringLiteral("media/") + name;
    for (const QString &name : m_fonts)
        all << QStringLiteral("fonts/") + name;
    for (const QString &name : m_laptiming)
        all << QStringLiteral("laptiming/") + name;
    return all;
}

// Reads each listed file on each call. One that cannot be read gets the digest of empty data.
QHash<QString, QString> FileCollection::hashes() const
{
    QHash<QString, QString> digests;
    for (const QString &path : files())
        digests.insert(path, QString::fromLatin1(
                                 QCryptographicHash::hash(readFile(path), QCryptographicHash::Sha1).toHex()));
    return digests;
}

QString FileCollection::fullPath(const QString &relativePath) const
{
    if (relativePath.isEmpty() || QDir::isAbsolutePath(relativePath))
        return {};
    // cleanPath resolves ".." before the comparison. The slash behind the root matters: with root
    // /a/lib, "../lib2/x" becomes /a/lib2/x, which starts with /a/lib but not with /a/lib/.
    const QString path = QDir::cleanPath(m_rootPath + QLatin1Char('/') + relativePath);
    // The text alone is not enough: a symbolic link inside the root (a kind
    // folder, a file) can point anywhere.
    if (!path.startsWith(m_rootPath + QLatin1Char('/')) || !liesInside(path, m_rootPath))
        return {};
    return path;
}

QByteArray FileCollection::readFile(const QString &relativePath) const
{
    // A refused path arrives empty and fails in open, so it shares the error branch.
    QFile file(fullPath(relativePath));
    if (!file.open(QIODevice::ReadOnly)) {
        qCInfo(lcDeviceLink).noquote() << "Unable to load file: " + file.errorString() << relativePath;
        return {};
    }
    return file.readAll();
}

bool FileCollection::writeFile(const QString &relativePath, const QByteArray &bytes)
{
    QFile file(fullPath(relativePath));
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        qCInfo(lcDeviceLink).noquote() << "Unable to save file: " + file.errorString() << relativePath;
        return false;
    }
    // Closing flushes the buffer, so slots called by rescan can read the complete file.
    file.close();
    rescan();
    return true;
}

void FileCollection::removeFile(const QString &relativePath)
{
    const QString path = fullPath(relativePath);
    if (!path.isEmpty())
        QFile::remove(path);
    rescan();
}

// Removes what the last rescan listed; files with other extensions stay. files() returns a copy,
// so the loop does not depend on the lists.
void FileCollection::clearFiles()
{
    for (const QString &relativePath : files()) {
        const QString path = fullPath(relativePath);
        if (!path.isEmpty())
            QFile::remove(path);
    }
    rescan();
}

void FileCollection::rescan()
{
    rescanKind(m_imagesPath, imageFilters, m_images, [this](const QStringList &l) { emit imagesChanged(l); });
    rescanKind(m_mediaPath, mediaFilters, m_media, [this](const QStringList &l) { emit mediaChanged(l); });
    rescanKind(m_fontsPath, fontFilters, m_fonts, [this](const QStringList &l) { emit fontsChanged(l); });
    rescanKind(m_laptimingPath, laptimingFilters, m_laptiming,
               [this](const QStringList &l) { emit laptimingChanged(l); });
}
