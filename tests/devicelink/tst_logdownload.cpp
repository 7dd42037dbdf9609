/*
 * Runs a log download presenter and its list model against an HTTP device served inside the test
 * process, with temporary folders as the download target. A typical test installs a handler on the
 * device, has the presenter fetch /logs.json so that the model gains rows, starts a transfer, then
 * compares the finished signal, the row's roles, the files on disk and the requests the device
 * recorded. Refusals are expected synchronously, before startDownload() returns, while network
 * results are awaited with the QTRY macros, which keep the event loop running. Tests of hashing,
 * name parsing and row updates need no device. The time zone, the environment and the file size
 * limit belong to the whole process, so the code that changes them also puts them back.
 */
#include "lockedfolder.h"
#include "logdownloadlistmodel.h"
#include "logdownloadpresenter.h"
#include "testenvironment.h"
#include "testhttpdevice.h"

#include <QAbstractItemModelTester>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>

#include <sys/resource.h>
#include <xxhash.h>

using corvak::test::TestHttpDevice;

namespace {

// Reference digest for the tests: the whole buffer is hashed in one call with seed 0 and padded to
// 16 lower-case hex digits. Without the padding, a digest whose top digit is zero would come out
// shorter and fail a string comparison.
QString xxh64(const QByteArray &data)
{
    return QStringLiteral("%1").arg(quint64(XXH64(data.constData(), size_t(data.size()), 0)), 16, 16,
                                    QLatin1Char('0'));
}

// Builds the answer to /logs.json. The size comes from the bytes given, but the digest is passed
// in separately, so a test can announce a wrong or empty one for the same content. The two
// counters go in as 64-bit integers, which keeps values above 2^53 intact.
QByteArray listJson(const QList<std::tuple<QString, QByteArray, QString>> &logs, qint64 used = 10,
                    qint64 total = 100)
{
    QJsonArray infos;
    for (const auto &[name, bytes, digest] : logs)
        infos.append(QJsonObject{{"name", name}, {"size", bytes.size()}, {"xxhash", digest}});
    return QJsonDocument(QJsonObject{{"bytesUsed", used}, {"bytesTotal", total}, {"fileInfo", infos}})
        .toJson();
}

// An entry with a name and otherwise default fields, enough for roles that are worked out from the
// name.
LogEntry entry(const QString &name)
{
    LogEntry log;
    log.name = name;
    return log;
}

QVariant roleOf(LogDownloadListModel &model, int row, int role)
{
    return model.data(model.index(row), role);
}

// No file of this process may grow past `bytes` while the object lives, as on
// a full disk: a write beyond fails (EFBIG) instead of raising SIGXFSZ.
class FileSizeLimit
{
public:
    // SIGXFSZ is ignored before the limit drops, because its default action would kill the test
    // process at the first oversized write. Just the soft limit is lowered: the hard limit stays,
    // so the destructor can raise the soft one again without privileges. The limit counts for the
    // whole process, so keep the object's scope short.
    explicit FileSizeLimit(rlim_t bytes)
    {
        m_signal = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &m_saved);
        rlimit limit = m_saved;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    // Undoes the constructor in reverse order. If the signal action came back first, a write past
    // the limit in between could still end the process.
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &m_saved);
        std::signal(SIGXFSZ, m_signal);
    }
    // A copy would restore the limit and the signal action a second time, possibly while another
    // object still relies on them.
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;

private:
    rlimit m_saved{};
    void (*m_signal)(int) = SIG_DFL;
};

// POSIX rules need no time-zone database.
void setLocalZone(const char *zone)
{
    qputenv("TZ", zone);
    // The C library caches the zone rules; tzset() makes it read TZ again, which localtime_r() is
    // not required to do by itself.
    tzset();
}

} // namespace

// Qt Test runs the private slots as tests and feeds a slot from the rows of the slot with the same
// name plus _data. The class has no fields: a test builds what it needs as locals. Where there is
// a device, it is declared before the presenter, so the presenter is destroyed first and its
// device outlives it.
class TestLogDownload : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { setLocalZone("UTC"); }
    // Qt Test calls this after each test function and data row, including failed ones, so a zone
    // set by one row cannot shift the times expected by the next.
    void cleanup() { setLocalZone("UTC"); }

    // The short contents have fixed digests, which pin the algorithm, the seed and the text form
    // independently of the helper above. The long one is 196625 bytes, three full blocks and a
    // rest of 17, so its digest is right only if the pieces are joined in order and the short last
    // one is counted with its real length.
    void hashVectors_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("digest");
        QTest::newRow("empty") << QByteArray() << "ef46db3751d8e999";
        QTest::newRow("a") << QByteArray("a") << "d24ec4f1a98c6e5b";
        QTest::newRow("abc") << QByteArray("abc") << "44bc2cf5ad770999";
        const QByteArray big(3 * 65536 + 17, 'z'); // several 64 KiB blocks
        QTest::newRow("blocks") << big << xxh64(big);
    }
    void hashVectors()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, digest);
        QTemporaryDir dir;
        QFile f(dir.filePath("log"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(content);
        f.close();
        // No device is started here; the URL just fills the constructor's argument, since hashing
        // works on local files.
        LogDownloadPresenter presenter(QUrl("http://127.0.0.1:1"));
        QCOMPARE(presenter.hashLocalFile(f.fileName()), digest);
        // A missing file and a folder both give an empty string. That differs from the digest of
        // an empty file, ef46db3751d8e999, so a caller can tell unreadable from empty.
        QCOMPARE(presenter.hashLocalFile(dir.filePath("missing")), QString());
        QCOMPARE(presenter.hashLocalFile(dir.path()), QString());
    }

    // Shows what the digest cache goes by. "first" and "other" are both 5 bytes long, and the old
    // modification time is put back, so the second call returns the old digest although the
    // content differs. Appending "!" makes the size 6, which is enough to have the file read
    // again.
    void unchangedFileKeepsItsCachedDigest()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("log");
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("first");
        f.close();
        LogDownloadPresenter presenter(QUrl("http://127.0.0.1:1"));
        const QString first = presenter.hashLocalFile(path);
        const QDateTime modified = QFileInfo(path).lastModified();
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("other"); // same size
        // The buffered bytes must reach the file before its time is set. Written later, by
        // close(), they would move the modification time forward again and the cached digest would
        // no longer apply.
        f.flush();
        f.setFileTime(modified, QFileDevice::FileModificationTime);
        f.close();
        QCOMPARE(presenter.hashLocalFile(path), first);
        QVERIFY(f.open(QIODevice::Append));
        f.write("!");
        f.close();
        QCOMPARE(presenter.hashLocalFile(path), xxh64("other!"));
    }

    // Expected facts per log name. The pattern is case-sensitive, needs the "s" after the
    // duration, and lets the prefix contain hyphens: "a-b-10s-..." gives "a-b" and 10. A name can
    // match in form and still hold an impossible date or hour; then prefix and duration are kept,
    // and both time and date are empty.
    void namesGiveTheirFacts_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("match");
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<int>("duration");
        QTest::addColumn<QString>("time");
        QTest::addColumn<QString>("date");
        QTest::newRow("match") << "a-b-10s-20240101-120000.vxl" << true << "a-b" << 10 << "12:00PM"
                               << "Mon 1st January 2024";
        // Hour 00 must show as 12 with AM, so 000500 becomes 12:05AM.
        QTest::newRow("midnight") << "x-5s-20240322-000500.vxl" << true << "x" << 5 << "12:05AM"
                                  << "Fri 22nd March 2024";
        QTest::newRow("upper-case extension") << "a-10s-20240101-120000.VXL" << false << "" << 0 << ""
                                              << "";
        QTest::newRow("other extension") << "a-10s-20240101-120000.log" << false << "" << 0 << ""
                                         << "";
        QTest::newRow("no s") << "a-10-20240101-120000.vxl" << false << "" << 0 << ""
                              << "";
        QTest::newRow("month 13") << "a-10s-20241301-120000.vxl" << true << "a" << 10 << ""
                                  << "";
        QTest::newRow("hour 25") << "a-10s-20240101-250000.vxl" << true << "a" << 10 << ""
                                 << "";
        // 99999999999 does not fit an int, whose maximum is 2147483647. The duration falls back to
        // 0 while the name still counts as matching and its date is shown.
        QTest::newRow("overflowing duration")
            << "a-99999999999s-20240101-120000.vxl" << true << "a" << 0 << "12:00PM"
            << "Mon 1st January 2024";
    }
    void namesGiveTheirFacts()
    {
        QFETCH(QString, name);
        QFETCH(bool, match);
        QFETCH(QString, prefix);
        QFETCH(int, duration);
        QFETCH(QString, time);
        QFETCH(QString, date);
        LogDownloadListModel model;
        model.setLogs({entry(name)});
        QCOMPARE(roleOf(model, 0, LogDownloadListModel::ExtraLogInfoAvailableRole).toBool(), match);
        QCOMPARE(roleOf(model, 0, LogDownloadListModel::LogPrefixRole).toString(), prefix);
        QCOMPARE(roleOf(model, 0, LogDownloadListModel::LogDurationRole).toInt(), duration);
        QCOMPARE(roleOf(model, 0, LogDownloadListModel::LogTimeRole).toString(), time);
        QCOMPARE(roleOf(model, 0, LogDownloadListModel::LogDateRole).toString(), date);
    }

    // The start in the name is UTC: one that falls on a wall-clock time the
    // local clock skips in spring is shown all the same.
    void startShownInTheLocalZone_data()
    {
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("time");
        QTest::addColumn<QString>("date");
        // In POSIX rules the offset is what must be added to local time to reach UTC, so CET-1
        // lies one hour ahead of UTC and EST5 five hours behind. M3.5.0 means the last Sunday of
        // March, M3.2.0 the second one. The switch happens at 02:00 local time unless a time
        // follows the slash.
        const QByteArray berlin = "CET-1CEST,M3.5.0,M10.5.0/3";
        const QByteArray newYork = "EST5EDT,M3.2.0,M11.1.0";
        // 02:30 does not exist on Berlin clocks that day, as they jump from 02:00 to 03:00. Read
        // as UTC it is valid: the jump was at 01:00 UTC, so two hours are added and 4:30AM is
        // shown. Reading the name as local time would fail or shift here.
        QTest::newRow("Berlin, in the spring gap") << berlin << "a-10s-20240331-023000.vxl"
                                                   << "4:30AM"
                                                   << "Sun 31st March 2024";
        // 23:30 UTC plus one hour passes midnight, so the date has to move on with the time, from
        // Monday the 1st to Tuesday the 2nd.
        QTest::newRow("Berlin, late in the UTC day") << berlin << "a-10s-20240101-233000.vxl"
                                                     << "12:30AM"
                                                     << "Tue 2nd January 2024";
        // The opposite direction: 02:30 UTC minus five hours is 21:30 on the day before, still in
        // winter time because the switch comes later that day.
        QTest::newRow("New York, in the spring gap") << newYork << "a-10s-20240310-023000.vxl"
                                                     << "9:30PM"
                                                     << "Sat 9th March 2024";
        QTest::newRow("New York, summer time") << newYork << "a-10s-20240701-120000.vxl"
                                               << "8:00AM"
                                               << "Mon 1st July 2024";
    }
    void startShownInTheLocalZone()
    {
        QFETCH(QByteArray, zone);
        QFETCH(QString, name);
        QFETCH(QString, time);
        QFETCH(QString, date);
        // The zone is set before the model gets the name, so the result does not depend on whether
        // the model converts the start in setLogs() or when a role is read.
        setLocalZone(zone.constData());
        LogDownloadListModel model;
        model.setLogs({entry(name)});
        QCOMPARE(roleOf(model, 0, LogDownloadListModel::LogTimeRole).toString(), time);
        QCOMPARE(roleOf(model, 0, LogDownloadListModel::LogDateRole).toString(), date);
    }

    // The last digit picks the suffix, except for 11, 12 and 13, which take "th" although 1, 2 and
    // 3 do not. 21, 22 and 23 follow the last digit again.
    void daySuffixes()
    {
        const QList<std::pair<int, QString>> table = {{1, "st"},  {2, "nd"},  {3, "rd"},  {4, "th"},
                                                      {11, "th"}, {12, "th"}, {13, "th"}, {21, "st"},
                                                      {22, "nd"}, {23, "rd"}, {31, "st"}};
        for (const auto &[day, suffix] : table)
            QCOMPARE(LogDownloadListModel::ordinalSuffix(day), suffix);
    }

    // Checks which roles a row update announces, and that updates find their row by download id.
    // The role numbers are written out, so a role inserted ahead of them in the enum fails here.
    void rowUpdatesAnnounceTheirRoles()
    {
        LogDownloadListModel model;
        // The tester listens to the model for the rest of the test and reports a breach of the
        // model rules, such as wrong row signals, as a test failure.
        QAbstractItemModelTester tester(&model);
        model.setLogs({entry("a"), entry("b")});
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        model.setDownloadId("b", "id1");
        QCOMPARE(changed.takeFirst()[2].value<QList<int>>(), (QList<int>{265, 266, 267, 268}));
        // A total of 0 must give a progress of 0.0 instead of a division by zero. With a total of
        // 20 the same 5 bytes give 0.25.
        model.setProgress("id1", 5, 0);
        QCOMPARE(roleOf(model, 1, LogDownloadListModel::ProgressRole).toDouble(), 0.0);
        model.setProgress("id1", 5, 20);
        QCOMPARE(roleOf(model, 1, LogDownloadListModel::ProgressRole).toDouble(), 0.25);
        // An id that belongs to no row changes nothing and announces nothing. The spy therefore
        // holds two entries, from the two earlier progress calls, as the one from setDownloadId()
        // was already taken out.
        model.setProgress("nobody", 1, 2);
        QCOMPARE(changed.size(), 2);
        changed.clear();
        // Ending a download announces a single role and leaves the received count at 5, so a view
        // can still show how far it got.
        model.clearDownloadId("id1");
        QCOMPARE(changed.takeFirst()[2].value<QList<int>>(), QList<int>{265});
        QCOMPARE(roleOf(model, 1, LogDownloadListModel::ReceivedRole).toLongLong(), 5);
        // An unknown role and a row past the end both yield an invalid variant.
        QVERIFY(!roleOf(model, 1, 300).isValid());
        QVERIFY(!roleOf(model, 5, 257).isValid());
    }

    // One presenter goes through four answers in turn: a good list, an HTTP error, broken JSON,
    // and valid JSON that is no object. The first two failures keep the rows; the last one empties
    // them, while the byte count remains.
    void listFillsRowsAndBadAnswersKeepThem()
    {
        TestHttpDevice device;
        // 9007199254740993 is 2^53 + 1. Passed through a double it would become 9007199254740992,
        // and the total would turn into 9007199254740996, so the comparisons below fail if the
        // counts take that path.
        QByteArray body = listJson({{"one.vxl", "11", "x"}, {"two.vxl", "222", "y"}}, 9007199254740993LL,
                                   9007199254740995LL);
        int status = 200;
        // The handler captures status and body by reference, so assigning to them changes the next
        // answer without installing a new handler.
        device.setHandler([&](const TestHttpDevice::Request &) {
            return TestHttpDevice::Answer{status, body};
        });
        LogDownloadPresenter presenter(device.baseUrl());
        QSignalSpy refreshing(&presenter, &LogDownloadPresenter::refreshingChanged);
        presenter.refreshAvailableLogs();
        // The flag has to be up as soon as the call returns. Otherwise the wait below would
        // succeed at once, and the checks would run before the answer arrived.
        QVERIFY(presenter.refreshing());
        QTRY_VERIFY(!presenter.refreshing());
        QCOMPARE(presenter.availableLogsModel()->rowCount(), 2);
        QCOMPARE(presenter.bytesUsed(), 9007199254740993LL); // above 2^53, exact
        QCOMPARE(presenter.bytesTotal(), 9007199254740995LL);
        QCOMPARE(device.requests().last().path, "/logs.json");

        status = 500; // a failed request: rows and counts stay, nothing logged
        presenter.refreshAvailableLogs();
        QTRY_VERIFY(!presenter.refreshing());
        QCOMPARE(presenter.availableLogsModel()->rowCount(), 2);
        QCOMPARE(presenter.bytesUsed(), 9007199254740993LL);
        status = 200;

        body = "{ not json";
        // The expected warning must be registered before the refresh that causes it. Qt Test also
        // fails the test if the message does not appear.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^logdownload: failed to parse logs.json \""));
        presenter.refreshAvailableLogs();
        QTRY_VERIFY(!presenter.refreshing());
        QCOMPARE(presenter.availableLogsModel()->rowCount(), 2);

        body = "[1, 2]"; // not an object: no rows, counts kept
        presenter.refreshAvailableLogs();
        QTRY_VERIFY(!presenter.refreshing());
        QCOMPARE(presenter.availableLogsModel()->rowCount(), 0);
        QCOMPARE(presenter.bytesUsed(), 9007199254740993LL);
        // Four refreshes, with one change to true and one back to false for each, failed ones
        // included.
        QCOMPARE(refreshing.size(), 8);
    }

    void downloadChecksTheDigest_data()
    {
        QTest::addColumn<bool>("rightDigest");
        QTest::addColumn<QString>("state");
        QTest::newRow("match") << true << "Synced";
        QTest::newRow("mismatch") << false << "NotSynced";
    }
    // A digest that does not match is no failed transfer: in both rows the download finishes with
    // success and the file stays, and the difference shows in the row's sync state. The name holds
    // a space, "+" and "&", characters that are easily mangled in a URL.
    void downloadChecksTheDigest()
    {
        QFETCH(bool, rightDigest);
        QFETCH(QString, state);
        const QByteArray log(200000, 'q');
        const QString name = "run 1+2&3-10s-20240101-120000.vxl";
        TestHttpDevice device;
        device.setHandler([&](const TestHttpDevice::Request &r) {
            if (r.path == "/logs.json")
                return TestHttpDevice::Answer{200, listJson({{name, log, rightDigest ? xxh64(log) : "00"}})};
            return TestHttpDevice::Answer{r.path == "/logs/" + name ? 200 : 404, log};
        });
        QTemporaryDir dir;
        LogDownloadPresenter presenter(device.baseUrl());
        // Neither "new" nor "folder" exists yet; starting the download has to create the whole
        // path.
        presenter.set_localDownloadPath(QUrl::fromLocalFile(dir.filePath("new/folder")));
        presenter.refreshAvailableLogs();
        QTRY_COMPARE(presenter.availableLogsModel()->rowCount(), 1);

        QSignalSpy finished(&presenter, &LogDownloadPresenter::downloadFinished);
        const QString id = presenter.startDownload(name);
        QVERIFY(QRegularExpression("^[0-9a-f]{1,8}-\\d{13}$").match(id).hasMatch());
        // The event loop has not run since the first start, so that transfer is still open. The
        // refusal emits its finished signal inside the call, and takeFirst() removes it, which
        // leaves index 0 for the real transfer.
        QCOMPARE(presenter.startDownload(name), QString()); // one transfer per log
        QCOMPARE(finished.takeFirst()[3].toString(), "Download already in progress");
        QTRY_COMPARE(finished.size(), 1);
        QCOMPARE(finished[0][0].toString(), id);
        QVERIFY(finished[0][2].toBool());
        QCOMPARE(finished[0][1].toUrl(), QUrl::fromLocalFile(dir.filePath("new/folder/" + name)));
        QCOMPARE(roleOf(*presenter.availableLogsModel(), 0, LogDownloadListModel::SyncStatusRole).toString(),
                 state);
        // The row keeps its download id at the moment of finishing and loses it somewhat later,
        // hence the separate wait with its own upper bound of 4 seconds.
        QCOMPARE(roleOf(*presenter.availableLogsModel(), 0, LogDownloadListModel::DownloadIdRole).toString(),
                 id);
        QTRY_COMPARE_WITH_TIMEOUT(
            roleOf(*presenter.availableLogsModel(), 0, LogDownloadListModel::DownloadIdRole).toString(),
            QString(), 4000);
        QFile file(dir.filePath("new/folder/" + name));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), log);
        // The name went out as one encoded segment.
        QCOMPARE(device.requests().last().rawTarget, "/logs/run%201%2B2%263-10s-20240101-120000.vxl");
    }

    // Cancelling a first download takes away what was written so far. The log is not in any
    // fetched list, so the test also shows that startDownload() does not need a row for the name.
    void cancelRemovesThePartialFile()
    {
        TestHttpDevice device;
        device.setHandler([](const TestHttpDevice::Request &) {
            // The last value is what keeps this transfer running long enough to be cancelled
            // midway; the third, false here, would cut it off.
            return TestHttpDevice::Answer{200, QByteArray(100000, 'd'), false, 1000};
        });
        QTemporaryDir dir;
        LogDownloadPresenter presenter(device.baseUrl());
        presenter.set_localDownloadPath(QUrl::fromLocalFile(dir.path()));
        QSignalSpy progress(&presenter, &LogDownloadPresenter::downloadProgress);
        QSignalSpy finished(&presenter, &LogDownloadPresenter::downloadFinished);
        const QString id = presenter.startDownload("slow.vxl");
        QTRY_VERIFY(progress.size() > 2);
        // With no earlier copy, the data is visible under the log's own name while the transfer is
        // still running.
        QVERIFY(QFile::exists(dir.filePath("slow.vxl")));
        presenter.cancelDownload("unknown");
        QCOMPARE(finished.size(), 0);
        // The finished signal comes from within the call. The wait afterwards gives the aborted
        // network reply time to come in and shows that it does not report the same download again.
        presenter.cancelDownload(id);
        QCOMPARE(finished.size(), 1);
        QCOMPARE(finished[0][3].toString(), "Cancelled");
        QVERIFY(!QFile::exists(dir.filePath("slow.vxl")));
        QTest::qWait(100);
        QCOMPARE(finished.size(), 1);
    }

    // Unlike a cancel, a connection that breaks leaves the partial file in place when there was no
    // earlier copy. The error text comes from the network layer, so it is just required not to be
    // empty.
    void failedTransferKeepsThePartialFile()
    {
        TestHttpDevice device;
        device.setHandler([](const TestHttpDevice::Request &) {
            return TestHttpDevice::Answer{200, QByteArray(50000, 'c'), true, 0};
        });
        QTemporaryDir dir;
        LogDownloadPresenter presenter(device.baseUrl());
        presenter.set_localDownloadPath(QUrl::fromLocalFile(dir.path()));
        QSignalSpy finished(&presenter, &LogDownloadPresenter::downloadFinished);
        presenter.startDownload("cut.vxl");
        QTRY_COMPARE(finished.size(), 1);
        QVERIFY(!finished[0][2].toBool());
        QVERIFY(!finished[0][3].toString().isEmpty());
        QVERIFY(QFile::exists(dir.filePath("cut.vxl")));
    }

    // A log already on disk, downloaded again: only a transfer that completes
    // and is written whole replaces the good copy. Anything else leaves the
    // copy and its state as they were, and no other file in the folder.
    void repeatedDownloadKeepsTheGoodCopy_data()
    {
        QTest::addColumn<QString>("how");
        // An asterisk stands for some error text whose wording is not fixed.
        QTest::addColumn<QString>("error"); // empty: the download succeeds
        QTest::newRow("completed") << "completed"
                                   << "";
        QTest::newRow("cancelled") << "cancel"
                                   << "Cancelled";
        QTest::newRow("error page") << "404"
                                    << "*";
        QTest::newRow("cut off") << "cut"
                                 << "*";
        QTest::newRow("disk full") << "full"
                                   << "Unable to write destination file";
        QTest::newRow("folder takes no new file") << "locked"
                                                  << "Unable to open destination file";
    }
    void repeatedDownloadKeepsTheGoodCopy()
    {
        QFETCH(QString, how);
        QFETCH(QString, error);
        const QString name = "run-10s-20240101-120000.vxl";
        const QByteArray good(300000, 'g');
        // Shorter than the old copy, 250003 bytes against 300000, so a tail left over from the old
        // content would show up. The "end" marks that the last bytes arrived too.
        const QByteArray newer = QByteArray(250000, 'n') + "end";
        const bool completes = error.isEmpty();
        // The device lists the log it serves; a failing transfer serves the copy on disk.
        const QByteArray served = completes ? newer : good;
        TestHttpDevice device;
        device.setHandler([&](const TestHttpDevice::Request &r) {
            if (r.path == "/logs.json")
                return TestHttpDevice::Answer{200, listJson({{name, served, xxh64(served)}})};
            if (how == "404")
                return TestHttpDevice::Answer{404, "no such log"};
            return TestHttpDevice::Answer{200, served, how == "cut", how == "cancel" ? 1000 : 0};
        });
        QTemporaryDir dir;
        QFile local(dir.filePath(name));
        QVERIFY(local.open(QIODevice::WriteOnly));
        local.write(good);
        local.close();
        LogDownloadPresenter presenter(device.baseUrl());
        presenter.set_localDownloadPath(QUrl::fromLocalFile(dir.path()));
        presenter.refreshAvailableLogs();
        QTRY_COMPARE(presenter.availableLogsModel()->rowCount(), 1);
        const auto state = [&] {
            return roleOf(*presenter.availableLogsModel(), 0, LogDownloadListModel::SyncStatusRole)
                .toString();
        };
        const QString stateBefore = state();
        QCOMPARE(stateBefore, completes ? "NotSynced" : "Synced");

        QSignalSpy progress(&presenter, &LogDownloadPresenter::downloadProgress);
        QSignalSpy finished(&presenter, &LogDownloadPresenter::downloadFinished);
        if (how == "locked") {
            // The lock lasts until the end of this block, and locked() is checked first because
            // without a working lock the download would simply start.
            LockedFolder folder(dir.path());
            QVERIFY(folder.locked());
            QCOMPARE(presenter.startDownload(name), QString());
            QCOMPARE(finished.size(), 1);
            // Gives a request that was sent by mistake time to reach the device before the count
            // is checked.
            QTest::qWait(50);
            QCOMPARE(device.requests().size(), 1); // the list only
        } else if (how == "full") {
            // The good copy was written before the limit applies. The 300000 bytes served cross
            // 100000 midway, so the write fails during the transfer and not at the start. The wait
            // belongs inside this block: the limit must still hold while the data arrives.
            const FileSizeLimit limit(100000);
            QVERIFY(!presenter.startDownload(name).isEmpty());
            QTRY_COMPARE(finished.size(), 1);
        } else {
            const QString id = presenter.startDownload(name);
            QVERIFY(!id.isEmpty());
            if (how == "cancel") {
                // Cancelling waits for some progress, so that data has really been received and
                // has to be discarded.
                QTRY_VERIFY(progress.size() > 2);
                presenter.cancelDownload(id);
            }
            QTRY_COMPARE(finished.size(), 1);
        }
        QCOMPARE(finished[0][1].toUrl(), QUrl::fromLocalFile(dir.filePath(name)));
        QCOMPARE(finished[0][2].toBool(), completes);
        if (error != "*")
            QCOMPARE(finished[0][3].toString(), error);
        else
            QVERIFY(!finished[0][3].toString().isEmpty());

        QVERIFY(local.open(QIODevice::ReadOnly));
        QVERIFY(local.readAll() == (completes ? newer : good));
        local.close();
        QCOMPARE(state(), completes ? "Synced" : stateBefore);
        // Hidden files are listed too, so a temporary file left behind would be found even if its
        // name starts with a dot.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{name});
    }

    void unsafeNamesAreRefusedBeforeAnyRequest_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("parent") << "../escape.vxl";
        QTest::newRow("dotdot") << "..";
        QTest::newRow("absolute") << "/tmp/escape.vxl";
        QTest::newRow("separator") << "sub/log.vxl";
        QTest::newRow("backslash") << "..\\escape.vxl";
    }
    // The download folder is one level below the temporary folder, so "../escape.vxl" would land
    // where the last check looks. A backslash is refused as well, although it is an ordinary file
    // name character on POSIX systems. The refusal is reported as a destination that cannot be
    // opened.
    void unsafeNamesAreRefusedBeforeAnyRequest()
    {
        QFETCH(QString, name);
        TestHttpDevice device;
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir("inner"));
        LogDownloadPresenter presenter(device.baseUrl());
        presenter.set_localDownloadPath(QUrl::fromLocalFile(dir.filePath("inner")));
        QSignalSpy finished(&presenter, &LogDownloadPresenter::downloadFinished);
        QCOMPARE(presenter.startDownload(name), QString());
        QCOMPARE(finished.size(), 1);
        QVERIFY(!finished[0][2].toBool());
        QCOMPARE(finished[0][3].toString(), "Unable to open destination file");
        QTest::qWait(50);
        QVERIFY(device.requests().isEmpty());
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files).size(), 0);
    }

    // A destination that cannot be prepared ends the download at once; the
    // device is never asked and the row is idle again.
    void unpreparedDestinationSendsNothing_data()
    {
        QTest::addColumn<QString>("folder"); // inside the temporary folder
        QTest::addColumn<QString>("error");
        QTest::addColumn<bool>("destinationUrl");
        // "file" is a regular file, so no folder can be created beneath it. The download fails
        // before a destination is settled, and the signal carries an empty URL.
        QTest::newRow("folder under a file") << "file/logs"
                                             << "Cannot create destination directory" << false;
        // The folder exists, but it already contains a folder called a.vxl. The destination is
        // known by then, so its URL is reported although it cannot be opened as a file.
        QTest::newRow("a folder with the log's name") << "logs"
                                                      << "Unable to open destination file" << true;
    }
    void unpreparedDestinationSendsNothing()
    {
        QFETCH(QString, folder);
        QFETCH(QString, error);
        QFETCH(bool, destinationUrl);
        QTemporaryDir dir;
        QFile file(dir.filePath("file"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        QVERIFY(QDir().mkpath(dir.filePath("logs/a.vxl")));
        TestHttpDevice device;
        device.setHandler([](const TestHttpDevice::Request &) {
            return TestHttpDevice::Answer{200, listJson({{"a.vxl", "abc", ""}})};
        });
        LogDownloadPresenter presenter(device.baseUrl());
        presenter.refreshAvailableLogs();
        QTRY_COMPARE(presenter.availableLogsModel()->rowCount(), 1);
        // Set after the list has arrived, so the row exists and its download id can be checked for
        // being empty after the failure.
        presenter.set_localDownloadPath(QUrl::fromLocalFile(dir.filePath(folder)));

        QSignalSpy finished(&presenter, &LogDownloadPresenter::downloadFinished);
        QCOMPARE(presenter.startDownload("a.vxl"), QString());
        QCOMPARE(finished.size(), 1);
        // The signal still carries an id, even though startDownload() returns an empty string for
        // the same attempt.
        QVERIFY(!finished[0][0].toString().isEmpty());
        QCOMPARE(finished[0][1].toUrl(),
                 destinationUrl ? QUrl::fromLocalFile(dir.filePath(folder + "/a.vxl")) : QUrl());
        QVERIFY(!finished[0][2].toBool());
        QCOMPARE(finished[0][3].toString(), error);
        QCOMPARE(roleOf(*presenter.availableLogsModel(), 0, LogDownloadListModel::DownloadIdRole).toString(),
                 QString());
        QTest::qWait(50);
        QCOMPARE(device.requests().size(), 1); // the list only
    }

    // With 1000 digests cached, the next file hashed first drops 50 of them:
    // those files are read again, the others still answer from the cache.
    void hashCacheDropsFiftyWhenFull()
    {
        // The first loop fills the cache with 1000 digests of "old". The second changes the
        // content behind its back, keeping size and time, so a cached file answers with the old
        // digest and a dropped one with the new. Counting the new digests at the end therefore
        // counts the files that were read again.
        QTemporaryDir dir;
        LogDownloadPresenter presenter(QUrl("http://127.0.0.1:1"));
        QStringList paths;
        QList<QDateTime> modified;
        for (int i = 0; i < 1000; ++i) {
            paths << dir.filePath(QString::number(i));
            QFile f(paths.last());
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("old");
            f.close();
            modified << QFileInfo(paths.last()).lastModified();
            QCOMPARE(presenter.hashLocalFile(paths.last()), xxh64("old"));
        }
        // Same size and time: only a read would see the new content.
        for (int i = 0; i < 1000; ++i) {
            QFile f(paths[i]);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("new");
            f.flush();
            f.setFileTime(modified[i], QFileDevice::FileModificationTime);
        }
        QFile next(dir.filePath("next"));
        QVERIFY(next.open(QIODevice::WriteOnly));
        next.write("next");
        next.close();
        // This is the call that finds the cache full: 50 entries go and one is added, which leaves
        // 951.
        QCOMPARE(presenter.hashLocalFile(next.fileName()), xxh64("next"));

        // The count cannot be pinned to 50, because asking changes the cache. Each miss adds an
        // entry; after 49 of them there are 1000 again, and the next miss drops another 50,
        // perhaps files this loop has yet to reach.
        int reread = 0;
        for (const QString &path : std::as_const(paths))
            reread += presenter.hashLocalFile(path) == xxh64("new") ? 1 : 0;
        // At least the 50 dropped; re-adding them drops more, but never all.
        QVERIFY2(reread >= 50 && reread < 1000, qPrintable(QString::number(reread)));
        // This file may have been dropped during the loop or not. Its content is unchanged, so
        // either way a full digest of 16 digits comes back.
        QCOMPARE(presenter.hashLocalFile(next.fileName()).size(), 16);
    }

    void noFolderNoRequest()
    {
        TestHttpDevice device;
        LogDownloadPresenter presenter(device.baseUrl());
        QSignalSpy finished(&presenter, &LogDownloadPresenter::downloadFinished);
        // No folder has been set, so the call fails at once; the signal is read on the next line
        // without waiting.
        QCOMPARE(presenter.startDownload("a.vxl"), QString());
        QCOMPARE(finished[0][3].toString(), "Local download path not set");
        QVERIFY(!presenter.set_localDownloadPath(QUrl()));
    }

    // One list covers the cases of comparing the folder with the device. "abd" has the same size
    // as "abc", so the digest has to decide. CASE.vxl does not count as case.vxl, a hidden file
    // counts as not downloaded, and a file without a listed digest cannot be confirmed and is
    // NotSynced.
    void localCheckJudgesEveryRow()
    {
        QTemporaryDir dir;
        auto write = [&](const QString &name, const QByteArray &bytes) {
            QFile f(dir.filePath(name));
            // On failure QVERIFY returns from this lambda and not from the test, which then goes
            // on with the failure recorded.
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(bytes);
        };
        write("same.vxl", "abc");
        write("changed.vxl", "abd");
        write("CASE.vxl", "abc");
        write(".hidden.vxl", "abc");
        write("nodigest.vxl", "abc");
        TestHttpDevice device;
        device.setHandler([&](const TestHttpDevice::Request &) {
            return TestHttpDevice::Answer{200, listJson({{"same.vxl", "abc", xxh64("abc")},
                                                         {"changed.vxl", "abc", xxh64("abc")},
                                                         {"case.vxl", "abc", xxh64("abc")},
                                                         {".hidden.vxl", "abc", xxh64("abc")},
                                                         {"nodigest.vxl", "abc", ""},
                                                         {"same.vxl", "abc", xxh64("abc")}})};
        });
        LogDownloadPresenter presenter(device.baseUrl());
        presenter.set_localDownloadPath(QUrl::fromLocalFile(dir.path()));
        presenter.refreshAvailableLogs();
        QTRY_COMPARE(presenter.availableLogsModel()->rowCount(), 6);
        QStringList states;
        for (int row = 0; row < 6; ++row)
            states << roleOf(*presenter.availableLogsModel(), row, LogDownloadListModel::SyncStatusRole)
                          .toString();
        // A name the device lists twice is judged in both rows.
        QCOMPARE(states, (QStringList{"Synced", "NotSynced", "NotDownloaded", "NotDownloaded", "NotSynced",
                                      "Synced"}));
    }

    // Deleting and finishing are plain requests followed by a delayed refresh, which is sent just
    // when the command succeeded. The list request is answered with 200 throughout, so the status
    // variable affects commands alone, and the device's request count shows whether a refresh
    // followed.
    void commandsRefreshOnlyOnSuccess()
    {
        TestHttpDevice device;
        int status = 200;
        device.setHandler([&](const TestHttpDevice::Request &r) {
            if (r.path == "/logs.json")
                return TestHttpDevice::Answer{200, listJson({})};
            return TestHttpDevice::Answer{status, {}};
        });
        LogDownloadPresenter presenter(device.baseUrl());
        presenter.deleteLog("a b+c&d.vxl");
        QTRY_COMPARE(device.requests().size(), 2); // the delete, then the refresh 500 ms later
        QCOMPARE(device.requests()[0].path, "/logs-clear");
        // Sent unencoded, the "&" would split the value and "+" could be read as a space. Getting
        // the exact name back shows that both were escaped.
        QCOMPARE(device.requests()[0].query.queryItemValue("file", QUrl::FullyDecoded), "a b+c&d.vxl");
        QCOMPARE(device.requests()[1].path, "/logs.json");

        presenter.deleteAllLogs();
        QTRY_COMPARE(device.requests().size(), 4);
        QCOMPARE(device.requests()[2].path, "/logs-clear");
        // Deleting everything uses the same path as deleting one log; the absence of a file
        // parameter makes the difference.
        QVERIFY(device.requests()[2].query.isEmpty());
        QCOMPARE(device.requests()[3].path, "/logs.json");

        status = 500;
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression("^logdownload: network error sending start command"));
        // Both commands fail here, but just this one logs a warning. They are sent back to back,
        // and index 4 below relies on the first one arriving first.
        presenter.finishCurrentLog();
        presenter.deleteAllLogs(); // fails silently
        QTRY_COMPARE(device.requests().size(), 6);
        QCOMPARE(device.requests()[4].query.queryItemValue("action"), "finish");
        // Longer than the 500 ms refresh delay, so a refresh after either failed command would
        // have raised the count above 6.
        QTest::qWait(700);
        QCOMPARE(device.requests().size(), 6);
    }

    // User, host and port survive, while the path /api/v1 is replaced by a bare slash and the
    // query and fragment are gone.
    void webInterfaceLinkDropsPathQueryAndFragment()
    {
        LogDownloadPresenter presenter(QUrl("http://user@127.0.0.1:8080/api/v1?x=1#f"));
        QCOMPARE(presenter.webInterfaceLink(), "http://user@127.0.0.1:8080/");
    }
};

// The class with Q_OBJECT is defined in this source file, so its moc output is included below,
// after the full definition that it needs.
CORVAK_TEST_MAIN(TestLogDownload)
#include "tst_logdownload.moc"
