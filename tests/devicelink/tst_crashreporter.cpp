/*
 * Drives the crash-report relay, which downloads an archive from a device and uploads it to a
 * server, against a local HTTP server that plays both sides. Each case sets up that server, starts
 * a report and waits for it to end. The relay reports progress as log messages in the
 * displayToUser category; a message handler gathers them in one mutex-guarded list, which the
 * cases compare in full before looking at the requests the server received. The upload target and
 * the transfer limits are static settings of the relay, so they are set before a report starts,
 * and the limits are put back after each case.
 */
#include "asynccrashsender.h"
#include "crashreporter.h"
#include "testenvironment.h"
#include "testhttpdevice.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMutex>
#include <QStandardPaths>
#include <QTest>

#include <curl/curl.h>

using corvak::test::TestHttpDevice;

namespace {

// Guards userLines: Qt calls the handler on whichever thread logs, so relay threads append while
// the test thread polls.
QMutex linesMutex;
QStringList userLines;

// Takes the place of the handler installed before it and passes nothing on, so messages of other
// categories are dropped while it is active.
void captureUserLines(QtMsgType, const QMessageLogContext &context, const QString &text)
{
    // Wrapping the category in a QByteArray compares the text, not the pointers, and turns a null
    // category into an empty one that does not match.
    if (QByteArray(context.category) != "displayToUser")
        return;
    QMutexLocker lock(&linesMutex);
    userLines << text;
}

// Returns the list and empties it under one lock, so a line logged meanwhile is either in the
// result or kept for the next call.
QStringList takeUserLines()
{
    QMutexLocker lock(&linesMutex);
    return std::exchange(userLines, {});
}

// Leaves the list in place, because the QTRY macros evaluate their expression again and again
// until it matches. One joined string checks number, order and text of the lines together.
QString joinedUserLines()
{
    QMutexLocker lock(&linesMutex);
    return userLines.join('|');
}

const QByteArray dummyToken(64, 'a');

// Has to give the same path as the relay uses, since the cases check the uploaded file name and
// the archive's size through it. An executable named "demo" gives "demo-crash.zip" in the
// application data folder.
QString archivePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + "/" +
           QFileInfo(QCoreApplication::applicationFilePath()).fileName() + "-crash.zip";
}

} // namespace

class TestCrashReporter : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before all cases, so libcurl's global set-up is done before a relay thread uses
    // it.
    void initTestCase()
    {
        curl_global_init(CURL_GLOBAL_ALL);
        qInstallMessageHandler(captureUserLines);
        // The archive is written into this folder, and a download into a missing folder fails, as
        // missingDataFolderFailsTheDownload checks.
        QVERIFY(QDir().mkpath(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)));
    }
    // Runs before every data row. The cases compare the whole list, so one line left over from an
    // earlier row would fail the next.
    void init() { takeUserLines(); }
    // Runs after a failed row too, so the small limits some cases set do not reach the next one.
    void cleanup()
    {
        AsyncCrashSender::setTransferLimits(AsyncCrashSender::defaultTransferTimeout,
                                            AsyncCrashSender::defaultMaxArchiveBytes);
    }
    void cleanupTestCase()
    {
        qInstallMessageHandler(nullptr);
        curl_global_cleanup();
    }

    // The upload's status alone decides the last line: 200 gives "Complete", while 302, 401 and
    // 500 give "Upload Failed". The device's 404 page is relayed like an archive. An empty user
    // falls back to USERNAME.
    void relaysTheReport_data()
    {
        QTest::addColumn<int>("deviceStatus");
        QTest::addColumn<int>("uploadStatus");
        QTest::addColumn<QString>("user");
        QTest::addColumn<QByteArray>("username"); // the environment's USERNAME
        QTest::addColumn<QString>("last");
        QTest::addColumn<QByteArray>("sentUser");
        QTest::newRow("complete") << 200 << 200 << "engineer" << QByteArray() << "Complete"
                                  << QByteArray("engineer");
        QTest::newRow("user from the environment")
            << 200 << 200 << "" << QByteArray("pit") << "Complete" << QByteArray("pit");
        QTest::newRow("no user at all") << 200 << 200 << "" << QByteArray() << "Complete" << QByteArray();
        QTest::newRow("error page counts as downloaded")
            << 404 << 200 << "e" << QByteArray() << "Complete" << QByteArray("e");
        QTest::newRow("refused upload")
            << 200 << 401 << "e" << QByteArray() << "Upload Failed" << QByteArray("e");
        QTest::newRow("server error")
            << 200 << 500 << "e" << QByteArray() << "Upload Failed" << QByteArray("e");
        QTest::newRow("redirected upload")
            << 200 << 302 << "e" << QByteArray() << "Upload Failed" << QByteArray("e");
    }
    void relaysTheReport()
    {
        QFETCH(int, deviceStatus);
        QFETCH(int, uploadStatus);
        QFETCH(QByteArray, username);
        QFETCH(QString, user);
        QFETCH(QString, last);
        QFETCH(QByteArray, sentUser);
        // Unsetting matters as much as setting: "no user at all" runs after the row that sets
        // "pit" and would otherwise send that name.
        if (username.isEmpty())
            qunsetenv("USERNAME");
        else
            qputenv("USERNAME", username);
        // Big enough that libcurl asks for "100 Continue" before the body.
        const QByteArray report = QByteArray("PK\x03\x04") + QByteArray(2 * 1024 * 1024, 'r');
        TestHttpDevice server;
        // The handler holds the report and the statuses by reference. They are declared before the
        // server and so outlive it.
        server.setHandler([&](const TestHttpDevice::Request &r) {
            if (r.path == "/crash.zip")
                return TestHttpDevice::Answer{deviceStatus, report};
            return TestHttpDevice::Answer{uploadStatus, "ok"};
        });
        CrashReporter::setUploadTarget(server.baseUrl().toString() + "/upload", dummyToken);

        CrashReporter::sendCrashReport(server.baseUrl().toString() + "/crash.zip", user);
        // The report runs in the background, so the lines are polled for up to 10 s. The escaped
        // quotes are part of the logged text.
        QTRY_COMPARE_WITH_TIMEOUT(
            joinedUserLines(),
            "\"Downloading Crash Report from Device\"|\"Uploading Crash Report to Server\"|\"" + last + "\"",
            10000);
        takeUserLines();
        const auto requests = server.requests();
        // One download and one upload; a repeated attempt at either would show up as a third
        // request.
        QCOMPARE(requests.size(), 2);
        const auto &upload = requests[1];
        QCOMPARE(upload.method, "POST");
        QCOMPARE(upload.path, "/upload");
        // The token is the whole header value, with no scheme word in front.
        QCOMPARE(upload.headers.value("authorization"), dummyToken);
        // A lookup of a missing header gives an empty value, which would pass the next check in
        // the row without any user. This makes sure the header is sent even when empty.
        QVERIFY(upload.headers.contains("user"));
        QCOMPARE(upload.headers.value("user"), sentUser);
        QVERIFY(upload.headers.value("content-type").startsWith("multipart/form-data; boundary="));
        QVERIFY(upload.body.contains("name=\"file\"; filename=\"" +
                                     QFileInfo(archivePath()).fileName().toUtf8() + "\""));
        // All 2,097,156 bytes, the 4-byte start and 2 MiB of filler, must arrive in one unbroken
        // run.
        QVERIFY(upload.body.contains(report));
    }

    // A line break in a header value would add headers of its own: the
    // upload is refused before any request is built.
    void headerValuesCannotInject_data()
    {
        QTest::addColumn<QString>("user");
        QTest::addColumn<QByteArray>("username"); // the environment's USERNAME
        QTest::addColumn<QByteArray>("token");
        QTest::newRow("CR LF in the user") << "bob\r\nX-Injected: yes" << QByteArray() << dummyToken;
        QTest::newRow("LF in the user") << "bob\nX-Injected: yes" << QByteArray() << dummyToken;
        // The NUL is the fourth of five characters. The text is joined from parts because a plain
        // C string would end at the NUL.
        QTest::newRow("NUL in the user")
            << QStringLiteral("bob") + QChar(0) + "x" << QByteArray() << dummyToken;
        QTest::newRow("CR LF in USERNAME") << "" << QByteArray("bob\r\nX-Injected: yes") << dummyToken;
        // The user is harmless here, so only the token can cause the refusal.
        QTest::newRow("CR LF in the token") << "bob" << QByteArray() << QByteArray("abc\r\nX-Injected: yes");
    }
    void headerValuesCannotInject()
    {
        QFETCH(QString, user);
        QFETCH(QByteArray, username);
        QFETCH(QByteArray, token);
        if (username.isEmpty())
            qunsetenv("USERNAME");
        else
            qputenv("USERNAME", username);
        TestHttpDevice server;
        server.setHandler([](const TestHttpDevice::Request &) { return TestHttpDevice::Answer{200, "zip"}; });
        CrashReporter::setUploadTarget(server.baseUrl().toString() + "/upload", token);
        CrashReporter::sendCrashReport(server.baseUrl().toString() + "/crash.zip", user);
        // The refusal comes after the download, so the "Uploading" line still appears before the
        // failure.
        QTRY_COMPARE_WITH_TIMEOUT(
            joinedUserLines(),
            "\"Downloading Crash Report from Device\"|\"Uploading Crash Report to Server\"|\"Upload Failed\"",
            10000);
        takeUserLines();
        // Keeps this row's value out of the cases that follow.
        qunsetenv("USERNAME");
        const auto requests = server.requests();
        // Only the download reached the server; /upload was not contacted at all.
        QCOMPARE(requests.size(), 1);
        QCOMPARE(requests[0].path, "/crash.zip");
    }

    // A device that drips bytes, or sends more than an archive can be, is cut
    // off; so is an upload that never completes.
    void transfersAreBounded_data()
    {
        QTest::addColumn<QString>("slowPath");
        QTest::addColumn<int>("dripBytes");
        QTest::addColumn<int>("bodyBytes");
        QTest::addColumn<bool>("omitLength");
        QTest::addColumn<QString>("lines");
        const QString downloadFailed = "\"Downloading Crash Report from Device\"|\"Download Failed\"";
        QTest::newRow("dripping device") << "/crash.zip" << 8 << 4000 << false << downloadFailed;
        QTest::newRow("announced archive over the cap")
            << "/crash.zip" << 0 << 5000 << false << downloadFailed;
        // With no length announced, the size shows only as the bytes arrive, so the cap of 1000
        // has to hold during the transfer as well as before it.
        QTest::newRow("unannounced archive over the cap")
            << "/crash.zip" << 0 << 5000 << true << downloadFailed;
        // The download gets the 5-byte "small" and passes both limits, so only the upload can
        // fail.
        QTest::newRow("upload answer dripping") << "/upload" << 8 << 4000 << false
                                                << "\"Downloading Crash Report from Device\"|\"Uploading "
                                                   "Crash Report to Server\"|\"Upload Failed\"";
    }
    void transfersAreBounded()
    {
        QFETCH(QString, slowPath);
        QFETCH(int, dripBytes);
        QFETCH(int, bodyBytes);
        QFETCH(bool, omitLength);
        QFETCH(QString, lines);
        // 700 ms and 1000 bytes are low enough for each row to end well inside the 10 s poll. They
        // are set before the report starts, and cleanup() restores the defaults.
        AsyncCrashSender::setTransferLimits(std::chrono::milliseconds(700), 1000);
        TestHttpDevice server;
        server.setHandler([&](const TestHttpDevice::Request &r) {
            if (r.path == slowPath)
                return TestHttpDevice::Answer{200, QByteArray(bodyBytes, 'z'), false, dripBytes, omitLength};
            return TestHttpDevice::Answer{200, "small"};
        });
        CrashReporter::setUploadTarget(server.baseUrl().toString() + "/upload", dummyToken);
        CrashReporter::sendCrashReport(server.baseUrl().toString() + "/crash.zip", "e");
        QTRY_COMPARE_WITH_TIMEOUT(joinedUserLines(), lines, 10000);
        takeUserLines();
        // A missing file has size 0, so this holds whether the partial archive was deleted or
        // merely cut off.
        QVERIFY(QFileInfo(archivePath()).size() <= 1000);
    }

    // libcurl can handle file URLs itself, so without a limit on the schemes a local file could be
    // sent to the server as the report.
    void unsupportedSchemesAreRefused()
    {
        QFile secret(QDir::temp().filePath("velmoran-secret.txt"));
        // The file has to exist and be readable; otherwise the download would fail for that reason
        // and prove nothing about the scheme.
        QVERIFY(secret.open(QIODevice::WriteOnly));
        secret.write("private");
        secret.close();
        TestHttpDevice server;
        CrashReporter::setUploadTarget(server.baseUrl().toString() + "/upload", dummyToken);
        CrashReporter::sendCrashReport(QUrl::fromLocalFile(secret.fileName()).toString(), "e");
        QTRY_COMPARE_WITH_TIMEOUT(joinedUserLines(),
                                  "\"Downloading Crash Report from Device\"|\"Download Failed\"", 10000);
        takeUserLines();
        QVERIFY(server.requests().isEmpty());
    }

    // A redirect is not followed: its own answer is what the device sent.
    void redirectIsNotFollowed()
    {
        TestHttpDevice server;
        server.setHandler([](const TestHttpDevice::Request &r) {
            // The last field is a raw header line and carries its own CR LF.
            if (r.path == "/crash.zip")
                return TestHttpDevice::Answer{302, "moved", false, 0, false, "Location: /elsewhere.zip\r\n"};
            return TestHttpDevice::Answer{200, "ok"};
        });
        CrashReporter::setUploadTarget(server.baseUrl().toString() + "/upload", dummyToken);
        CrashReporter::sendCrashReport(server.baseUrl().toString() + "/crash.zip", "e");
        QTRY_COMPARE_WITH_TIMEOUT(
            joinedUserLines(),
            "\"Downloading Crash Report from Device\"|\"Uploading Crash Report to Server\"|\"Complete\"",
            10000);
        takeUserLines();
        const auto requests = server.requests();
        // Following the redirect would add a request for /elsewhere.zip, making three, and would
        // upload "ok" instead of "moved".
        QCOMPARE(requests.size(), 2);
        QCOMPARE(requests[0].path, "/crash.zip");
        QCOMPARE(requests[1].path, "/upload");
        QVERIFY(requests[1].body.contains("moved"));
    }

    void runsOneAfterAnother()
    {
        TestHttpDevice server;
        QList<QByteArray> order;
        server.setHandler([&](const TestHttpDevice::Request &r) {
            order << r.method + " " + r.rawTarget;
            // The slow archive goes out in pieces, which gives the second report time to overlap
            // the first if the two were not kept apart.
            if (r.path == "/slow.zip")
                return TestHttpDevice::Answer{200, QByteArray(40000, 's'), false, 4000};
            if (r.path == "/fast.zip")
                return TestHttpDevice::Answer{200, "fast"};
            return TestHttpDevice::Answer{200, "ok"};
        });
        CrashReporter::setUploadTarget(server.baseUrl().toString() + "/upload", dummyToken);
        CrashReporter::sendCrashReport(server.baseUrl().toString() + "/slow.zip", "e");
        CrashReporter::sendCrashReport(server.baseUrl().toString() + "/fast.zip", "e");
        // Two reports with a download and an upload each make 4 requests; the indexes below rely
        // on that number.
        QTRY_COMPARE_WITH_TIMEOUT(order.size(), 4, 10000);
        // Whichever thread takes the lock first, its download and upload
        // both finish before the other run starts.
        QCOMPARE(order[1], "POST /upload");
        QCOMPARE(order[3], "POST /upload");
        QCOMPARE(QSet<QByteArray>({order[0], order[2]}),
                 QSet<QByteArray>({"GET /slow.zip", "GET /fast.zip"}));
        // The server notes the last request before the relay has handled its answer, so the second
        // "Complete" may come later and is polled for.
        QTRY_COMPARE(joinedUserLines().count("\"Complete\""), 2);
        takeUserLines();
    }

    // An archive that cannot be written whole, as on a full disk, fails the
    // download: with a large body the writes fall short, with a small one
    // only the close finds the disk full. Nothing is uploaded.
    void unwritableArchiveFailsTheDownload_data()
    {
        QTest::addColumn<int>("bodyBytes");
        QTest::newRow("short write") << 100000;
        QTest::newRow("failing close") << 10;
    }
    void unwritableArchiveFailsTheDownload()
    {
        QFETCH(int, bodyBytes);
        // An upload of /dev/full would never end on its own.
        AsyncCrashSender::setTransferLimits(std::chrono::milliseconds(700),
                                            AsyncCrashSender::defaultMaxArchiveBytes);
        TestHttpDevice server;
        server.setHandler([&](const TestHttpDevice::Request &) {
            return TestHttpDevice::Answer{200, QByteArray(bodyBytes, 'z')};
        });
        CrashReporter::setUploadTarget(server.baseUrl().toString() + "/upload", dummyToken);
        // The sender is built directly so that the case can choose the archive path. On Linux,
        // each write to /dev/full fails as if the disk were full, while reading it gives endless
        // zeros.
        AsyncCrashSender sender(server.baseUrl().toString() + "/crash.zip", "/dev/full", "e");
        sender.start();
        // Polling keeps this thread's event loop running during the transfer, which a bare wait()
        // would not.
        QTRY_VERIFY_WITH_TIMEOUT(sender.isFinished(), 10000);
        sender.wait();
        // The sender has finished, so its lines are complete and can be taken without polling.
        QCOMPARE(takeUserLines(),
                 (QStringList{"\"Downloading Crash Report from Device\"", "\"Download Failed\""}));
        QCOMPARE(server.requests().size(), 1);
    }

    // Only the two lines are checked; whether the device is asked for the archive at all is left
    // open.
    void missingDataFolderFailsTheDownload()
    {
        TestHttpDevice server;
        server.setHandler([](const TestHttpDevice::Request &) { return TestHttpDevice::Answer{200, "zip"}; });
        AsyncCrashSender sender(server.baseUrl().toString() + "/crash.zip", "/nonexistent-folder/x-crash.zip",
                                "e");
        sender.start();
        QTRY_VERIFY(sender.isFinished());
        sender.wait();
        QCOMPARE(takeUserLines(),
                 (QStringList{"\"Downloading Crash Report from Device\"", "\"Download Failed\""}));
    }
};

CORVAK_TEST_MAIN(TestCrashReporter)
#include "tst_crashreporter.moc"
