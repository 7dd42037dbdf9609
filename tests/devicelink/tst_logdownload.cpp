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

#include <xxhash.h>

using corvak::test::TestHttpDevice;

namespace {

QString xxh64(const QByteArray &data)
{
    return QStringLiteral("%1").arg(quint64(XXH64(data.constData(), size_t(data.size()), 0)), 16, 16,
                                    QLatin1Char('0'));
}

QByteArray listJson(const QList<std::tuple<QString, QByteArray, QString>> &logs, qint64 used = 10,
                    qint64 total = 100)
{
    QJsonArray infos;
    for (const auto &[name, bytes, digest] : logs)
        infos.append(QJsonObject{{"name", name}, {"size", bytes.size()}, {"xxhash", digest}});
    return QJsonDocument(QJsonObject{{"bytesUsed", used}, {"bytesTotal", total}, {"fileInfo", infos}})
        .toJson();
}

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

} // namespace

class TestLogDownload : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        qputenv("TZ", "UTC");
        tzset();
    }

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
        LogDownloadPresenter presenter(QUrl("http://127.0.0.1:1"));
        QCOMPARE(presenter.hashLocalFile(f.fileName()), digest);
        QCOMPARE(presenter.hashLocalFile(dir.filePath("missing")), QString());
        QCOMPARE(presenter.hashLocalFile(dir.path()), QString());
    }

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
        f.flush();
        f.setFileTime(modified, QFileDevice::FileModificationTime);
        f.close();
        QCOMPARE(presenter.hashLocalFile(path), first);
        QVERIFY(f.open(QIODevice::Append));
        f.write("!");
        f.close();
        QCOMPARE(presenter.hashLocalFile(path), xxh64("other!"));
    }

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

    void daySuffixes()
    {
        const QList<std::pair<int, QString>> table = {{1, "st"},  {2, "nd"},  {3, "rd"},  {4, "th"},
                                                      {11, "th"}, {12, "th"}, {13, "th"}, {21, "st"},
                                                      {22, "nd"}, {23, "rd"}, {31, "st"}};
        for (const auto &[day, suffix] : table)
            QCOMPARE(LogDownloadListModel::ordinalSuffix(day), suffix);
    }

    void rowUpdatesAnnounceTheirRoles()
    {
        LogDownloadListModel model;
        QAbstractItemModelTester tester(&model);
        model.setLogs({entry("a"), entry("b")});
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        model.setDownloadId("b", "id1");
        QCOMPARE(changed.takeFirst()[2].value<QList<int>>(), (QList<int>{265, 266, 267, 268}));
        model.setProgress("id1", 5, 0);
        QCOMPARE(roleOf(model, 1, LogDownloadListModel::ProgressRole).toDouble(), 0.0);
        model.setProgress("id1", 5, 20);
        QCOMPARE(roleOf(model, 1, LogDownloadListModel::ProgressRole).toDouble(), 0.25);
        model.setProgress("nobody", 1, 2);
        QCOMPARE(changed.size(), 2);
        changed.clear();
        model.clearDownloadId("id1");
        QCOMPARE(changed.takeFirst()[2].value<QList<int>>(), QList<int>{265});
        QCOMPARE(roleOf(model, 1, LogDownloadListModel::ReceivedRole).toLongLong(), 5);
        QVERIFY(!roleOf(model, 1, 300).isValid());
        QVERIFY(!roleOf(model, 5, 257).isValid());
    }

    void listFillsRowsAndBadAnswersKeepThem()
    {
        TestHttpDevice device;
        QByteArray body = listJson({{"one.vxl", "11", "x"}, {"two.vxl", "222", "y"}}, 9007199254740993LL,
                                   9007199254740995LL);
        device.setHandler([&](const TestHttpDevice::Request &) { return TestHttpDevice::Answer{200, body}; });
        LogDownloadPresenter presenter(device.baseUrl());
        QSignalSpy refreshing(&presenter, &LogDownloadPresenter::refreshingChanged);
        presenter.refreshAvailableLogs();
        QVERIFY(presenter.refreshing());
        QTRY_VERIFY(!presenter.refreshing());
        QCOMPARE(presenter.availableLogsModel()->rowCount(), 2);
        QCOMPARE(presenter.bytesUsed(), 9007199254740993LL); // above 2^53, exact
        QCOMPARE(presenter.bytesTotal(), 9007199254740995LL);
        QCOMPARE(device.requests().last().path, "/logs.json");

        body = "{ not json";
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^logdownload: failed to parse logs.json \""));
        presenter.refreshAvailableLogs();
        QTRY_VERIFY(!presenter.refreshing());
        QCOMPARE(presenter.availableLogsModel()->rowCount(), 2);

        body = "[1, 2]"; // not an object: no rows, counts kept
        presenter.refreshAvailableLogs();
        QTRY_VERIFY(!presenter.refreshing());
        QCOMPARE(presenter.availableLogsModel()->rowCount(), 0);
        QCOMPARE(presenter.bytesUsed(), 9007199254740993LL);
        QCOMPARE(refreshing.size(), 6);
    }

    void downloadChecksTheDigest_data()
    {
        QTest::addColumn<bool>("rightDigest");
        QTest::addColumn<QString>("state");
        QTest::newRow("match") << true << "Synced";
        QTest::newRow("mismatch") << false << "NotSynced";
    }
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
        presenter.set_localDownloadPath(QUrl::fromLocalFile(dir.filePath("new/folder")));
        presenter.refreshAvailableLogs();
        QTRY_COMPARE(presenter.availableLogsModel()->rowCount(), 1);

        QSignalSpy finished(&presenter, &LogDownloadPresenter::downloadFinished);
        const QString id = presenter.startDownload(name);
        QVERIFY(QRegularExpression("^[0-9a-f]{1,8}-\\d{13}$").match(id).hasMatch());
        QCOMPARE(presenter.startDownload(name), QString()); // one transfer per log
        QCOMPARE(finished.takeFirst()[3].toString(), "Download already in progress");
        QTRY_COMPARE(finished.size(), 1);
        QCOMPARE(finished[0][0].toString(), id);
        QVERIFY(finished[0][2].toBool());
        QCOMPARE(finished[0][1].toUrl(), QUrl::fromLocalFile(dir.filePath("new/folder/" + name)));
        QCOMPARE(roleOf(*presenter.availableLogsModel(), 0, LogDownloadListModel::SyncStatusRole).toString(),
                 state);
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

    void cancelRemovesThePartialFile()
    {
        TestHttpDevice device;
        device.setHandler([](const TestHttpDevice::Request &) {
            return TestHttpDevice::Answer{200, QByteArray(100000, 'd'), false, 1000};
        });
        QTemporaryDir dir;
        LogDownloadPresenter presenter(device.baseUrl());
        presenter.set_localDownloadPath(QUrl::fromLocalFile(dir.path()));
        QSignalSpy progress(&presenter, &LogDownloadPresenter::downloadProgress);
        QSignalSpy finished(&presenter, &LogDownloadPresenter::downloadFinished);
        const QString id = presenter.startDownload("slow.vxl");
        QTRY_VERIFY(progress.size() > 2);
        QVERIFY(QFile::exists(dir.filePath("slow.vxl")));
        presenter.cancelDownload("unknown");
        QCOMPARE(finished.size(), 0);
        presenter.cancelDownload(id);
        QCOMPARE(finished.size(), 1);
        QCOMPARE(finished[0][3].toString(), "Cancelled");
        QVERIFY(!QFile::exists(dir.filePath("slow.vxl")));
        QTest::qWait(100);
        QCOMPARE(finished.size(), 1);
    }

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

    void unsafeNamesAreRefusedBeforeAnyRequest_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("parent") << "../escape.vxl";
        QTest::newRow("dotdot") << "..";
        QTest::newRow("absolute") << "/tmp/escape.vxl";
        QTest::newRow("separator") << "sub/log.vxl";
        QTest::newRow("backslash") << "..\\escape.vxl";
    }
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

    void noFolderNoRequest()
    {
        TestHttpDevice device;
        LogDownloadPresenter presenter(device.baseUrl());
        QSignalSpy finished(&presenter, &LogDownloadPresenter::downloadFinished);
        QCOMPARE(presenter.startDownload("a.vxl"), QString());
        QCOMPARE(finished[0][3].toString(), "Local download path not set");
        QVERIFY(!presenter.set_localDownloadPath(QUrl()));
    }

    void localCheckJudgesEveryRow()
    {
        QTemporaryDir dir;
        auto write = [&](const QString &name, const QByteArray &bytes) {
            QFile f(dir.filePath(name));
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
                                                         {"nodigest.vxl", "abc", ""}})};
        });
        LogDownloadPresenter presenter(device.baseUrl());
        presenter.set_localDownloadPath(QUrl::fromLocalFile(dir.path()));
        presenter.refreshAvailableLogs();
        QTRY_COMPARE(presenter.availableLogsModel()->rowCount(), 5);
        QStringList states;
        for (int row = 0; row < 5; ++row)
            states << roleOf(*presenter.availableLogsModel(), row, LogDownloadListModel::SyncStatusRole)
                          .toString();
        QCOMPARE(states, (QStringList{"Synced", "NotSynced", "NotDownloaded", "NotDownloaded", "NotSynced"}));
    }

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
        QCOMPARE(device.requests()[0].query.queryItemValue("file", QUrl::FullyDecoded), "a b+c&d.vxl");
        QCOMPARE(device.requests()[1].path, "/logs.json");

        status = 500;
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression("^logdownload: network error sending start command"));
        presenter.finishCurrentLog();
        QTRY_COMPARE(device.requests().size(), 3);
        QCOMPARE(device.requests()[2].query.queryItemValue("action"), "finish");
        QTest::qWait(700);
        QCOMPARE(device.requests().size(), 3);
    }

    void webInterfaceLinkDropsPathQueryAndFragment()
    {
        LogDownloadPresenter presenter(QUrl("http://user@127.0.0.1:8080/api/v1?x=1#f"));
        QCOMPARE(presenter.webInterfaceLink(), "http://user@127.0.0.1:8080/");
    }
};

CORVAK_TEST_MAIN(TestLogDownload)
#include "tst_logdownload.moc"
