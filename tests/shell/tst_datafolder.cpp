/*
 * Tests the data folder, the log file inside it and the copying of the shipped channel database.
 * The log tests open the log in a folder, send lines through Qt's logging and compare what is left
 * on disk. The seed tests write files of a chosen kind, let prepareDeviceFolder() decide, and name
 * the outcome with the same words. The message handler and the log are shared by the whole
 * process, so the handler is installed once and the log is closed after each test.
 */
#include "testenvironment.h"

#include "appidentity.h"
#include "datafolder.h"
#include "logcategories.h"
#include "logfile.h"
#include "messagehandler.h"

#include <QStandardPaths>
#include <QTemporaryDir>

#include <sqlite3.h>

namespace {
// A missing file and an empty one give the same empty result, which is why kindOf() asks for
// existence first.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Makes a file of an exact size without building its content in memory: 16 bytes are written and
// resize() does the rest. A size of 7 cuts them to 7 bytes, and 33554433 extends the file.
void writeSized(const QString &path, qint64 size, char fill)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(QByteArray(16, fill));
    QVERIFY(file.resize(size));
}
// Files by kind: "" none, "empty", "garbage", "header" (the SQLite magic and
// garbage), "db:<table>" a real database holding that table.
void writeKind(const QString &path, const QString &kind)
{
    // Removed first, so that an empty kind leaves no file and a new database does not open an old
    // one whose table already exists.
    QFile::remove(path);
    if (kind.isEmpty())
        return;
    if (kind.startsWith(QLatin1String("db:"))) {
        sqlite3 *db = nullptr;
        QCOMPARE(sqlite3_open(QFile::encodeName(path).constData(), &db), SQLITE_OK);
        // The table name tells databases apart: "db:a" runs CREATE TABLE a (x), and kindOf() later
        // reads the a back.
        const QByteArray sql = "CREATE TABLE " + kind.mid(3).toLatin1() + " (x)";
        QCOMPARE(sqlite3_exec(db, sql.constData(), nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(db);
        return;
    }
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The kind "empty" matches neither branch and keeps the zero bytes left by opening. For
    // "header" the length of 16 is given because the magic is 15 characters and a zero byte, which
    // a plain literal would drop; 4080 more bytes make 4096.
    if (kind == QLatin1String("garbage"))
        file.write(QByteArray(4096, 'g'));
    else if (kind == QLatin1String("header"))
        file.write(QByteArray("SQLite format 3\0", 16) + QByteArray(4080, 'g'));
}

// The reverse of writeKind(): names the file at the path with the same words, so a test can
// compare the two directly.
QString kindOf(const QString &path)
{
    if (!QFileInfo::exists(path))
        return {};
    const QByteArray data = readAll(path);
    if (data.isEmpty())
        return QStringLiteral("empty");
    if (!data.startsWith("SQLite format 3"))
        return QStringLiteral("garbage");
    sqlite3 *db = nullptr;
    // Opened read-only so that looking at the file cannot change it.
    sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt *statement = nullptr;
    // Stands unless a table name can be read. Garbage behind the magic makes the query fail and
    // leaves "header".
    QString kind = QStringLiteral("header");
    if (sqlite3_prepare_v2(db, "SELECT name FROM sqlite_master", -1, &statement, nullptr) == SQLITE_OK &&
        sqlite3_step(statement) == SQLITE_ROW)
        kind = QStringLiteral("db:") +
               QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(statement, 0)));
    // The statement must be finalized before the close, which SQLite refuses while one is open.
    // After a failed prepare the pointer is null, which finalize accepts.
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return kind;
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

    // Also runs after a failed test, so an open log does not reach into the next one. It is called
    // with no log open too, as after the seed tests.
    void cleanup() { corvak::LogFile::close(); }

    // First start: the data folder and its parents are made, the lines logged
    // before the log opened land in it after the start line, and every later
    // line is written to the log as well.
    void firstStartMakesTheFolderAndLogsEverything()
    {
        const QString path = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
        QVERIFY(path.endsWith(QStringLiteral("/Corvak/Velmoran")));
        // Needs a start with no folder at all, not even its parent. The test therefore has to stay
        // ahead of the others that construct a DataFolder, since that creates the folder.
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
        // The line about making the folder is logged by the DataFolder constructor, so it is held
        // back like the first one and keeps its place after it. The line sent after close() must
        // be absent.
        QCOMPARE(log, QByteArray("\n\n=== App Start ===\n\n"
                                 "logged before the log file is open\n"
                                 "Making \"" +
                                 path.toLocal8Bit() +
                                 "\"\n"
                                 "after opening\n"));
    }

    // Lines of a subsystem's category read as every other line.
    void categoryLinesKeepTheirText()
    {
        QTemporaryDir dir;
        QVERIFY(corvak::LogFile::open(QDir(dir.path())));
        qCInfo(lcShell) << "a shell line";
        qCWarning(lcRegistry, "a registry warning");
        corvak::LogFile::close();
        // Just the end is compared, which leaves the start line and anything held from before out
        // of it.
        QVERIFY(readAll(QDir(dir.path()).filePath("app.log")).endsWith("a shell line\na registry warning\n"));
    }

    void rotation_data()
    {
        QTest::addColumn<qint64>("size");
        QTest::addColumn<bool>("rotated");
        QTest::newRow("empty") << qint64(0) << false;
        // The threshold is 32 * 1024 * 1024 bytes. A log of exactly that size is still appended
        // to, and one byte more moves it aside.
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
        // Seven bytes are easy to recognize: the old log keeps this size unless a rotation
        // replaces it.
        writeSized(folder.filePath("app.log.old"), 7, 'o');

        QVERIFY(corvak::LogFile::open(folder));
        corvak::LogFile::close();

        const QByteArray header("\n\n=== App Start ===\n\n");
        QFile log(folder.filePath("app.log"));
        QFile old(folder.filePath("app.log.old"));
        if (rotated) {
            // The full log has taken the place of the seven bytes, and the new one holds nothing
            // but the start line.
            QCOMPARE(old.size(), size);
            QCOMPARE(readAll(log.fileName()), header);
        } else {
            QCOMPARE(old.size(), qint64(7));
            // The header is 21 bytes long, so the empty log grows to 21 and the one at the
            // threshold to 33554453.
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

    // The shipped channel database is copied only when it is a database; a copy
    // that is none (left by an older start) is replaced by a good one, a good
    // copy never.
    void deviceFolderSeed_data()
    {
        // The columns use the words of writeKind(). An expected empty string means no file at all,
        // so a bad shipped file must not be copied even where nothing exists yet.
        QTest::addColumn<QString>("shipped");
        QTest::addColumn<QString>("existing");
        QTest::addColumn<QString>("expected");
        QTest::newRow("first start") << "db:a"
                                     << ""
                                     << "db:a";
        QTest::newRow("a good copy is kept") << "db:b"
                                             << "db:a"
                                             << "db:a";
        QTest::newRow("empty shipped file") << "empty"
                                            << ""
                                            << "";
        QTest::newRow("garbage shipped file") << "garbage"
                                              << ""
                                              << "";
        QTest::newRow("sqlite header, garbage after") << "header"
                                                      << ""
                                                      << "";
        QTest::newRow("empty copy is replaced") << "db:a"
                                                << "empty"
                                                << "db:a";
        QTest::newRow("garbage copy is replaced") << "db:a"
                                                  << "garbage"
                                                  << "db:a";
        // With nothing good to replace it, the bad copy is left as it was and not deleted.
        QTest::newRow("garbage copy, garbage shipped") << "garbage"
                                                       << "garbage"
                                                       << "garbage";
        QTest::newRow("nothing shipped") << ""
                                         << "garbage"
                                         << "garbage";
    }

    void deviceFolderSeed()
    {
        QFETCH(QString, shipped);
        QFETCH(QString, existing);
        QFETCH(QString, expected);
        QTemporaryDir program;
        const corvak::DataFolder folder;
        // The folder has to exist before writeKind() can place the existing copy in it, which
        // happens ahead of prepareDeviceFolder().
        QVERIFY(QDir(folder.path()).mkpath("device"));
        const QString seeded = folder.dir().filePath("device/channels.db");
        // The data folder is the same for each row, so a copy left by the row before is taken
        // away.
        QFile::remove(seeded);
        writeKind(QDir(program.path()).filePath("channels.db"), shipped);
        writeKind(seeded, existing);

        const QDir device = folder.prepareDeviceFolder(program.path());
        QCOMPARE(device.absolutePath(), folder.dir().filePath("device"));
        // Comparing kinds also shows which database is there: "db:a" and "db:b" are both good, but
        // differ in their table.
        QCOMPARE(kindOf(seeded), expected);
    }

    void missingSeedCopiesNothing()
    {
        QTemporaryDir program;
        QTemporaryDir data;
        const corvak::DataFolder folder;
        // The seed rows before this leave a copy behind, which would hide whether one is made
        // here.
        QFile::remove(folder.dir().filePath("device/channels.db"));
        const QDir device = folder.prepareDeviceFolder(program.path());
        // The device folder is still made when there is nothing to copy into it.
        QVERIFY(device.exists());
        QVERIFY(!QFileInfo::exists(device.filePath("channels.db")));
    }
};

CORVAK_TEST_MAIN(TestDataFolder)
#include "tst_datafolder.moc"
