/*
 * Keeps two parallel sets of state, one for the device and one for the library, and publishes both
 * to QML as properties without a WRITE, so QML can read them but has to ask for changes through
 * the slots. The getters answer from cached members, and each property has a signal that carries
 * its new value. The slots speak of files by a path within one of the two collections, while the
 * static functions work without a presenter and so cannot reach the cached lists.
 */
#pragma once

#include <QHash>
#include <QObject>
#include <QSize>
#include <QStringList>
#include <QTemporaryDir>
#include <QUrl>

// Only pointers to it are used here, so users of this header need not see its definition.
class FileCollection;

// The display assets of a device beside a library of them on the computer:
// both folders' lists for QML, copies in from the file system or across,
// deletes, reads, hashes, image sizes, and a font cache QML loads previews
// from. Making one empties the device folder; both collections outlive it.
class FilesPresenter : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QStringList deviceImages READ deviceImages NOTIFY deviceImagesChanged)
    Q_PROPERTY(QStringList deviceMedia READ deviceMedia NOTIFY deviceMediaChanged)
    Q_PROPERTY(QStringList deviceFonts READ deviceFonts NOTIFY deviceFontsChanged)
    Q_PROPERTY(QStringList deviceLapTimings READ deviceLapTimings NOTIFY deviceLapTimingsChanged)
    Q_PROPERTY(QStringList libraryImages READ libraryImages NOTIFY libraryImagesChanged)
    Q_PROPERTY(QStringList libraryMedia READ libraryMedia NOTIFY libraryMediaChanged)
    Q_PROPERTY(QStringList libraryFonts READ libraryFonts NOTIFY libraryFontsChanged)
    Q_PROPERTY(QStringList libraryLapTimings READ libraryLapTimings NOTIFY libraryLapTimingsChanged)
    Q_PROPERTY(QString deviceLapTimingPath READ deviceLapTimingPath NOTIFY deviceLapTimingPathChanged)
    Q_PROPERTY(QString fontCachePath READ fontCachePath NOTIFY fontCachePathChanged)
    Q_PROPERTY(QString deviceAssetsPath READ deviceAssetsPath NOTIFY deviceAssetsPathChanged)
    Q_PROPERTY(QString deviceMediaPath READ deviceMediaPath NOTIFY deviceMediaPathChanged)
    Q_PROPERTY(bool deviceAssetsAvailable READ deviceAssetsAvailable NOTIFY deviceAssetsAvailableChanged)
    Q_PROPERTY(QString libraryAssetsPath READ libraryAssetsPath NOTIFY libraryAssetsPathChanged)
    Q_PROPERTY(QString libraryMediaPath READ libraryMediaPath NOTIFY libraryMediaPathChanged)
    Q_PROPERTY(bool libraryAssetsAvailable READ libraryAssetsAvailable NOTIFY libraryAssetsAvailableChanged)
public:
    // Both arguments have the same type, library first, so the compiler accepts them swapped; the
    // library would then be treated as the device folder and be the one emptied. There is no
    // parent argument either: whoever makes a presenter decides how long it lives.
    FilesPresenter(FileCollection *library, FileCollection *device);

    // Returns the cached list by value, which is cheap with Qt's implicit sharing. A caller's copy
    // keeps its contents when the list changes later.
    QStringList deviceImages() const { return m_deviceImages; }
    QStringList deviceMedia() const { return m_deviceMedia; }
    QStringList deviceFonts() const { return m_deviceFonts; }
    QStringList deviceLapTimings() const { return m_deviceLapTimings; }
    QStringList libraryImages() const { return m_libraryImages; }
    QStringList libraryMedia() const { return m_libraryMedia; }
    QStringList libraryFonts() const { return m_libraryFonts; }
    QStringList libraryLapTimings() const { return m_libraryLapTimings; }
    QString deviceLapTimingPath() const { return m_deviceLapTimingPath; }
    QString fontCachePath() const { return m_fontCachePath; }
    QString deviceAssetsPath() const { return m_deviceAssetsPath; }
    QString deviceMediaPath() const { return m_deviceMediaPath; }
    bool deviceAssetsAvailable() const { return m_deviceAssetsAvailable; }
    QString libraryAssetsPath() const { return m_libraryAssetsPath; }
    QString libraryMediaPath() const { return m_libraryMediaPath; }
    bool libraryAssetsAvailable() const { return m_libraryAssetsAvailable; }

    // Static, so a location can be asked for without making a presenter, which would empty the
    // device folder.
    static QString assetsFolderPath();
    static QString libraryFolderPath();
    static QString configFilePath();
    static QString configAssetsPath();
    static bool removeAssetFile(const QString &name);
    static bool removeLibraryFile(const QString &name);
    static bool deleteFile(const QString &path);
    static void copyFolder(const QString &source, const QString &target);
    static QStringList listFiles(const QString &folder);
    static QByteArray readLocalFile(const QString &path);
    static bool writeLocalFile(const QString &path, const QByteArray &bytes);
    void markDeviceAssetsAvailable();
    bool writeDeviceFile(const QString &relativePath, const QByteArray &bytes);
    bool writeLibraryFile(const QString &relativePath, const QByteArray &bytes);

signals:
    // The signals take their argument by value because assign() expects a pointer to a signal
    // taking plain T. With a const reference here, T could not be deduced and the call would not
    // compile.
    void deviceImagesChanged(QStringList deviceImages);
    void deviceMediaChanged(QStringList deviceMedia);
    void deviceFontsChanged(QStringList deviceFonts);
    void deviceLapTimingsChanged(QStringList deviceLapTimings);
    void libraryImagesChanged(QStringList libraryImages);
    void libraryMediaChanged(QStringList libraryMedia);
    void libraryFontsChanged(QStringList libraryFonts);
    void libraryLapTimingsChanged(QStringList libraryLapTimings);
    void deviceLapTimingPathChanged(QString deviceLapTimingPath);
    void fontCachePathChanged(QString fontCachePath);
    void deviceAssetsPathChanged(QString deviceAssetsPath);
    void deviceMediaPathChanged(QString deviceMediaPath);
    void deviceAssetsAvailableChanged(bool deviceAssetsAvailable);
    void libraryAssetsPathChanged(QString libraryAssetsPath);
    void libraryMediaPathChanged(QString libraryMediaPath);
    void libraryAssetsAvailableChanged(bool libraryAssetsAvailable);

public slots:
    void clearLibraryFiles();
    void clearDeviceFiles();
    // Takes a URL, the form in which QML hands over files, and separately the folder within the
    // collection. Nothing is returned, so a caller sees the outcome only in the published state.
    void addFileToLibrary(QUrl filePath, QString libFolderName);
    void addFileToDevice(QUrl filePath, QString devFolderName);
    void removeFileFromLibrary(QString filePathWithinLib);
    void removeFileFromDevice(QString filePathWithinDev);
    // The one path names the file within the library; no separate target can be given.
    void addFileToDeviceFromLibrary(QString filePathWithinLib);
    void addFileToLibraryFromDevice(QString filePathWithinDev);
    QByteArray readLibraryFile(QString filePathWithinLib);
    QByteArray readDeviceFile(QString filePathWithinDev);
    void handleDeviceFontsChanged(QStringList fonts);
    void handleLibraryFontsChanged(QStringList fonts);
    QStringList deviceFiles();
    QStringList libraryFiles();
    // A QHash has no order, so a caller that shows or compares the entries must look them up by
    // key or sort them itself.
    QHash<QString, QString> deviceHashes();
    QHash<QString, QString> libraryHashes();
    QSize readImageSize(QString fileName);

private:
    // T is deduced from all three arguments and has to agree: for a QString member the value must
    // be a QString as well, as a bare string literal would deduce another type and not compile.
    template <class T> void assign(T &member, const T &value, void (FilesPresenter::*changed)(T));
    static void addLocalFile(FileCollection *collection, const QUrl &filePath, const QString &folderName);
    // One path serves both sides. The two collections have the same type, so a swapped pair
    // compiles and copies the wrong way.
    static void copyAcross(FileCollection *from, FileCollection *to, const QString &relativePath);
    // Copies the plain names among fonts into the font cache; returns them.
    QStringList cacheFonts(FileCollection *collection, const QStringList &fonts, const char *failure);
    void connectCollections();

    // What the getters return. A write to one of these members needs its changed signal
    // afterwards, or QML bindings keep showing the old value.
    QStringList m_deviceImages;
    QStringList m_deviceMedia;
    QStringList m_deviceFonts;
    QStringList m_deviceLapTimings;
    QStringList m_libraryImages;
    QStringList m_libraryMedia;
    QStringList m_libraryFonts;
    QStringList m_libraryLapTimings;
    QString m_deviceLapTimingPath;
    QString m_fontCachePath;
    QString m_deviceAssetsPath;
    QString m_deviceMediaPath;
    // False until set, so a binding evaluated early takes the device assets as not yet available.
    bool m_deviceAssetsAvailable = false;
    QString m_libraryAssetsPath;
    QString m_libraryMediaPath;
    bool m_libraryAssetsAvailable = false;
    // Plain pointers, and no destructor is declared: destroying the presenter leaves both
    // collections alone.
    FileCollection *m_library;
    FileCollection *m_device;
    // Creates a uniquely named folder when constructed and by default removes it with its contents
    // when destroyed, so a font cache path must not be used after the presenter is gone. It is
    // declared last and hence built last: an initialiser of m_fontCachePath could not yet read its
    // path.
    QTemporaryDir m_fontCache;
};
