/*
 * Feeds hand-built byte strings to the log22 reader and checks which records come out and how
 * reading ends. The fixture's record and file helpers build the input, some of it with a wrong
 * count or size, and readAll drains a log into a vector for the slots to compare. Bad input shows
 * as a null record, an early end or a log that is not valid, never as an exception the tests
 * expect. Each log is local to its slot, so no state passes from one test to the next.
 */
#include "log22fixture.h"
#include "log22log.h"
#include "testenvironment.h"

using namespace log22fixture;

namespace {

std::vector<log22::Record> readAll(log22::Log &log)
{
    std::vector<log22::Record> records;
    // Rewinding first lets a caller drain the same log again. A null record ends the loop, and the
    // copies do not depend on the pointer the log handed out.
    log.seek(0);
    while (const log22::Record *r = log.readNextRecord())
        records.push_back(*r);
    return records;
}

} // namespace

class TestLog22 : public QObject
{
    Q_OBJECT
private slots:
    void readsRecordsInOrderOnEveryPass()
    {
        log22::Log log(file(record(1000, {{5, 1.0}, {7, 2.0}}) + record(1100, {{7, 3.0}})));
        for (int pass = 0; pass < 2; ++pass) {
            const auto records = readAll(log);
            QCOMPARE(records.size(), size_t(2));
            QCOMPARE(records[0].timeMs, 1000u);
            QCOMPARE(records[0].values, (std::vector<std::pair<uint32_t, double>>{{5, 1.0}, {7, 2.0}}));
            QCOMPARE(records[1].timeMs, 1100u);
            QCOMPARE(records[1].values, (std::vector<std::pair<uint32_t, double>>{{7, 3.0}}));
        }
        QVERIFY(log.isValid());
        // A record takes 7 bytes plus 12 per value: 7 + 24 for the first and 7 + 12 for the
        // second, 50 in all. Reading to the end leaves the position at the payload size.
        QCOMPARE(log.position(), 7 + 24 + 7 + 12);
        QCOMPARE(log.payloadSize(), 7 + 24 + 7 + 12);
    }

    void remapsIds()
    {
        log22::Log log(file(record(1, {{5, 1.0}, {6, 2.0}})));
        log.setChannelIdMapping(5, 9);
        const auto records = readAll(log);
        QCOMPARE(records.at(0).values, (std::vector<std::pair<uint32_t, double>>{{9, 1.0}, {6, 2.0}}));
    }

    void recordsEndAtBadMarkerOrTruncation_data()
    {
        QTest::addColumn<QByteArray>("tail");
        // The first record is 7 + 5 * 12 = 67 bytes and the one behind it 19, 86 together, while
        // ten values would need 127.
        QTest::newRow("announces 10 values, holds 5")
            << record(2, {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}}, 10) + record(3, {{1, 1.5}});
        QByteArray badMarker = record(2, {{1, 1}});
        // One wrong marker byte ends the reading: the intact record behind it must not be searched
        // for.
        badMarker[0] = char(0xAB);
        QTest::newRow("bad marker") << badMarker + record(3, {{1, 1.5}});
        QTest::newRow("fewer than 7 bytes left") << QByteArray("\xAA\x01\x02", 3);
    }
    void recordsEndAtBadMarkerOrTruncation()
    {
        QFETCH(QByteArray, tail);
        log22::Log log(file(record(1, {{1, 0.5}}) + tail));
        const auto records = readAll(log);
        QCOMPARE(records.size(), size_t(1));
        QCOMPARE(records[0].timeMs, 1u);
    }

    void unreadableFilesYieldNoRecord_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("logsFailure");
        const std::string good = file(record(1, {{1, 1}}));
        QTest::newRow("8 bytes, right magic") << QByteArray("\xBE\xEF\xCA\xFE\x16\x00\x00\x00", 8) << false;
        std::string otherMagic = good;
        otherMagic[3] = char(0xFF);
        QTest::newRow("other magic") << QByteArray::fromStdString(otherMagic) << false;
        const QByteArray payload = record(1, {{1, 1}});
        QTest::newRow("block shorter than announced")
            << QByteArray::fromStdString(file(payload, payload.size() + 10)) << true;
        // Announces 4 GiB from a block of a few bytes: refused before anything is allocated.
        QTest::newRow("announced size beyond what the block can hold")
            << QByteArray::fromStdString(file(payload, 0xFFFFFFFFll)) << true;
        std::string truncated = good.substr(0, good.size() - 3);
        QTest::newRow("truncated block") << QByteArray::fromStdString(truncated) << true;
    }
    void unreadableFilesYieldNoRecord()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, logsFailure);
        // ignoreMessage also fails the test when the message never comes, so these rows demand it.
        if (logsFailure)
            QTest::ignoreMessage(QtInfoMsg, QRegularExpression("decompression failure"));
        else
            QTest::failOnWarning(QRegularExpression(".*"));
        log22::Log log(bytes.toStdString());
        QVERIFY(!log.readNextRecord());
        QVERIFY(!log.isValid());
        QVERIFY(!log.readNextRecord()); // decompression is tried once only
    }

    void version_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("version");
        QTest::newRow("4 bytes") << QByteArray("\xBE\xEF\xCA\xFE", 4) << 0xFF;
        // The fifth byte is the version, whatever the four before it hold; with no fifth byte the
        // answer is 0xFF.
        QTest::newRow("5 bytes, invalid rest") << QByteArray("\x00\x00\x00\x00\x16", 5) << 0x16;
        QTest::newRow("valid file") << QByteArray::fromStdString(file(record(1, {}), -1, 0x2A)) << 0x2A;
    }
    void version()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, version);
        log22::Log log(std::vector<uint8_t>(bytes.begin(), bytes.end()));
        QCOMPARE(int(log.version()), version);
        QCOMPARE(log.payloadSize(), 0); // version() does not decompress
    }
};

CORVAK_TEST_MAIN(TestLog22)
#include "tst_log22.moc"
