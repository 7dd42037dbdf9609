/*
 * Exercises the asset store on real temporary folders: FileCollection lists, reads, writes and
 * deletes files under one root, and FilesPresenter joins a library collection with a device
 * collection, copies between them and caches the device's fonts. The cases mostly put files on
 * disk first and then build the objects, whose starting state comes from those folders. The order
 * matters, because building a presenter deletes the device's listed files. Later changes go
 * through the methods and are checked by signal counts, by the lists and by what is left on disk.
 * Several cases check that paths, symbolic links and font names do not lead outside the root.
 */
#include "filecollection.h"
#include "filespresenter.h"
#include "testenvironment.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Creates the parent folders and replaces an existing file; the bytes are on disk on return, since
// QFile closes when it goes out of scope. A failed QVERIFY here marks the test as failed but
// leaves only this helper, so the caller carries on.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// Gives the form that hashes() uses: lower-case hex, so 20 hash bytes become 40 characters.
QString sha1(const QByteArray &bytes)
{
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha1).toHex());
}

} // namespace

class TestDeviceAssets : public QObject
{
    Q_OBJECT

private slots:
    void missingRootGetsItsFourFolders()
    {
        QTemporaryDir dir;
        // Neither "a" nor "b" exists yet, so the collection has to create the whole path to its
        // root.
        FileCollection collection(dir.filePath("a/b"));
        for (const char *sub : {"images", "media", "fonts", "laptiming"})
            QVERIFY(QDir(dir.filePath(QStringLiteral("a/b/") + sub)).exists());
        QVERIFY(collection.files().isEmpty());
    }

    void listsFollowTheFiltersAndWritesEmitOnce()
    {
        QTemporaryDir dir;
        writeFile(dir.filePath("images/anim.gif"), "gif");
        writeFile(dir.filePath("laptiming/spa.trk"), "trk");
        // Built after the two files are written, so it has to find them by scanning the folders.
        FileCollection collection(dir.path());
        QCOMPARE(collection.laptiming(), QStringList{"spa.trk"});
        QVERIFY(collection.images().isEmpty()); // a GIF is no image here

        QSignalSpy images(&collection, &FileCollection::imagesChanged);
        // b.png is written before a.png, yet the list below has a.png first: it is sorted by name,
        // not by time of writing. Each new name emits once.
        QVERIFY(collection.writeFile("images/b.png", "png"));
        QVERIFY(collection.writeFile("images/a.png", "png"));
        QCOMPARE(images.size(), 2);
        QCOMPARE(collection.images(), (QStringList{"a.png", "b.png"}));
        QVERIFY(collection.writeFile("images/a.png", "again"));
        QCOMPARE(images.size(), 2); // the list did not change

        const auto hashes = collection.hashes();
        // The two images and the track file. The GIF is not listed, so it is not hashed either.
        // Keys are paths relative to the root.
        QCOMPARE(hashes.size(), 3);
        // The hash follows the second write, although that write emitted no signal.
        QCOMPARE(hashes.value("images/a.png"), sha1("again"));
        QCOMPARE(hashes.value("images/a.png").size(), 40);

        // Has to be announced before the call that logs it, and the test fails if the message
        // never comes.
        QTest::ignoreMessage(QtInfoMsg, QRegularExpression("^Unable to save file: "));
        // A write does not create a missing folder; it fails.
        QVERIFY(!collection.writeFile("missing/x.png", "x"));

        QSignalSpy laptiming(&collection, &FileCollection::laptimingChanged);
        // Emits once for each list that changes, not once for each file: two images go, but the
        // images count only rises from 2 to 3.
        collection.clearFiles();
        QCOMPARE(images.size(), 3);
        QCOMPARE(laptiming.size(), 1);
        QVERIFY(collection.files().isEmpty());
        QVERIFY(QFile::exists(dir.filePath("images/anim.gif"))); // not listed, not deleted
    }

    void pathsThatLeaveTheRootAreRefused_data()
    {
        QTest::addColumn<QString>("path");
        // The root is <dir>/root, so this names <dir>/outside.png, the file that must survive. The
        // nested row goes into images, climbs two levels and ends at the same file.
        QTest::newRow("parent") << "../outside.png";
        QTest::newRow("nested parent") << "images/../../outside.png";
        QTest::newRow("absolute") << "/tmp/outside.png";
    }
    void pathsThatLeaveTheRootAreRefused()
    {
        QFETCH(QString, path);
        QTemporaryDir dir;
        writeFile(dir.filePath("outside.png"), "keep");
        FileCollection collection(dir.filePath("root"));
        QTest::ignoreMessage(QtInfoMsg, QRegularExpression("^Unable to save file: "));
        QVERIFY(!collection.writeFile(path, "evil"));
        QTest::ignoreMessage(QtInfoMsg, QRegularExpression("^Unable to load file: "));
        // A refused read gives empty bytes and a log line, so a caller cannot tell it from an
        // empty file by the result alone.
        QVERIFY(collection.readFile(path).isEmpty());
        collection.removeFile(path);
        // One check covers two calls: a delete would make the open fail, and a write would change
        // the bytes.
        QFile kept(dir.filePath("outside.png"));
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), "keep");
    }

    // A symbolic link inside the root (a kind folder or a file) leads no read,
    // write or delete outside it; a root reached through a link works as any.
    void symbolicLinksLeadNowhereOutside_data()
    {
        QTest::addColumn<QString>("link");
        QTest::addColumn<bool>("newFileWritten"); // images/new.png
        // With images itself a link, images/new.png would land in the outside folder, so the write
        // is refused. In the other two rows the folder really lies in the root, and the write
        // succeeds.
        QTest::newRow("kind folder") << "images" << false;
        QTest::newRow("file") << "images/victim.png" << true;
        QTest::newRow("root") << "" << true;
    }
    void symbolicLinksLeadNowhereOutside()
    {
        QFETCH(QString, link);
        QFETCH(bool, newFileWritten);
        QTemporaryDir dir;
        writeFile(dir.filePath("outside/victim.png"), "keep");
        QString root = dir.filePath("root");
        // The empty link stands for the root itself: a real folder is made, and the root path
        // becomes a link to it.
        if (link.isEmpty()) {
            QVERIFY(QDir().mkpath(dir.filePath("real")));
            QVERIFY(QFile::link(dir.filePath("real"), root));
        } else {
            // Creates only the folder that will hold the link, <root> or <root>/images. The link's
            // own path has to stay free, because QFile::link does not overwrite.
            QVERIFY(QDir().mkpath(QFileInfo(dir.filePath("root/" + link)).absolutePath()));
            // Either target makes images/victim.png under the root lead to the same outside file.
            const QString target =
                link == "images" ? dir.filePath("outside") : dir.filePath("outside/victim.png");
            QVERIFY(QFile::link(target, dir.filePath("root/" + link)));
        }
        FileCollection collection(root);

        // Skipped for the linked root, where images/victim.png would be an ordinary new file that
        // may be written.
        if (!link.isEmpty()) {
            QVERIFY(!collection.writeFile("images/victim.png", "evil"));
            QVERIFY(collection.readFile("images/victim.png").isEmpty());
            collection.removeFile("images/victim.png");
            collection.clearFiles();
        }
        QCOMPARE(collection.writeFile("images/new.png", "new"), newFileWritten);
        QFile victim(dir.filePath("outside/victim.png"));
        QVERIFY(victim.open(QIODevice::ReadOnly));
        QCOMPARE(victim.readAll(), "keep");
        // The outside folder still holds just its one file, so new.png did not slip in through the
        // link either.
        QCOMPARE(QDir(dir.filePath("outside")).entryList(QDir::Files), QStringList{"victim.png"});
        if (newFileWritten)
            QCOMPARE(collection.readFile("images/new.png"), "new");
    }

    // The font slots are open to QML: a name with a path in it copies nothing
    // and is not listed.
    void fontNamesWithAPathAreSkipped()
    {
        QTemporaryDir dir;
        FileCollection library(dir.filePath("library"));
        FileCollection device(dir.filePath("device"));
        FilesPresenter files(&library, &device);
        // The temporary folder's unique name is part of the file name, so a file left by another
        // run cannot be mistaken for a leak.
        const QString secret = "secret-" + QFileInfo(dir.path()).fileName() + ".txt";
        writeFile(dir.filePath("device/" + secret), "secret");
        // Written after the presenter is built, because building it would have deleted a font
        // already on the device.
        writeFile(dir.filePath("device/fonts/Inter.ttf"), "font");
        const QString cache = QUrl(files.fontCachePath()).toLocalFile();
        // Where the first name would end up if it were simply appended to the cache path: next to
        // the cache folder.
        const QString escaped = QDir::cleanPath(cache + "/../" + secret);

        // A climbing path, an absolute path and a subfolder. The first two name a file that
        // exists, so a copy could really succeed.
        const QStringList unsafe{"../" + secret, dir.filePath("device/" + secret), "sub/x.ttf"};
        for (const QString &name : unsafe)
            QTest::ignoreMessage(QtInfoMsg, qPrintable("Font skipped, not a plain file name: " + name));
        files.handleDeviceFontsChanged(unsafe + QStringList{"Inter.ttf"});
        // The result is noted and the file removed before the check, so a failing run leaves
        // nothing behind.
        const bool leaked = QFile::exists(escaped);
        QFile::remove(escaped);
        QVERIFY(!leaked);
        QCOMPARE(files.deviceFonts(), QStringList{"Inter.ttf"});
        QVERIFY(QFile::exists(cache + "/Inter.ttf"));
        QCOMPARE(QDir(cache).entryList(QDir::Files), QStringList{"Inter.ttf"});
    }

    void presenterEmptiesTheDeviceAndCopiesAcross()
    {
        QTemporaryDir dir;
        writeFile(dir.filePath("device/images/old.png"), "old");
        writeFile(dir.filePath("device/images/keep.gif"), "gif");
        writeFile(dir.filePath("library/fonts/Inter.ttf"), "font bytes");
        FileCollection library(dir.filePath("library"));
        FileCollection device(dir.filePath("device"));
        // Building the presenter empties the device side only. old.png is listed and goes,
        // keep.gif is not listed and stays, and the library keeps its font.
        FilesPresenter files(&library, &device);
        QVERIFY(files.deviceImages().isEmpty());
        QVERIFY(!QFile::exists(dir.filePath("device/images/old.png")));
        QVERIFY(QFile::exists(dir.filePath("device/images/keep.gif")));
        QCOMPARE(files.libraryFonts(), QStringList{"Inter.ttf"});
        QCOMPARE(files.deviceAssetsPath(), QUrl::fromLocalFile(device.rootPath()).toString());
        // The root path already starts with a slash, so the URL must have exactly three; a fourth
        // would mean a doubled slash.
        QVERIFY(files.deviceAssetsPath().startsWith("file:///") &&
                !files.deviceAssetsPath().startsWith("file:////"));
        // The device's assets count as available only after markDeviceAssetsAvailable(), while the
        // library's are available from the start.
        QVERIFY(!files.deviceAssetsAvailable());
        QVERIFY(files.libraryAssetsAvailable());

        // A local file into the library: images/<name>.
        QImage image(7, 3, QImage::Format_RGB32);
        image.fill(Qt::red);
        QVERIFY(QDir().mkpath(dir.filePath("pics")));
        QVERIFY(image.save(dir.filePath("pics/logo.png")));
        QSignalSpy libraryImages(&files, &FilesPresenter::libraryImagesChanged);
        // The second argument picks the folder and the URL supplies the name, so the file becomes
        // images/logo.png in the library.
        files.addFileToLibrary(QUrl::fromLocalFile(dir.filePath("pics/logo.png")), "images");
        QCOMPARE(libraryImages.size(), 1);
        QCOMPARE(files.libraryImages(), QStringList{"logo.png"});

        // The same relative path is used on both sides: read from the library, written to the
        // device.
        files.addFileToDeviceFromLibrary("images/logo.png");
        QCOMPARE(files.deviceImages(), QStringList{"logo.png"});
        // Takes a bare name and looks in the device's images; a missing file gives an invalid size
        // rather than an error.
        QCOMPARE(files.readImageSize("logo.png"), QSize(7, 3));
        QVERIFY(!files.readImageSize("missing.png").isValid());
        QVERIFY(!files.readImageSize("../library/images/logo.png").isValid());

        // A font reaching the device lands in the font cache once.
        QSignalSpy deviceFonts(&files, &FilesPresenter::deviceFontsChanged);
        files.addFileToDeviceFromLibrary("fonts/Inter.ttf");
        QCOMPARE(deviceFonts.size(), 1);
        const QString cache = QUrl(files.fontCachePath()).toLocalFile();
        QFile cached(cache + "/Inter.ttf");
        QVERIFY(cached.open(QIODevice::ReadOnly));
        QCOMPARE(cached.readAll(), "font bytes");

        // The hash is compared with one made from the bytes read back, which also shows that the
        // copy is readable through the presenter.
        QCOMPARE(files.deviceHashes().value("images/logo.png"),
                 sha1(files.readDeviceFile("images/logo.png")));
        files.removeFileFromDevice("images/logo.png");
        QVERIFY(files.deviceImages().isEmpty());
        files.addFileToLibrary(QUrl::fromLocalFile(dir.filePath("pics/none.png")), "images"); // ignored
        QCOMPARE(files.libraryImages(), QStringList{"logo.png"});
    }

    // The static file helpers: paths relative to the working folder, and
    // each failure logged with its prefix.
    void staticHelpers()
    {
        QCOMPARE(FilesPresenter::assetsFolderPath(), "./assets/");
        QCOMPARE(FilesPresenter::libraryFolderPath(), "./library/");
        QCOMPARE(FilesPresenter::configFilePath(), "./config/config.json");
        QCOMPARE(FilesPresenter::configAssetsPath(), "./config/assets");

        QTemporaryDir dir;
        const QString before = QDir::currentPath();
        // The removal helpers use paths relative to the working folder, so the process has to move
        // into the temporary one first and back again afterwards.
        QVERIFY(QDir::setCurrent(dir.path()));
        writeFile(dir.filePath("assets/a.png"), "a");
        writeFile(dir.filePath("library/b.png"), "b");
        QVERIFY(FilesPresenter::removeAssetFile("a.png"));
        QVERIFY(FilesPresenter::removeLibraryFile("b.png"));
        QTest::ignoreMessage(QtInfoMsg, QRegularExpression("^Unable to delete file: .* \\./assets/a\\.png$"));
        // The first removal worked, so the file is gone and the second one reports failure.
        QVERIFY(!FilesPresenter::removeAssetFile("a.png"));
        QVERIFY(QDir::setCurrent(before));

        writeFile(dir.filePath("from/b.txt"), "from b");
        writeFile(dir.filePath("from/a.txt"), "from a");
        writeFile(dir.filePath("to/a.txt"), "kept");
        QCOMPARE(FilesPresenter::listFiles(dir.filePath("from")), (QStringList{"a.txt", "b.txt"}));
        QVERIFY(FilesPresenter::listFiles(dir.filePath("missing")).isEmpty());
        // The text has to match exactly, including the two spaces. The failed a.txt does not stop
        // the copy, since b.txt still arrives.
        QTest::ignoreMessage(QtInfoMsg, "Copy failed  \"a.txt\"");
        FilesPresenter::copyFolder(dir.filePath("from"), dir.filePath("to"));
        QCOMPARE(FilesPresenter::readLocalFile(dir.filePath("to/a.txt")), "kept"); // not overwritten
        QCOMPARE(FilesPresenter::readLocalFile(dir.filePath("to/b.txt")), "from b");
        // Neither "new" nor "deep" exists, so copyFolder has to create the whole target path.
        FilesPresenter::copyFolder(dir.filePath("from"), dir.filePath("new/deep"));
        QCOMPARE(FilesPresenter::listFiles(dir.filePath("new/deep")), (QStringList{"a.txt", "b.txt"}));
        // The message names only the last part of the path, not the full temporary folder.
        QTest::ignoreMessage(QtInfoMsg, "Source directory does not exist \"missing\"");
        FilesPresenter::copyFolder(dir.filePath("missing"), dir.filePath("other"));
        // The source is checked before the target is created, so a failed copy leaves no empty
        // folder.
        QVERIFY(!QDir(dir.filePath("other")).exists());

        QVERIFY(FilesPresenter::writeLocalFile(dir.filePath("w.bin"), "bytes"));
        QCOMPARE(FilesPresenter::readLocalFile(dir.filePath("w.bin")), "bytes");
        QTest::ignoreMessage(QtInfoMsg, QRegularExpression("^Unable to save file: "));
        QVERIFY(!FilesPresenter::writeLocalFile(dir.filePath("none/w.bin"), "bytes"));
        QTest::ignoreMessage(QtInfoMsg, QRegularExpression("^Unable to open file "));
        QVERIFY(FilesPresenter::readLocalFile(dir.filePath("none/w.bin")).isEmpty());

        FileCollection library(dir.filePath("library"));
        FileCollection device(dir.filePath("device"));
        FilesPresenter files(&library, &device);
        QSignalSpy available(&files, &FilesPresenter::deviceAssetsAvailableChanged);
        files.markDeviceAssetsAvailable();
        // The second call changes nothing and so must not emit; the count stays at 1.
        files.markDeviceAssetsAvailable();
        QCOMPARE(available.size(), 1);
        QVERIFY(files.deviceAssetsAvailable());
        // The first folder of the path decides the list: media/a.wav shows up in deviceMedia() as
        // a.wav, and laptiming/spa.trk in libraryLapTimings() as spa.trk.
        QVERIFY(files.writeDeviceFile("media/a.wav", "wav"));
        QVERIFY(files.writeLibraryFile("laptiming/spa.trk", "trk"));
        QCOMPARE(files.deviceMedia(), QStringList{"a.wav"});
        QCOMPARE(files.libraryLapTimings(), QStringList{"spa.trk"});
    }
};

CORVAK_TEST_MAIN(TestDeviceAssets)
#include "tst_deviceassets.moc"
