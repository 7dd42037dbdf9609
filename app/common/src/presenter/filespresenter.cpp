/*
 * Gives QML one view of two file collections, the library and the device, as properties with
 * change signals. Commands go to a collection, which writes to disk, rescans and signals; the
 * handlers connected here then update the matching property through assign. Fonts take a detour
 * through cacheFonts, which copies them into a cache directory shared by both collections. The
 * methods from assetsFolderPath on work on plain local paths instead and, except for the last
 * three, touch neither the collections nor the properties.
 */
#include "filespresenter.h"
#include "logcategories.h"

#include "filecollection.h"
#include "propertyassign.h"
#include "safepath.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>

namespace {
QString fileUrlText(const QString &path)
{
    // A Linux path already starts with "/": "file:///" + path would give four.
    return QUrl::fromLocalFile(path).toString();
}
} // namespace

FilesPresenter::FilesPresenter(FileCollection *library, FileCollection *device)
    : m_library(library), m_device(device)
{
    // A plain path, whereas the font cache and asset root properties hold file URLs as text.
    assign(m_deviceLapTimingPath, m_device->laptimingPath(), &FilesPresenter::deviceLapTimingPathChanged);
    assign(m_fontCachePath, fileUrlText(m_fontCache.path()), &FilesPresenter::fontCachePathChanged);
    // The device side starts without its listed files. This runs before the connections exist, so
    // the lists are read through the getters afterwards.
    m_device->clearFiles();
    assign(m_deviceImages, m_device->images(), &FilesPresenter::deviceImagesChanged);
    assign(m_deviceMedia, m_device->media(), &FilesPresenter::deviceMediaChanged);
    assign(m_deviceFonts, m_device->fonts(), &FilesPresenter::deviceFontsChanged);
    assign(m_deviceLapTimings, m_device->laptiming(), &FilesPresenter::deviceLapTimingsChanged);
    assign(m_libraryImages, m_library->images(), &FilesPresenter::libraryImagesChanged);
    assign(m_libraryMedia, m_library->media(), &FilesPresenter::libraryMediaChanged);
    assign(m_libraryFonts, m_library->fonts(), &FilesPresenter::libraryFontsChanged);
    assign(m_libraryLapTimings, m_library->laptiming(), &FilesPresenter::libraryLapTimingsChanged);
    assign(m_deviceAssetsPath, fileUrlText(m_device->rootPath()), &FilesPresenter::deviceAssetsPathChanged);
    assign(m_deviceAssetsAvailable, false, &FilesPresenter::deviceAssetsAvailableChanged);
    assign(m_libraryAssetsPath, fileUrlText(m_library->rootPath()),
           &FilesPresenter::libraryAssetsPathChanged);
    assign(m_libraryAssetsAvailable, true, &FilesPresenter::libraryAssetsAvailableChanged);
    connectCollections();
}

// Equal values emit nothing, so a rescan without effect does not wake QML bindings. The member is
// set before the signal, so a slot that reads the property gets the new value. The member, the
// value and the signal's parameter must have the same type T.
template <class T> void FilesPresenter::assign(T &member, const T &value, void (FilesPresenter::*changed)(T))
{
    if (member == value)
        return;
    member = value;
    emit(this->*changed)(member);
}

void FilesPresenter::connectCollections()
{
    connect(m_device, &FileCollection::imagesChanged, this,
            [this](QStringList l) { assign(m_deviceImages, l, &FilesPresenter::deviceImagesChanged); });
    connect(m_device, &FileCollection::mediaChanged, this,
            [this](QStringList l) { assign(m_deviceMedia, l, &FilesPresenter::deviceMediaChanged); });
    connect(m_device, &FileCollection::laptimingChanged, this, [this](QStringList l) {
        assign(m_deviceLapTimings, l, &FilesPresenter::deviceLapTimingsChanged);
    });
    // Fonts go to a named handler because they must be cached before their property changes.
    connect(m_device, &FileCollection::fontsChanged, this, &FilesPresenter::handleDeviceFontsChanged);
    connect(m_library, &FileCollection::imagesChanged, this,
            [this](QStringList l) { assign(m_libraryImages, l, &FilesPresenter::libraryImagesChanged); });
    connect(m_library, &FileCollection::mediaChanged, this,
            [this](QStringList l) { assign(m_libraryMedia, l, &FilesPresenter::libraryMediaChanged); });
    connect(m_library, &FileCollection::laptimingChanged, this, [this](QStringList l) {
        assign(m_libraryLapTimings, l, &FilesPresenter::libraryLapTimingsChanged);
    });
    connect(m_library, &FileCollection::fontsChanged, this, &FilesPresenter::handleLibraryFontsChanged);
}

// The list properties are not touched here; they follow through the signals of the collection's
// rescan.
void FilesPresenter::clearLibraryFiles()
{
    m_library->clearFiles();
}

void FilesPresenter::clearDeviceFiles()
{
    m_device->clearFiles();
}

// Keeps just the last part of the source path: /tmp/a.png with folder "images" is written as
// "images/a.png", replacing a file of that name. A URL that is not a local file gives an empty
// path, fails to open and is dropped silently, as is an unreadable file.
void FilesPresenter::addLocalFile(FileCollection *collection, const QUrl &filePath, const QString &folderName)
{
    QFile file(filePath.toLocalFile());
    if (!file.open(QIODevice::ReadOnly))
        return;
    collection->writeFile(folderName + QLatin1Char('/') + QFileInfo(file.fileName()).fileName(),
                          file.readAll());
}

void FilesPresenter::addFileToLibrary(QUrl filePath, QString libFolderName)
{
    addLocalFile(m_library, filePath, libFolderName);
}

void FilesPresenter::addFileToDevice(QUrl filePath, QString devFolderName)
{
    addLocalFile(m_device, filePath, devFolderName);
}

void FilesPresenter::removeFileFromLibrary(QString filePathWithinLib)
{
    m_library->removeFile(filePathWithinLib);
}

void FilesPresenter::removeFileFromDevice(QString filePathWithinDev)
{
    m_device->removeFile(filePathWithinDev);
}

void FilesPresenter::copyAcross(FileCollection *from, FileCollection *to, const QString &relativePath)
{
    QFile source(from->rootPath() + QLatin1Char('/') + relativePath);
    const QByteArray bytes = from->readFile(relativePath);
    // readFile returns empty bytes both for a failure and for an empty file. Empty bytes are
    // passed on only if the source exists with size 0; otherwise a failed read would overwrite the
    // target with nothing.
    if (bytes.isEmpty() && !(source.exists() && source.size() == 0))
        return;
    to->writeFile(relativePath, bytes);
}

void FilesPresenter::addFileToDeviceFromLibrary(QString filePathWithinLib)
{
    copyAcross(m_library, m_device, filePathWithinLib);
}

void FilesPresenter::addFileToLibraryFromDevice(QString filePathWithinDev)
{
    copyAcross(m_device, m_library, filePathWithinDev);
}

QByteArray FilesPresenter::readLibraryFile(QString filePathWithinLib)
{
    return m_library->readFile(filePathWithinLib);
}

QByteArray FilesPresenter::readDeviceFile(QString filePathWithinDev)
{
    return m_device->readFile(filePathWithinDev);
}

// Returns the plain file names, which become the font property, whether or not their copies
// succeed; a failed copy is just logged.
QStringList FilesPresenter::cacheFonts(FileCollection *collection, const QStringList &fonts,
                                       const char *failure)
{
    // The slots are open to QML: a name with a path in it would copy a file
    // from outside the fonts folder to outside the cache.
    QStringList plain;
    for (const QString &name : fonts) {
        if (isPlainFileName(name))
            plain << name;
        else
            qCInfo(lcDeviceLink).noquote() << "Font skipped, not a plain file name: " + name;
    }
    // Without a usable cache directory the fonts are still listed, but not copied.
    if (!m_fontCache.isValid())
        return plain;
    const QDir cache(m_fontCache.path());
    const QStringList cached = cache.entryList({QStringLiteral("*.ttf")}, QDir::NoFilter, QDir::NoSort);
    for (const QString &name : plain) {
        // The cache goes by name alone: once "a.ttf" is there, from either collection, it is not
        // copied again. QFile::copy would refuse to overwrite it anyway.
        if (cached.contains(name))
            continue;
        if (!QFile::copy(collection->fontsPath() + QLatin1Char('/') + name, cache.filePath(name)))
            qCInfo(lcDeviceLink).noquote() << QString::fromLatin1(failure) + name;
    }
    return plain;
}

void FilesPresenter::handleDeviceFontsChanged(QStringList fonts)
{
    // The argument is evaluated first, so the copies are made before deviceFontsChanged tells QML
    // to look for them.
    assign(m_deviceFonts, cacheFonts(m_device, fonts, "Failed to add device font to cache dir: "),
           &FilesPresenter::deviceFontsChanged);
}

void FilesPresenter::handleLibraryFontsChanged(QStringList fonts)
{
    assign(m_libraryFonts, cacheFonts(m_library, fonts, "Failed to add library font to cache dir: "),
           &FilesPresenter::libraryFontsChanged);
}

QStringList FilesPresenter::deviceFiles()
{
    return m_device->files();
}

QStringList FilesPresenter::libraryFiles()
{
    return m_library->files();
}

// Each call reads and hashes all listed device files again, so its cost grows with their total
// size.
QHash<QString, QString> FilesPresenter::deviceHashes()
{
    return m_device->hashes();
}

QHash<QString, QString> FilesPresenter::libraryHashes()
{
    return m_library->hashes();
}

QSize FilesPresenter::readImageSize(QString fileName)
{
    // Only names directly inside the device images folder.
    if (!isPlainFileName(fileName))
        return QSize();
    // The result is an invalid QSize when the file is missing or its size cannot be determined,
    // the same answer as for a refused name.
    return QImageReader(m_device->imagesPath() + QLatin1Char('/') + fileName).size();
}

// Like the three paths below, relative to the process's working directory, so the place it names
// moves with that directory.
QString FilesPresenter::assetsFolderPath()
{
    return QStringLiteral("./assets/");
}

QString FilesPresenter::libraryFolderPath()
{
    return QStringLiteral("./library/");
}

QString FilesPresenter::configFilePath()
{
    return QStringLiteral("./config/config.json");
}

QString FilesPresenter::configAssetsPath()
{
    return QStringLiteral("./config/assets");
}

// Deletes directly on disk, without a FileCollection, so no rescan and no change signal follow;
// the caller learns the outcome from the result alone.
bool FilesPresenter::removeAssetFile(const QString &name)
{
    return deleteFile(assetsFolderPath() + name);
}

bool FilesPresenter::removeLibraryFile(const QString &name)
{
    return deleteFile(libraryFolderPath() + name);
}

bool FilesPresenter::deleteFile(const QString &path)
{
    QFile file(path);
    // Removing through the object rather than the static call keeps the reason available in
    // errorString.
    if (!file.remove()) {
        qCInfo(lcDeviceLink).noquote() << "Unable to delete file: " + file.errorString() << path;
        return false;
    }
    return true;
}

// Copies the files directly inside source and leaves subfolders out. One failed copy is logged and
// the loop goes on, so the target may end up with part of the files, and the caller is not told.
void FilesPresenter::copyFolder(const QString &source, const QString &target)
{
    const QDir from(source);
    if (!from.exists()) {
        qCInfo(lcDeviceLink) << "Source directory does not exist" << from.dirName();
        return;
    }
    if (!QDir(target).exists() && !QDir().mkpath(target))
        qCInfo(lcDeviceLink) << "Mk dir failed " << target;
    for (const QString &name : from.entryList(QDir::Files, QDir::NoSort)) {
        // QFile::copy does not overwrite: a name already present in target counts as failed and
        // keeps its old content.
        if (!QFile::copy(from.filePath(name), target + QLatin1Char('/') + name))
            qCInfo(lcDeviceLink) << "Copy failed " << name;
    }
}

// A missing folder gives the same empty list as an empty one.
QStringList FilesPresenter::listFiles(const QString &folder)
{
    const QDir dir(folder);
    return dir.exists() ? dir.entryList(QDir::Files, QDir::Name) : QStringList();
}

// An empty result can mean a failed open or an empty file; only the log tells them apart.
QByteArray FilesPresenter::readLocalFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qCInfo(lcDeviceLink).noquote() << "Unable to open file " + file.errorString() << path;
        return {};
    }
    return file.readAll();
}

bool FilesPresenter::writeLocalFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // Opening for writing truncates an existing file. Fewer bytes written than given counts as
    // failure, too.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        qCInfo(lcDeviceLink).noquote() << "Unable to save file: " + file.errorString() << path;
        return false;
    }
    return true;
}

// The constructor starts with false; this sets true, and calling it again emits nothing.
void FilesPresenter::markDeviceAssetsAvailable()
{
    assign(m_deviceAssetsAvailable, true, &FilesPresenter::deviceAssetsAvailableChanged);
}

// The path includes the kind folder. Writing "fonts/a.ttf" as a new file makes the collection
// rescan and emit fontsChanged, whose handler fills the font cache and then updates the property;
// with all objects in one thread this is done before the call returns.
bool FilesPresenter::writeDeviceFile(const QString &relativePath, const QByteArray &bytes)
{
    return m_device->writeFile(relativePath, bytes);
}

bool FilesPresenter::writeLibraryFile(const QString &relativePath, const QByteArray &bytes)
{
    return m_library->writeFile(relativePath, bytes);
}
