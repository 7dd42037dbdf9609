#include "testenvironment.h"

#include "appidentity.h"
#include "datafolder.h"
#include "logfile.h"
#include "messagehandler.h"

#include <QStandardPaths>
#include <QTemporaryDir>

namespace {
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeSized(const QString &path, qint64 size, char fill)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(QByteArray(16, fill));
    QVERIFY(file.resize(size));
}
} // namespace

class TestDataFolder : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        corvak::identity::apply();
        corvak::MessageHandler::install();
    }

    void cleanup() { corvak::LogFile::close(); }

    // First start: the data folder and its parents are made, the lines logged
    // before the log opened land in it after the start line, and every later
    // line is written to the log as well.
    void firstStartMakesTheFolderAndLogsEverything()
    {
        const QString path = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
        QVERIFY(path.endsWith(QStringLiteral("/Corvak/Velmoran")));
        QVERIFY(!QFileInfo::exists(QFileInfo(path).absolutePath()));

        qInfo("logged before the log file is open");
        const corvak::DataFolder folder;
        QVERIFY(folder.dir().exists());
        QCOMPARE(folder.path(), path);
        QVERIFY(corvak::LogFile::open(folder.dir()));
        qWarning("after opening");
        corvak::LogFile::close();
        qInfo("after closing");

        const QByteArray log = readAll(folder.dir().filePath("app.log"));
        QCOMPARE(log, QByteArray("\n\n=== App Start ===\n\n"
                                 "logged before the log file is open\n"
                                 "Making \"" +
                                 path.toLocal8Bit() +
                                 "\"\n"
                                 "after opening\n"));
    }

    void rotation_data()
    {
        QTest::addColumn<qint64>("size");
        QTest::addColumn<bool>("rotated");
        QTest::newRow("empty") << qint64(0) << false;
        QTest::newRow("exactly at the threshold") << qint64(33554432) << false;
        QTest::newRow("one byte over") << qint64(33554433) << true;
    }

    void rotation()
    {
        QFETCH(qint64, size);
        QFETCH(bool, rotated);
        QTemporaryDir dir;
        const QDir folder(dir.path());
        writeSized(folder.filePath("app.log"), size, 'a');
        writeSized(folder.filePath("app.log.old"), 7, 'o');

        QVERIFY(corvak::LogFile::open(folder));
        corvak::LogFile::close();

        const QByteArray header("\n\n=== App Start ===\n\n");
        QFile log(folder.filePath("app.log"));
        QFile old(folder.filePath("app.log.old"));
        if (rotated) {
            QCOMPARE(old.size(), size);
            QCOMPARE(readAll(log.fileName()), header);
        } else {
            QCOMPARE(old.size(), qint64(7));
            QCOMPARE(log.size(), size + header.size());
        }
    }

    void unopenableLogIsForgotten()
    {
        QTemporaryDir dir;
        QDir folder(dir.path());
        QVERIFY(folder.mkdir("app.log")); // a folder where the file should be
        QVERIFY(!corvak::LogFile::open(folder));
        QVERIFY(!corvak::LogFile::isOpen());
        qInfo("goes to stderr only");
    }

    void deviceFolderIsSeededButNeverOverwritten()
    {
        QTemporaryDir program;
        const corvak::DataFolder folder;
        const QString seed = QDir(program.path()).filePath("channels.db");
        writeSized(seed, 100, 's');

        const QDir device = folder.prepareDeviceFolder(program.path());
        QCOMPARE(device.absolutePath(), folder.dir().filePath("device"));
        QCOMPARE(readAll(device.filePath("channels.db")), readAll(seed));

        writeSized(seed, 200, 'n');
        folder.prepareDeviceFolder(program.path());
        QCOMPARE(QFileInfo(device.filePath("channels.db")).size(), qint64(100));
    }

    void missingSeedCopiesNothing()
    {
        QTemporaryDir program;
        QTemporaryDir data;
        const corvak::DataFolder folder;
        QFile::remove(folder.dir().filePath("device/channels.db"));
        const QDir device = folder.prepareDeviceFolder(program.path());
        QVERIFY(device.exists());
        QVERIFY(!QFileInfo::exists(device.filePath("channels.db")));
    }
};

CORVAK_TEST_MAIN(TestDataFolder)
#include "tst_datafolder.moc"
