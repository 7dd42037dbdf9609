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

void writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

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
        FileCollection collection(dir.path());
        QCOMPARE(collection.laptiming(), QStringList{"spa.trk"});
        QVERIFY(collection.images().isEmpty()); // a GIF is no image here

        QSignalSpy images(&collection, &FileCollection::imagesChanged);
        QVERIFY(collection.writeFile("images/b.png", "png"));
        QVERIFY(collection.writeFile("images/a.png", "png"));
        QCOMPARE(images.size(), 2);
        QCOMPARE(collection.images(), (QStringList{"a.png", "b.png"}));
        QVERIFY(collection.writeFile("images/a.png", "again"));
        QCOMPARE(images.size(), 2); // the list did not change

        const auto hashes = collection.hashes();
        QCOMPARE(hashes.size(), 3);
        QCOMPARE(hashes.value("images/a.png"), sha1("again"));
        QCOMPARE(hashes.value("images/a.png").size(), 40);

        QTest::ignoreMessage(QtInfoMsg, QRegularExpression("^Unable to save file: "));
        QVERIFY(!collection.writeFile("missing/x.png", "x"));

        QSignalSpy laptiming(&collection, &FileCollection::laptimingChanged);
        collection.clearFiles();
        QCOMPARE(images.size(), 3);
        QCOMPARE(laptiming.size(), 1);
        QVERIFY(collection.files().isEmpty());
        QVERIFY(QFile::exists(dir.filePath("images/anim.gif"))); // not listed, not deleted
    }

    void pathsThatLeaveTheRootAreRefused_data()
    {
        QTest::addColumn<QString>("path");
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
        QVERIFY(collection.readFile(path).isEmpty());
        collection.removeFile(path);
        QFile kept(dir.filePath("outside.png"));
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), "keep");
    }

    void presenterEmptiesTheDeviceAndCopiesAcross()
    {
        QTemporaryDir dir;
        writeFile(dir.filePath("device/images/old.png"), "old");
        writeFile(dir.filePath("device/images/keep.gif"), "gif");
        writeFile(dir.filePath("library/fonts/Inter.ttf"), "font bytes");
        FileCollection library(dir.filePath("library"));
        FileCollection device(dir.filePath("device"));
        FilesPresenter files(&library, &device);
        QVERIFY(files.deviceImages().isEmpty());
        QVERIFY(!QFile::exists(dir.filePath("device/images/old.png")));
        QVERIFY(QFile::exists(dir.filePath("device/images/keep.gif")));
        QCOMPARE(files.libraryFonts(), QStringList{"Inter.ttf"});
        QCOMPARE(files.deviceAssetsPath(), QUrl::fromLocalFile(device.rootPath()).toString());
        QVERIFY(files.deviceAssetsPath().startsWith("file:///") &&
                !files.deviceAssetsPath().startsWith("file:////"));
        QVERIFY(!files.deviceAssetsAvailable());
        QVERIFY(files.libraryAssetsAvailable());

        // A local file into the library: images/<name>.
        QImage image(7, 3, QImage::Format_RGB32);
        image.fill(Qt::red);
        QVERIFY(QDir().mkpath(dir.filePath("pics")));
        QVERIFY(image.save(dir.filePath("pics/logo.png")));
        QSignalSpy libraryImages(&files, &FilesPresenter::libraryImagesChanged);
        files.addFileToLibrary(QUrl::fromLocalFile(dir.filePath("pics/logo.png")), "images");
        QCOMPARE(libraryImages.size(), 1);
        QCOMPARE(files.libraryImages(), QStringList{"logo.png"});

        files.addFileToDeviceFromLibrary("images/logo.png");
        QCOMPARE(files.deviceImages(), QStringList{"logo.png"});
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

        QCOMPARE(files.deviceHashes().value("images/logo.png"),
                 sha1(files.readDeviceFile("images/logo.png")));
        files.removeFileFromDevice("images/logo.png");
        QVERIFY(files.deviceImages().isEmpty());
        files.addFileToLibrary(QUrl::fromLocalFile(dir.filePath("pics/none.png")), "images"); // ignored
        QCOMPARE(files.libraryImages(), QStringList{"logo.png"});
    }
};

CORVAK_TEST_MAIN(TestDeviceAssets)
#include "tst_deviceassets.moc"
