/*
 * Writes and reads recorded log files and compares each side with the capnp tool, so that an error
 * shared by the writer and the reader cannot hide. Sample files come from RecordedLogWriter, from
 * the tool through encode, or from literal bytes, and pass through one temporary folder under
 * names the tests choose. Tests that depend on the tool are skipped where it is not installed; the
 * truncation, missing file and failed save tests run without it. The reader is expected to tell a
 * file it cannot open from one whose content is invalid.
 */
#include "recordedlogreader.h"
#include "recordedlogwriter.h"
#include "testenvironment.h"

#include <QProcess>
#include <QTemporaryDir>

#include <cmath>
#include <csignal>
#include <sys/resource.h>

// The recorded log file format, checked against the capnp tool as an independent
// reader and writer.
class TestRecordedLogFile : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    QString path(const QString &name) const { return m_dir.filePath(name); }

    static bool haveTool() { return QFileInfo(QStringLiteral(CAPNP_TOOL)).isExecutable(); }

    // Runs the capnp tool with `input` on stdin; returns its stdout.
    static QByteArray capnp(const QStringList &arguments, const QByteArray &input)
    {
        QProcess process;
        process.start(QStringLiteral(CAPNP_TOOL), arguments);
        process.write(input);
        // The tool reads stdin to its end, so without this it would wait for more input until the
        // timeout.
        process.closeWriteChannel();
        // A tool that does not start, runs over 30 seconds or exits with an error gives an empty
        // result, which the callers then see as wrong output or an empty file.
        if (!process.waitForFinished(30000) || process.exitCode() != 0) {
            qWarning() << "capnp failed:" << process.readAllStandardError();
            return {};
        }
        return process.readAllStandardOutput();
    }

    static QByteArray encode(const QString &schema, const QString &type, const QByteArray &text)
    {
        return capnp({"encode", "--packed", schema, type}, text);
    }

    bool writeFile(const QString &file, const QByteArray &bytes)
    {
        QFile f(file);
        // WriteOnly truncates an existing file, so a path can be used again for shorter content.
        // The file is closed when f goes out of scope, before the caller reads it.
        return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
    }

    static QByteArray readFile(const QString &file)
    {
        QFile f(file);
        // An empty result can mean an empty file or one that did not open.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // Two rows, two channels; a negative time and a NaN to test the bit patterns.
    bool saveSample(const QString &file)
    {
        RecordedLogWriter writer(2, {CorvakId(5), CorvakId(0x40000007)});
        writer.setTimestamp(0, -100);
        writer.setTimestamp(1, 200);
        // The first index is the channel's place in the list given to the writer, the second is
        // the row.
        writer.setSample(0, 0, 1.5f);
        writer.setSample(0, 1, 2.5f);
        writer.setSample(1, 0, std::nanf(""));
        writer.setSample(1, 1, -4.0f);
        return writer.save(file);
    }

private slots:
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    void writtenFileDecodesWithTheTool()
    {
        if (!haveTool())
            QSKIP("capnp tool not installed");
        QVERIFY(saveSample(path("sample.dlf")));
        const QByteArray text =
            capnp({"decode", "--packed", RECORDED_LOG_SCHEMA, "RecordedLog"}, readFile(path("sample.dlf")));
        // The tool's layout is stripped so that only the content is compared. It shows times as
        // unsigned 64-bit numbers, so -100 appears as 2^64 - 100; 1073741831 is 0x40000007.
        QCOMPARE(text.simplified().replace(" ", ""),
                 QByteArray("(timestamps=[18446744073709551516,200],channels=["
                            "(id=5,samples=[1.5,2.5]),"
                            "(id=1073741831,samples=[nan,-4])])"));
    }

    void toolEncodedFileReads()
    {
        if (!haveTool())
            QSKIP("capnp tool not installed");
        const QByteArray bytes =
            encode(RECORDED_LOG_SCHEMA, "RecordedLog",
                   "(timestamps = [10, 20, 30], channels = ["
                   "(id = 3, samples = [1, 2, 3]), (id = 4, samples = [inf, nan, -1])])");
        QVERIFY(writeFile(path("encoded.dlf"), bytes));
        RecordedLogReader::Content content;
        QCOMPARE(RecordedLogReader::read(path("encoded.dlf"), content), RecordedLogReader::Result::Ok);
        QCOMPARE(content.timestamps, (std::vector<TimestampMs>{10, 20, 30}));
        QCOMPARE(content.channels, (QList<CorvakId>{3, 4}));
        QCOMPARE(content.samples[0], (std::vector<float>{1, 2, 3}));
        // NaN is unequal even to itself, so this channel cannot be compared as a whole vector like
        // the first one.
        QVERIFY(std::isinf(content.samples[1][0]) && std::isnan(content.samples[1][1]));
        QCOMPARE(content.samples[1][2], -1.0f);
    }

    void otherLayoutsRead_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QList<CorvakId>>("channels");
        QTest::newRow("root of three pointers")
            << "ThreePointerRoot" << QByteArray("(timestamps = [1, 2])") << QList<CorvakId>{};
        // A channel stored without an id must read as id 0 rather than be refused.
        QTest::newRow("element without data word")
            << "LogWithChannelsWithoutId"
            << QByteArray("(timestamps = [1, 2], channels = [(samples = [7, 8])])") << QList<CorvakId>{0};
    }
    void otherLayoutsRead()
    {
        if (!haveTool())
            QSKIP("capnp tool not installed");
        QFETCH(QString, type);
        QFETCH(QByteArray, text);
        QFETCH(QList<CorvakId>, channels);
        QVERIFY(writeFile(path("variant.dlf"), encode(VARIANT_SCHEMA, type, text)));
        RecordedLogReader::Content content;
        QCOMPARE(RecordedLogReader::read(path("variant.dlf"), content), RecordedLogReader::Result::Ok);
        QCOMPARE(content.timestamps, (std::vector<TimestampMs>{1, 2}));
        QCOMPARE(content.channels, channels);
    }

    void inconsistentFilesAreRejected_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("why");
        QTest::newRow("empty file") << QByteArray() << "EOF";
        // A segment table announcing 384 MiB from a 2-byte file: refused before allocating it.
        QTest::newRow("segment larger than the file can expand to")
            << QByteArray("\x80\x03", 2) << "too large";
        QTest::newRow("root is no struct") << QByteArray("\x11\x01\x01\x00", 4) << "";
        QByteArray sample;
        // This row needs the tool to make its bytes, a channel with one sample for two timestamps;
        // the rows above run without it.
        if (haveTool()) {
            QTest::newRow("samples shorter than timestamps")
                << encode(RECORDED_LOG_SCHEMA, "RecordedLog",
                          "(timestamps = [1, 2], channels = [(id = 1, samples = [1])])")
                << "samples";
        }
    }
    void inconsistentFilesAreRejected()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, why);
        QVERIFY(writeFile(path("bad.dlf"), bytes));
        RecordedLogReader::Content content;
        QString error;
        QCOMPARE(RecordedLogReader::read(path("bad.dlf"), content, &error),
                 RecordedLogReader::Result::Invalid);
        QVERIFY2(error.contains(why), qPrintable(error));
        // A rejected file must leave nothing behind in content, not even the parts that could be
        // read before the error.
        QVERIFY(content.timestamps.empty() && content.channels.isEmpty() && content.samples.empty());
    }

    void everyTruncationIsRejected()
    {
        QVERIFY(saveSample(path("whole.dlf")));
        const QByteArray whole = readFile(path("whole.dlf"));
        // Runs from the empty file to one byte short of the whole, so a cut at any place has to be
        // noticed, also one that falls between two complete parts.
        for (qsizetype size = 0; size < whole.size(); ++size) {
            QVERIFY(writeFile(path("cut.dlf"), whole.left(size)));
            RecordedLogReader::Content content;
            QCOMPARE(RecordedLogReader::read(path("cut.dlf"), content), RecordedLogReader::Result::Invalid);
        }
    }

    void missingFileIsOpenFailure()
    {
        RecordedLogReader::Content content;
        QCOMPARE(RecordedLogReader::read(path("absent.dlf"), content), RecordedLogReader::Result::OpenFailed);
    }

    void failedSaveKeepsTheOlderFile()
    {
        QVERIFY(saveSample(path("keep.dlf")));
        const QByteArray before = readFile(path("keep.dlf"));

        // Make the write fail part-way: the file size limit is far below the message.
        RecordedLogWriter big(20000, {CorvakId(1), CorvakId(2)});
        // Values that differ from row to row keep the packed encoding from shrinking the message
        // below the limit.
        for (int k = 0; k < 20000; ++k) {
            big.setTimestamp(k, k * 7919);
            big.setSample(0, k, float(k) * 0.37f);
            big.setSample(1, k, float(k) * -1.3f);
        }
        // By default SIGXFSZ ends the process when a write passes the size limit. Ignored, it lets
        // the write fail with an error that save can report.
        auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit previous;
        getrlimit(RLIMIT_FSIZE, &previous);
        rlimit small = previous;
        // Only the soft limit is lowered, because an unprivileged process may raise that again up
        // to the hard limit.
        small.rlim_cur = 4096;
        setrlimit(RLIMIT_FSIZE, &small);
        QString error;
        const bool saved = big.save(path("keep.dlf"), &error);
        // The limit and the handler hold for the whole process and a failing check returns from
        // the slot at once, so both are restored before the first check.
        setrlimit(RLIMIT_FSIZE, &previous);
        std::signal(SIGXFSZ, previousHandler);

        QVERIFY(!saved);
        QVERIFY(!error.isEmpty());
        QCOMPARE(readFile(path("keep.dlf")), before);
        // The pattern also matches names that merely begin with keep.dlf, so a partial file left
        // beside the old one would fail the test.
        QCOMPARE(QDir(m_dir.path()).entryList({"keep.dlf*"}, QDir::Files), QStringList{"keep.dlf"});
    }
};

CORVAK_TEST_MAIN(TestRecordedLogFile)
#include "tst_recordedlogfile.moc"
