/*
 * Checks DBC export and import against exact text, against each other and against canmatrix, a
 * separate reader run in a Python process. Exports turn CAN message groups into a file, imports
 * turn a file into message or enum configurations, and the last tests drive both through
 * ConfigurationPresenter commands. Two conversions explain many of the expected values: the
 * configured factor is the inverse of the DBC factor and the configured offset is the negated one,
 * and a big-endian start bit names the least significant bit in the configuration but the most
 * significant in DBC. initTestCase builds the channel registry that later tests use to tie signal
 * names to channels.
 */
#include "channelfixture.h"
#include "channelmanager.h"
#include "configroot.h"
#include "configurationpresenter.h"
#include "constants.pb.h"
#include "dbcexport.h"
#include "dbcimport.h"
#include "dbctextfile.h"
#include "lockedfolder.h"
#include "messages.pb.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

namespace {

// Two export tests compare whole files with this text, so its line breaks and blank lines count.
// The same text opens the files that dbc() builds for the imports.
const char *const header =
    "VERSION \"\"\n\n"
    "NS_ :\n"
    "NS_DESC_\nCM_\nBA_DEF_\nBA_\nVAL_\nCAT_DEF_\nCAT_\nFILTER\nBA_DEF_DEF_\nEV_DATA_\n"
    "ENVVAR_DATA_\nSGTYPE_\nSGTYPE_VAL_\nBA_DEF_SGTYPE_\nBA_SGTYPE_\nSIG_TYPE_REF_\n"
    "VAL_TABLE_\nSIG_GROUP_\nSIG_VALTYPE_\nSIGTYPE_VALTYPE_\n"
    "BS_:\n\n";

QByteArray readAll(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // Turning CRLF into a bare line feed lets one expected text serve whichever line ending the
    // export wrote.
    return file.readAll().replace("\r\n", "\n");
}

QString write(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // A file that cannot be opened and a short write both give an empty path. On success the
    // destructor closes the file on return, so the bytes are written out before the caller hands
    // the path to an import.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return {};
    return path;
}

QString url(const QString &path)
{
    // The export functions want a file URL as text, while readDbcMessages and importDbcEnums are
    // given the bare path.
    return QUrl::fromLocalFile(path).toString();
}

// Takes the values as the configuration stores them, not as DBC text shows them: signal(16, 8,
// true, 0.5, 40) is exported as 23|8@0 with (2,-40). The sign flag stays at its default, unsigned,
// unless the caller sets it.
api::SignalConfig signal(int bitStart, int length, bool bigEndian, double factor = 1, double offset = 0)
{
    api::SignalConfig s;
    s.set_bitstart(bitStart);
    s.set_length(length);
    s.set_endianness(bigEndian ? api::BigEndian : api::LittleEndian);
    s.set_factor(factor);
    s.set_offset(offset);
    return s;
}

// The group of the export's worked example: one bound and one unbound signal.
api::CanRxMessageGroup wheelGroup(uint32_t engineSpeedId)
{
    api::CanRxMessageGroup group;
    group.set_note("Engine");
    api::CanRxConfig *config = group.add_configs();
    config->set_canid(291);
    // The blanks around the name are there to be trimmed: the expected text has "Wheel" for both
    // message and node.
    config->set_name(" Wheel ");
    // Given a channel id and a registry, the export takes name and unit from the channel, here
    // EngineSpeed and rpm. Factor 10 is written as 0.1 and offset -5 as 5.
    api::SignalConfig a = signal(0, 16, false, 10, -5);
    a.set_channelid(engineSpeedId);
    *config->add_signalconfigs() = a;
    // This signal has neither a channel nor a DBC name, so the export builds one from the CAN id
    // and the configured start bit: SIG_291_16, although the start bit in the same line is written
    // as 23.
    api::SignalConfig b = signal(16, 8, true, 0.5, 40);
    b.set_issigned(true);
    *config->add_signalconfigs() = b;
    return group;
}

// The big-endian start bit walk from the least to the most significant bit,
// one bit at a time.
int bitByBitWalkToDbc(int start, int length)
{
    // Bits are numbered byte * 8 + bit, with bit 7 the most significant of its byte. After bit 7
    // the walk goes on at bit 0 of the byte before, so 15 is followed by 0. Start 20 with length
    // 12 takes eleven steps: 21 to 23, then 8 to 15, which gives 15. For a negative start the
    // remainder is never 7, so the walk just counts up towards 0.
    for (int i = 0; i < length - 1; ++i)
        start = start % 8 == 7 ? (start / 8) * 8 - 8 : start + 1;
    return start;
}

QJsonObject canmatrixRead(const QString &path)
{
    QProcess oracle;
    oracle.start("/usr/bin/python3", {QStringLiteral(DBC_ORACLE), path});
    // A process that does not start, runs past 30 seconds or exits with an error gives an empty
    // object. Callers then see zero frames and fail on their frame count, with the script's error
    // output in the log.
    if (!oracle.waitForFinished(30000) || oracle.exitCode() != 0) {
        qWarning() << "canmatrix failed:" << oracle.readAllStandardError();
        return {};
    }
    return QJsonDocument::fromJson(oracle.readAllStandardOutput()).object();
}

// Only messages and signal lines: the rest of a DBC file does not matter here.
QByteArray dbc(const QByteArray &body)
{
    return QByteArray(header) + "BU_: Vector__XXX\n\n" + body;
}

} // namespace

class TestDbc : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Declared after m_dir so that it is destroyed first, while the folder with its database files
    // still exists.
    std::unique_ptr<ChannelManager> m_registry;
    // The id that the small channel set gives to engine_speed. initTestCase compares it with the
    // registry, so a changed channel set fails there and not in some later test.
    uint32_t m_engineSpeed = 16777316;

    QString path(const QString &name) const { return m_dir.filePath(name); }

private slots:
    void initTestCase()
    {
        // The small channel set, with the variable name of the worked example.
        const QString sql =
            corvak::test::smallChannelDatabaseSql().replace("'engine_speed'", "'EngineSpeed'");
        // Qt Test runs this function before the others, so they can rely on m_registry. The
        // renamed variable matters in both directions: exports write EngineSpeed for the channel,
        // and imports bind a signal of that name to it.
        const QString db = corvak::test::writeSqlDatabase(path("channels.db"), sql);
        m_registry = corvak::test::makeLoadedChannelManager(db, path("prefs.db"));
        QVERIFY(m_registry->ready());
        QCOMPARE(m_registry->findChannelIdByVariableName("EngineSpeed"), m_engineSpeed);
    }

    void exportWritesTheWorkedExample()
    {
        QVERIFY(exportDbcRx(wheelGroup(m_engineSpeed), url(path("wheel.dbc")), m_registry.get()));
        // The group sets no message length, yet 8 is expected. The range [0|65535] is the same for
        // the 16-bit and the 8-bit signal, so it does not follow from the length.
        const QByteArray expected = QByteArray(header) +
                                    "BU_: Wheel Vector__XXX\n\n"
                                    "BO_ 291 Wheel: 8 Wheel\n"
                                    "  SG_ EngineSpeed : 0|16@1+ (0.1,5) [0|65535] \"rpm\" Vector__XXX\n"
                                    "  SG_ SIG_291_16 : 23|8@0- (2,-40) [0|65535] \"\" Vector__XXX\n"
                                    "\n"
                                    "\n"
                                    "CM_ \"Engine\";\n";
        QCOMPARE(readAll(path("wheel.dbc")), expected);
    }

    void exportEntries()
    {
        // Empty group: the header and the placeholder node only.
        QVERIFY(exportDbcTx(api::CanTxMessageGroup(), url(path("empty.dbc")), nullptr));
        QCOMPARE(readAll(path("empty.dbc")), QByteArray(header) + "BU_: Vector__XXX\n\n");

        api::CanTxMessageGroup group;
        // The names test the node list. "b" and " b" trim to one node, the empty name adds none,
        // and the placeholder Vector__XXX is not listed twice. The order is by character code,
        // capitals first: Ab, Vector__XXX, a, b.
        for (const char *name : {"b", " b", "", "Vector__XXX", "Ab", "a"}) {
            api::CanTxConfig *c = group.add_configs();
            c->set_name(name);
            c->set_canid(256);
            c->set_length(3);
        }
        // An extended id is written with the top bit set: 256 + 2147483648 = 2147483904, or
        // 80000100 in hexadecimal. The nameless message uses the hexadecimal form in its own name
        // and the decimal form in its signals' names. A factor of 0 has no inverse and is written
        // as 1.
        group.mutable_configs(2)->set_extendedid(true);
        *group.mutable_configs(2)->add_signalconfigs() = signal(0, 4, false, 4, 12.5);
        *group.mutable_configs(2)->add_signalconfigs() = signal(8, 16, true, 0, 0);
        *group.mutable_configs(2)->add_signalconfigs() = signal(30, 1, true);
        // A double quote would end the DBC string early, so the export writes a single quote
        // instead. The note below is treated the same way.
        group.mutable_configs(2)->mutable_signalconfigs(0)->set_dbcunits("in\"");
        group.set_note("say \"hi\"");
        QVERIFY(exportDbcTx(group, url(path("tx.dbc")), nullptr));
        const QByteArray text = readAll(path("tx.dbc"));
        QVERIFY(text.contains("\nBU_: Ab Vector__XXX a b\n\n"));
        QVERIFY(text.contains("\nBO_ 256 b: 3 b\n"));
        QVERIFY(text.contains("\nBO_ 2147483904 MSG_80000100: 3 MSG_80000100\n"
                              "  SG_ SIG_2147483904_0 : 0|4@1+ (0.25,-12.5) [0|65535] \"in'\" Vector__XXX\n"
                              "  SG_ SIG_2147483904_8 : 7|16@0+ (1,0) [0|65535] \"\" Vector__XXX\n"
                              "  SG_ SIG_2147483904_30 : 30|1@0+ (1,0) [0|65535] \"\" Vector__XXX\n\n"));
        QVERIFY(text.endsWith("\nCM_ \"say 'hi'\";\n"));
    }

    void exportFailuresAreReported()
    {
        // The old content shows that a rejected export does not touch a file that is already
        // there.
        const QString existing = write(path("kept.dbc"), "old");
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Failed to open file for writing:"));
        QVERIFY(!exportDbcRx(wheelGroup(0), existing, nullptr)); // a bare path is no file URL
        QCOMPARE(readAll(existing), QByteArray("old"));

        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Failed to open file for writing:"));
        QVERIFY(!exportDbcRx(wheelGroup(0), url(path("no/such/dir/x.dbc")), nullptr));
    }

    // Where the file may be written but no file made beside it, the export
    // writes the file in place.
    void exportIntoAFolderThatTakesNoNewFile()
    {
        QVERIFY(QDir().mkpath(path("locked")));
        const QString file = write(path("locked/bus.dbc"), "old");
        QVERIFY(!file.isEmpty());
        {
            // The inner block limits the life of the locked folder to the export, so the check
            // afterwards reads the file once the LockedFolder object is gone.
            LockedFolder folder(path("locked"));
            QVERIFY(folder.locked());
            QVERIFY(exportDbcRx(wheelGroup(0), url(file), nullptr));
        }
        QVERIFY(readAll(file).contains("BO_ 291 Wheel: 8 Wheel\n"));
    }

    // A name with characters DBC identifiers do not have is written with "_"
    // for each, so that the import and other tools read every message and
    // signal back; names that come out the same are all written.
    void namesAreWrittenAsIdentifiers()
    {
        // As configured, and as written.
        const QList<std::pair<QString, QString>> names{
            {"Engine-Temp", "Engine_Temp"}, {QString::fromUtf8("\xC3\x96ldruck"), "_ldruck"},
            {"Wheel.Speed", "Wheel_Speed"}, {"Speed(kph)", "Speed_kph_"},
            {"\"Quoted\"", "_Quoted_"},     {"Plain", "Plain"},
            {" Tab\tName ", "Tab_Name"},    {"2nd Gear", "_2nd_Gear"},
            {"Engine.Temp", "Engine_Temp"},
        };
        // The list covers several rules. Replacement goes by character, not by byte: the first
        // letter of the second name is two bytes in UTF-8 but becomes one "_". Outer blanks are
        // trimmed before the inner tab is replaced, and a leading digit is kept with "_" put in
        // front. The first and the last name both end up as Engine_Temp.
        api::CanRxMessageGroup group;
        for (qsizetype i = 0; i < names.size(); ++i) {
            api::CanRxConfig *config = group.add_configs();
            // Distinct ids keep the two messages named Engine_Temp apart.
            config->set_canid(int32_t(100 + i));
            config->set_name(names.at(i).first.toStdString());
            api::SignalConfig dashed = signal(0, 8, false);
            dashed.set_dbcsignalname("Sig-1");
            *config->add_signalconfigs() = dashed;
            // A second signal with a valid name shows that its neighbour's odd name does not cost
            // the rest of the message.
            api::SignalConfig good = signal(8, 8, false);
            good.set_dbcsignalname("Good");
            *config->add_signalconfigs() = good;
        }
        const QString file = path("names.dbc");
        QVERIFY(exportDbcRx(group, url(file), nullptr));

        const QList<api::CanTxConfig> back = readDbcMessages(file, nullptr);
        // A name that broke its BO_ line would lose that message here, so the count is checked
        // before the names are compared by position.
        QCOMPARE(back.size(), names.size());
        for (qsizetype i = 0; i < back.size(); ++i) {
            QCOMPARE(QString::fromStdString(back.at(i).name()), names.at(i).second);
            QCOMPARE(back.at(i).signalconfigs_size(), 2);
            QCOMPARE(back.at(i).signalconfigs(0).dbcsignalname(), "Sig_1");
            QCOMPARE(back.at(i).signalconfigs(1).dbcsignalname(), "Good");
        }
        const QJsonArray frames = canmatrixRead(file).value("frames").toArray();
        QCOMPARE(frames.size(), names.size());
        // Frame 1 is the name with the non-ASCII first letter, read here by the other tool.
        QCOMPARE(frames.at(1).toObject().value("name").toString(), "_ldruck");
        QCOMPARE(frames.at(1).toObject().value("signals").toArray().size(), 2);
    }

    void bigEndianStartBits_data()
    {
        // bitStart is the configuration's least significant bit, dbcStart the most significant bit
        // as DBC counts it. Each row is checked in both directions.
        QTest::addColumn<int>("bitStart");
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("dbcStart");
        QTest::newRow("16 bits at 8") << 8 << 16 << 7;
        QTest::newRow("8 bits at 16") << 16 << 8 << 23;
        QTest::newRow("1 bit") << 13 << 1 << 13;
        QTest::newRow("1 bit at 0") << 0 << 1 << 0;
        // Four bits fill 20 to 23, the other eight fill 8 to 15 in the byte before, so the most
        // significant bit is 15.
        QTest::newRow("12 bits across bytes") << 20 << 12 << 15;
        QTest::newRow("64 bits") << 56 << 64 << 7;
        // The last byte of a 64-byte frame, bits 504 to 511, stays within one byte.
        QTest::newRow("CAN FD, byte 63") << 504 << 8 << 511;
        QTest::newRow("3 bits inside a byte") << 2 << 3 << 4;
    }
    void bigEndianStartBits()
    {
        QFETCH(int, bitStart);
        QFETCH(int, length);
        QFETCH(int, dbcStart);
        QCOMPARE(dbcBigEndianStartBit(bitStart, length), dbcStart);
        QCOMPARE(configBigEndianStartBit(dbcStart, length), bitStart);
    }

    void bigEndianStepFormMatchesTheWalk()
    {
        // The range runs from two bytes before the frame to one byte past the 512 bits of a CAN FD
        // frame, so the direct calculation must agree with the walk for odd input as well.
        for (int start = -16; start < 520; ++start) {
            for (int length = 1; length <= 64; ++length) {
                const int dbcStart = bitByBitWalkToDbc(start, length);
                QCOMPARE(dbcBigEndianStartBit(start, length), dbcStart);
                // Back again for every signal that lies inside the frame.
                const int bitsFromFrameStart = (start / 8) * 8 + 7 - start % 8;
                // bitsFromFrameStart counts the bits ahead of start when the frame is read from
                // its first, most significant bit. For start 8 it is 8 + 7 - 0 = 15, so 16 bits
                // just fit, while 17 would run out of the front of the frame, where the way back
                // is not checked.
                if (start >= 0 && bitsFromFrameStart >= length - 1)
                    QCOMPARE(configBigEndianStartBit(dbcStart, length), start);
            }
        }
        // A length no frame has is no endless walk.
        QCOMPARE(configBigEndianStartBit(7, 2000000000), configBigEndianStartBit(7, 2000000000));
    }

    void importReadsAMessageWithItsSignals()
    {
        // The signal lines come with and without a leading blank, and both forms must be read. RPM
        // matches no channel although its unit would fit; only EngineSpeed carries the name of
        // one.
        const QString file =
            write(path("engine.dbc"), dbc("BO_ 100 Engine: 8 Vector__XXX\n"
                                          " SG_ RPM : 0|16@1+ (0.25,0) [0|16383.75] \"rpm\" Vector__XXX\n"
                                          "SG_ Temp : 23|8@0- (0,-40) [0|1] \"C\" Vector__XXX\n"
                                          "SG_ EngineSpeed : 7|16@0+ (1,0) [0|1] \"rev\" Vector__XXX\n"));
        const QList<api::CanTxConfig> messages = readDbcMessages(file, m_registry.get());
        QCOMPARE(messages.size(), 1);
        const api::CanTxConfig &m = messages.first();
        QCOMPARE(m.canid(), 100);
        QCOMPARE(m.name(), "Engine");
        QCOMPARE(m.length(), 8);
        // The text holds no send rate, so the import supplies this one.
        QCOMPARE(m.triggertype(), api::Periodic50Hz);
        QCOMPARE(m.signalconfigs_size(), 3);
        const api::SignalConfig &rpm = m.signalconfigs(0);
        QCOMPARE(rpm.bitstart(), 0);
        QCOMPARE(rpm.length(), 16);
        QCOMPARE(rpm.endianness(), api::LittleEndian);
        QVERIFY(!rpm.issigned());
        // The inverse of the 0.25 in the file.
        QCOMPARE(rpm.factor(), 4.0);
        QCOMPARE(rpm.dbcsignalname(), "RPM");
        QCOMPARE(rpm.dbcunits(), "rpm");
        const api::SignalConfig &temp = m.signalconfigs(1);
        // Big-endian 23|8 lies within byte 2, bits 16 to 23, so its least significant bit is 16.
        QCOMPARE(temp.bitstart(), 16);
        QVERIFY(temp.issigned());
        // The file has a factor of 0, which cannot be inverted, so 1 is stored.
        QCOMPARE(temp.factor(), 1.0);
        QCOMPARE(temp.offset(), 40.0);
        // A signal named like a channel is bound by id. Its DBC name and unit stay empty, and the
        // "rev" from the file is dropped.
        const api::SignalConfig &bound = m.signalconfigs(2);
        QCOMPARE(bound.channelid(), m_engineSpeed);
        QCOMPARE(bound.bitstart(), 8);
        QVERIFY(bound.dbcsignalname().empty());
        QVERIFY(bound.dbcunits().empty());
    }

    // Files as the tools of the field write them.
    void importRealFiles_data()
    {
        QTest::addColumn<QByteArray>("text");
        // Messages are joined by " | ". One without signals ends at its colon, and a signal
        // without a unit ends in a slash, as in "S 0/8/1/".
        QTest::addColumn<QString>("expected"); // id name length: signal bitStart/length/factor/unit ...

        QTest::newRow("CRLF and tabs") << QByteArray("VERSION \"\"\r\n\r\nBO_ 10\tA:\t8\tECU\r\n"
                                                     "\tSG_\tS\t:\t0|8@1+\t(1,0)\t[0|255]\t\"\"\tECU\r\n")
                                       << "10 A 8: S 0/8/1/";
        // The lines for Fake sit inside an open quote. A reader that went line by line would
        // report message 2; the right result goes from 1 straight to 3.
        QTest::newRow("multi-line comment") << dbc("BO_ 1 A: 8 X\n SG_ S : 0|8@1+ (1,0) [0|1] \"\" X\n"
                                                   "CM_ SG_ 1 S \"first line\nBO_ 2 Fake: 8 X\n SG_ Fake : "
                                                   "0|8@1+ (1,0) [0|1] \"\" X\nend\";\n"
                                                   "BO_ 3 B: 8 X\n")
                                            << "1 A 8: S 0/8/1/ | 3 B 8:";
        // One stray quote costs at most its own line, not the rest of the file.
        QTest::newRow("inch mark as unit")
            << dbc("BO_ 1 A: 8 X\n SG_ Len : 0|8@1+ (1,0) [0|1] \"\"\" X\n"
                   " SG_ W : 8|8@1+ (1,0) [0|1] \"mm\" X\nBO_ 2 B: 8 X\n SG_ S : 0|8@1+ (1,0) [0|1] \"\" X\n")
            << "1 A 8: Len 0/8/1/ W 8/8/1/mm | 2 B 8: S 0/8/1/";
        // Here the extra quote sits in a one-line comment, and a real two-line comment comes
        // later. Messages 101 and 102 are only found if the reader recovers from the first and
        // still follows the second across its line break.
        QTest::newRow("comment with a stray quote")
            << dbc("BO_ 100 A: 8 X\nCM_ BO_ 100 \"Fits 17\" rims\";\nBO_ 101 B: 8 X\n"
                   " SG_ S : 0|8@1+ (1,0) [0|1] \"\" X\nCM_ SG_ 101 S \"two\nlines\" ;\nBO_ 102 C: 8 X\n")
            << "100 A 8: | 101 B 8: S 0/8/1/ | 102 C 8:";
        // Its signals belong to no other message.
        QTest::newRow("unreadable message line")
            << dbc("BO_ 1 A: 8 X\n SG_ S : 0|8@1+ (1,0) [0|1] \"\" X\n"
                   "BO_ 5 Wheel Speed: 8 Wheel Speed\n SG_ T : 0|8@1+ (1,0) [0|1] \"\" X\nBO_ 6 C: 8 X\n")
            << "1 A 8: S 0/8/1/ | 6 C 8:";
        // The id field is a signed 32-bit integer, so an id with the top bit set shows up
        // negative: 2566844926 - 4294967296 = -1728122370.
        QTest::newRow("29-bit identifier")
            << dbc("BO_ 2566844926 Ext: 8 X\n SG_ S : 0|8@1+ (1,0) [0|1] \"\" X\n")
            << "-1728122370 Ext 8: S 0/8/1/";
        // The two ids are 0xC0000000 and 0x40000000, so they differ only in the top bit that marks
        // extended ids. In both cases the message is dropped together with its signal, and the
        // next one is read as usual.
        for (const char *id : {"3221225472", "1073741824"})
            QTest::addRow("pseudo-message of loose signals, %s", id)
                << dbc(QByteArray("BO_ ") + id +
                       " VECTOR__INDEPENDENT_SIG_MSG: 0 Vector__XXX\n"
                       " SG_ Loose : 0|8@1+ (1,0) [0|1] \"\" X\n"
                       "BO_ 5 Real: 8 X\n SG_ S : 0|8@1+ (1,0) [0|1] \"\" X\n")
                << "5 Real 8: S 0/8/1/";
        // Both the selector, marked M, and the signal that depends on it, marked m1, are left out.
        // The unmarked signal of the same message stays.
        QTest::newRow("multiplexed signals skipped")
            << dbc("BO_ 6 Mux: 8 X\n SG_ Mode M : 0|8@1+ (1,0) [0|1] \"\" X\n"
                   " SG_ Speed m1 : 8|8@1+ (1,0) [0|1] \"\" X\n SG_ Plain : 16|8@1+ (1,0) [0|1] \"\" X\n")
            << "6 Mux 8: Plain 16/8/1/";
        QTest::newRow("CAN FD length 64")
            << dbc("BO_ 7 Fd: 64 X\n SG_ Last : 504|8@1+ (1,0) [0|1] \"\" X\n") << "7 Fd 64: Last 504/8/1/";
        // A lone 0xB0 is not valid UTF-8, so the text has to be read as Windows-1252, where it is
        // the degree sign. The literal is split because C is a hexadecimal digit and would
        // otherwise become part of the escape.
        QTest::newRow("Windows-1252 unit") << dbc("BO_ 8 T: 8 X\n SG_ T : 0|8@1+ (1,0) [0|1] \"\xB0"
                                                  "C\" X\n")
                                           << QString::fromUtf8("8 T 8: T 0/8/1/°C");
        // The same unit as valid UTF-8 must give the same result, so the choice of encoding
        // depends on the bytes.
        QTest::newRow("UTF-8 unit") << dbc("BO_ 8 T: 8 X\n SG_ T : 0|8@1+ (1,0) [0|1] \"\xC2\xB0"
                                           "C\" X\n")
                                    << QString::fromUtf8("8 T 8: T 0/8/1/°C");
        // The expected factors are inverses: 1 / 0.00001 = 100000 and 1 / -0.5 = -2.
        QTest::newRow("exponent and negative factors")
            << dbc("BO_ 9 F: 8 X\n SG_ Small : 0|8@1+ (1E-005,0) [0|1] \"\" X\n"
                   " SG_ Neg : 8|8@1- (-0.5,0) [0|1] \"\" X\n")
            << "9 F 8: Small 0/8/100000/ Neg 8/8/-2/";
        QTest::newRow("escaped quote in unit")
            << dbc("BO_ 11 Q: 8 X\n SG_ Len : 0|8@1+ (1,0) [0|1] \"in\\\"\" X\n") << "11 Q 8: Len 0/8/1/in'";
        // With no message open yet, the signal has nowhere to go and is dropped.
        QTest::newRow("signal before any message")
            << dbc(" SG_ Early : 0|8@1+ (1,0) [0|1] \"\" X\nBO_ 12 M: 2 X\n") << "12 M 2:";
        const QString wide =
            QString::fromUtf8("BO_ 13 W: 8 X\n SG_ S : 0|8@1+ (1,0) [0|1] \"\xC2\xB5s\" X\n");
        // utf16() gives code units in the machine's byte order, which agrees with the mark FF FE
        // on a little-endian machine. The size is doubled because it counts 16-bit units, not
        // bytes.
        QTest::newRow("UTF-16 with byte order mark")
            << QByteArray("\xFF\xFE") +
                   QByteArray(reinterpret_cast<const char *>(wide.utf16()), wide.size() * 2)
            << QString::fromUtf8("13 W 8: S 0/8/1/\xC2\xB5s");
    }
    void importRealFiles()
    {
        QFETCH(QByteArray, text);
        QFETCH(QString, expected);
        const QString file = write(path("real.dbc"), text);
        // Everything read is flattened into one string, so a lost, extra or misplaced signal shows
        // up in a single comparison.
        QStringList got;
        for (const api::CanTxConfig &m : readDbcMessages(file, nullptr)) {
            QString entry = QStringLiteral("%1 %2 %3:")
                                .arg(m.canid())
                                .arg(QString::fromStdString(m.name()))
                                .arg(m.length());
            // Factors are printed with ten significant digits, which hides the rounding of an
            // inverse such as 1 / 0.00001.
            for (const api::SignalConfig &s : m.signalconfigs())
                entry += QStringLiteral(" %1 %2/%3/%4/%5")
                             .arg(QString::fromStdString(s.dbcsignalname()))
                             .arg(s.bitstart())
                             .arg(s.length())
                             .arg(s.factor(), 0, 'g', 10)
                             .arg(QString::fromStdString(s.dbcunits()));
            got.append(entry);
        }
        QCOMPARE(got.join(" | "), expected);
    }

    void importEnums()
    {
        // Of these six lines two enums remain. The value table and the line without number and
        // text pairs give none, and the second Gear replaces the first although it names another
        // message.
        const QString file =
            write(path("enums.dbc"), dbc("BO_ 1 A: 8 X\n"
                                         "VAL_ 1 Gear 0 \"Neutral\" 1 \"First\" -1 \"Reverse\" ;\n"
                                         "VAL_ 1 Mode 0 \"Off\" ;\n"
                                         "VAL_TABLE_ Table 0 \"x\" ;\n"
                                         "VAL_ 2 Empty no pairs here ;\n"
                                         "VAL_ 2 Gear 5 \"Fifth\" 99999999999 \"Huge\" ;\n"));
        // The second argument is the id of the first enum; later ones count up from it, here 8 and
        // 9.
        const std::unique_ptr<api::UserEnums> enums = importDbcEnums(file, 8);
        QCOMPARE(enums->enums_size(), 2);
        // Gear keeps the first place, where its earlier line put it, although its values come from
        // the last line.
        QCOMPARE(enums->enums(0).name(), "Gear");
        QCOMPARE(enums->enums(0).id(), 8u);
        QCOMPARE(enums->enums(0).values_size(), 2); // the later line whole
        QCOMPARE(enums->enums(0).values(0).name(), "Fifth");
        // 99999999999 does not fit into 32 bits. The entry is kept, with 0 as its value.
        QCOMPARE(enums->enums(0).values(1).value(), 0);
        QCOMPARE(enums->enums(1).name(), "Mode");
        QCOMPARE(enums->enums(1).id(), 9u);
    }

    // A comment ends on the line where its tools end it, so the messages,
    // signals and value tables after it are read.
    void commentsEndWhereTheirToolsEndThem_data()
    {
        QTest::addColumn<QByteArray>("comment");
        // In the file the text ends in a backslash, a quote and a semicolon. Taken as an escape,
        // the backslash would keep the comment open and swallow the lines that follow.
        QTest::newRow("backslash before the closing quote")
            << QByteArray("CM_ BO_ 100 \"stored under C:\\logs\\\";");
        QTest::newRow("no final ;") << QByteArray("CM_ BO_ 100 \"written without a semicolon\"");
        QTest::newRow("no final ;, over two lines") << QByteArray("CM_ BO_ 100 \"first line\nsecond line\" ");
        // Joins both difficulties: the comment has to stay open over the line break, then close at
        // a quote that follows a backslash.
        QTest::newRow("backslash, over two lines")
            << QByteArray("CM_ BO_ 100 \"first line\nin C:\\logs\\\" ;");
    }
    void commentsEndWhereTheirToolsEndThem()
    {
        QFETCH(QByteArray, comment);
        // Messages, a signal and a value table all follow the comment, so one that ends too late
        // loses at least message B.
        const QString file =
            write(path("comment.dbc"), dbc("BO_ 100 A: 8 X\n" + comment +
                                           "\nBO_ 101 B: 8 X\n SG_ Gear : 0|8@1+ (1,0) [0|1] \"\" X\n"
                                           "BO_ 102 C: 8 X\nVAL_ 101 Gear 0 \"Neutral\" 1 \"First\" ;\n"));
        QStringList messages;
        for (const api::CanTxConfig &m : readDbcMessages(file, nullptr))
            messages << QString::fromStdString(m.name()) + QString::number(m.signalconfigs_size());
        // Each entry is a name and its number of signals, so B1 also proves that Gear was attached
        // to the right message.
        QCOMPARE(messages, (QStringList{"A0", "B1", "C0"}));
        const std::unique_ptr<api::UserEnums> enums = importDbcEnums(file, 1);
        QCOMPARE(enums->enums_size(), 1);
        QCOMPARE(enums->enums(0).name(), "Gear");
        QCOMPARE(enums->enums(0).values_size(), 2);
    }

    // A factor or offset that is no finite number reads as 0, as text that is
    // no number does, and so does a factor too small to invert.
    void nonFiniteFactorsAndOffsetsReadAsZero_data()
    {
        QTest::addColumn<QByteArray>("numbers");
        // These are the values as stored after conversion. A factor that reads as 0 is therefore
        // expected as 1, while an offset that reads as 0 stays 0.
        QTest::addColumn<double>("factor");
        QTest::addColumn<double>("offset");
        QTest::newRow("nan, inf") << QByteArray("nan,inf") << 1.0 << 0.0;
        QTest::newRow("inf, -inf") << QByteArray("inf,-inf") << 1.0 << 0.0;
        // The inverse of 1e-310 would be 1e310, beyond the largest double of about 1.8e308, so it
        // would be infinite. The next row, 1e-300, can still be inverted.
        QTest::newRow("subnormal factor") << QByteArray("1e-310,0") << 1.0 << 0.0;
        QTest::newRow("small factor") << QByteArray("1e-300,-40") << 1e300 << 40.0;
    }
    void nonFiniteFactorsAndOffsetsReadAsZero()
    {
        QFETCH(QByteArray, numbers);
        QFETCH(double, factor);
        QFETCH(double, offset);
        const QString file =
            write(path("numbers.dbc"), dbc("BO_ 1 A: 8 X\n SG_ S : 0|8@1+ (" + numbers + ") [0|1] \"\" X\n"));
        const QList<api::CanTxConfig> messages = readDbcMessages(file, nullptr);
        QCOMPARE(messages.size(), 1);
        QCOMPARE(messages.first().signalconfigs_size(), 1);
        // QCOMPARE compares doubles with a relative tolerance, so the rounding of an inverse does
        // not matter here.
        QCOMPARE(messages.first().signalconfigs(0).factor(), factor);
        QCOMPARE(messages.first().signalconfigs(0).offset(), offset);
    }

    void largeFile()
    {
        // Builds 2000 messages with ten signals each. The signals take six bits apiece, so the
        // last starts at 54 and ends at 59, within the 8 bytes.
        QByteArray text = dbc("");
        for (int m = 0; m < 2000; ++m) {
            text += "BO_ " + QByteArray::number(m) + " M" + QByteArray::number(m) + ": 8 X\n";
            for (int s = 0; s < 10; ++s)
                text += " SG_ S" + QByteArray::number(m * 10 + s) + " : " + QByteArray::number(s * 6) +
                        "|6@1+ (0.1,0) [0|1] \"\" X\n";
        }
        // Passing the registry brings the channel lookup by name into the load. No time limit is
        // checked, only that nothing gets lost on the way.
        const QList<api::CanTxConfig> messages =
            readDbcMessages(write(path("large.dbc"), text), m_registry.get());
        QCOMPARE(messages.size(), 2000);
        QCOMPARE(messages.last().signalconfigs_size(), 10);
        // The last name follows from the numbering: 1999 * 10 + 9.
        QCOMPARE(messages.last().signalconfigs(9).dbcsignalname(), "S19999");
    }

    void exportedFilesLoadInCanmatrix()
    {
        api::CanTxMessageGroup group;
        // This pointer is used again near the end, after more configs were added. That works
        // because a repeated message field keeps its elements in place when it grows.
        api::CanTxConfig *a = group.add_configs();
        a->set_canid(0x123);
        a->set_name("Body");
        a->set_length(8);
        *a->add_signalconfigs() = signal(0, 12, false, 10, -5);
        *a->add_signalconfigs() = signal(16, 16, true, 0.01, 0);
        api::SignalConfig bound = signal(40, 1, true);
        bound.set_channelid(m_engineSpeed);
        *a->add_signalconfigs() = bound;
        api::SignalConfig named = signal(48, 8, false, 1e5, -273.15);
        named.set_issigned(true);
        named.set_dbcsignalname("Temp");
        named.set_dbcunits("°C");
        *a->add_signalconfigs() = named;
        api::CanTxConfig *b = group.add_configs();
        b->set_canid(0x1ABCDE);
        b->set_extendedid(true);
        // The 64 bytes make room for the signal below: ten big-endian bits from 500 fill 500 to
        // 503 and then 488 to 493, so DBC has it at 493.
        b->set_length(64);
        *b->add_signalconfigs() = signal(500, 10, true, 2, 1);
        // Blanks in names are no DBC: written as "_", so that other tools and
        // the importer find the message and its signals.
        api::CanTxConfig *blanks = group.add_configs();
        blanks->set_canid(5);
        blanks->set_name(" Wheel Speed ");
        blanks->set_length(8);
        api::SignalConfig frontLeft = signal(0, 16, false);
        frontLeft.set_dbcsignalname("Front Left");
        *blanks->add_signalconfigs() = frontLeft;

        const QString file = path("oracle.dbc");
        QVERIFY(exportDbcTx(group, url(file), m_registry.get()));
        const QJsonArray frames = canmatrixRead(file).value("frames").toArray();
        // An empty result from the script fails here, before the loop could pass without comparing
        // anything.
        QCOMPARE(frames.size(), group.configs_size());
        for (int f = 0; f < frames.size(); ++f) {
            const QJsonObject frame = frames.at(f).toObject();
            const api::CanTxConfig &config = group.configs(f);
            // canmatrix reports the plain id and the extended flag apart, as the Tx configuration
            // holds them, so the top bit of the written id does not appear here.
            QCOMPARE(frame.value("id").toInteger(), config.canid());
            QCOMPARE(frame.value("extended").toBool(), config.extendedid());
            QCOMPARE(frame.value("size").toInt(), config.length());
            const QJsonArray signalList = frame.value("signals").toArray();
            QCOMPARE(signalList.size(), config.signalconfigs_size());
            for (int i = 0; i < signalList.size(); ++i) {
                const QJsonObject s = signalList.at(i).toObject();
                const api::SignalConfig &c = config.signalconfigs(i);
                // The script reports the least significant bit for both byte orders, the
                // configuration's own way of counting, so no conversion is needed.
                QCOMPARE(s.value("lsb").toInt(), c.bitstart());
                QCOMPARE(s.value("size").toInt(), c.length());
                QCOMPARE(s.value("little").toBool(), c.endianness() == api::LittleEndian);
                QCOMPARE(s.value("signed").toBool(), c.issigned());
                // The same rule as in the export: the inverse, or 1 where the factor is 0.
                QCOMPARE(s.value("factor").toDouble(), c.factor() == 0 ? 1.0 : 1.0 / c.factor());
                QCOMPARE(s.value("offset").toDouble(), -c.offset());
            }
        }
        const QJsonArray body = frames.at(0).toObject().value("signals").toArray();
        QCOMPARE(body.at(2).toObject().value("name").toString(), "EngineSpeed");
        QCOMPARE(body.at(2).toObject().value("unit").toString(), "rpm");
        QCOMPARE(body.at(3).toObject().value("name").toString(), "Temp");
        QCOMPARE(body.at(3).toObject().value("unit").toString(), QString::fromUtf8("°C"));
        // The sending node carries the name of the message.
        QCOMPARE(frames.at(0).toObject().value("transmitters").toArray().first().toString(), "Body");
        const QJsonObject wheel = frames.at(2).toObject();
        QCOMPARE(wheel.value("name").toString(), "Wheel_Speed");
        QCOMPARE(wheel.value("transmitters").toArray().first().toString(), "Wheel_Speed");
        QCOMPARE(wheel.value("signals").toArray().first().toObject().value("name").toString(), "Front_Left");

        // What canmatrix reads, the importer reads back.
        const QList<api::CanTxConfig> back = readDbcMessages(file, m_registry.get());
        QCOMPARE(back.size(), 3);
        for (int i = 0; i < a->signalconfigs_size(); ++i) {
            QCOMPARE(back.at(0).signalconfigs(i).bitstart(), a->signalconfigs(i).bitstart());
            QCOMPARE(back.at(0).signalconfigs(i).endianness(), a->signalconfigs(i).endianness());
        }
        QCOMPARE(back.at(0).signalconfigs(2).channelid(), m_engineSpeed);
        // The importer leaves the extended flag in the id, so 0x1ABCDE comes back with the top bit
        // set instead of as the value that was configured.
        QCOMPARE(back.at(1).canid(), int32_t(0x801ABCDEu));
        QCOMPARE(back.at(1).signalconfigs_size(), 1);
        QCOMPARE(back.at(2).name(), "Wheel_Speed");
        QCOMPARE(back.at(2).signalconfigs(0).dbcsignalname(), "Front_Left");
    }

    void presenterCommands()
    {
        ConfigurationPresenter presenter(m_registry.get(), "api", api::EnumReflectionAnchor_descriptor());
        auto bus = std::make_shared<api::CanBus>();
        presenter.setBinaryDeviceConfiguration(bus);
        ConfigRoot *root = presenter.deviceRoot();
        // Both spies start after the configuration is mounted, so they count only what the
        // commands cause.
        QSignalSpy inserts(root, &ConfigRoot::beginInsertRows);
        QSignalSpy changes(&presenter, &ConfigurationPresenter::configChanged);
        // The two dots in the file name are deliberate: the group created by the import is
        // expected to be called "bus", the part before the first dot.
        const QString file =
            write(path("bus.v2.dbc"), dbc("BO_ 100 Engine: 8 X\n"
                                          " SG_ EngineSpeed : 0|16@1+ (1,0) [0|1] \"\" X\n"));

        presenter.modify(ConfigurationCommand::DBCImport, "receiveGroups", url(file),
                         ConfigurationPresenter::Device);
        // Imports accept a bare path as well as a file URL, which the export further down does
        // not.
        presenter.modify(ConfigurationCommand::DBCImport, "transmitGroups", file,
                         ConfigurationPresenter::Device);
        presenter.modify(ConfigurationCommand::DBCImport, "receiveGroups", url(file),
                         ConfigurationPresenter::Device);
        // Fetched once and read again at the end, to show that the failing commands added no
        // group.
        const auto *mounted = static_cast<const api::CanBus *>(root->message());
        QCOMPARE(mounted->receivegroups_size(), 2);
        QCOMPARE(mounted->transmitgroups_size(), 1);
        QCOMPARE(mounted->receivegroups(1).name(), "bus");
        QCOMPARE(mounted->receivegroups(0).configs(0).signalconfigs(0).channelid(), m_engineSpeed);
        QCOMPARE(mounted->transmitgroups(0).configs(0).triggertype(), api::Periodic50Hz);
        QCOMPARE(inserts.size(), 3);
        // The arguments are the field and the first and last new row. The second receive group
        // lands at row 1, behind the one from the first import.
        QCOMPARE(inserts.at(2), (QVariantList{"receiveGroups", 1, 1}));
        QCOMPARE(changes.size(), 3);

        const QString out = path("exported.dbc");
        presenter.modify(ConfigurationCommand::DBCExport, "receiveGroups[0]", url(out),
                         ConfigurationPresenter::Device);
        QVERIFY(readAll(out).contains("BO_ 100 Engine: 8 Engine\n  SG_ EngineSpeed : 0|16@1+ (1,0)"));
        // A successful export also emits configChanged, although it inserts no rows.
        QCOMPARE(changes.size(), 4);

        // Failures change nothing and publish nothing.
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression("Unsupported message type for DBC export: \"CanRxConfig\""));
        // The path leads to a single message inside a group, and only whole groups can be
        // exported.
        presenter.modify(ConfigurationCommand::DBCExport, "receiveGroups[0].configs[0]", url(out),
                         ConfigurationPresenter::Device);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Failed to open file for writing:"));
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression("^Failed to export CAN Tx data set to DBC format:"));
        // The target is a bare path, which an export cannot open. Two warnings are expected, one
        // for the file and one for the failed export.
        presenter.modify(ConfigurationCommand::DBCExport, "transmitGroups[0]", out,
                         ConfigurationPresenter::Device);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Cannot open DBC file:"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Failed to parse DBC file:"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Failed to import DBC file as RX:"));
        // The missing file is reported three times, from opening it up to the import command, and
        // each of the messages has to appear.
        presenter.modify(ConfigurationCommand::DBCImport, "receiveGroups", path("missing.dbc"),
                         ConfigurationPresenter::Device);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Field \"name\" is not a repeated field"));
        // The file itself is good, but "name" is a single value that cannot take new elements.
        presenter.modify(ConfigurationCommand::DBCImport, "name", file, ConfigurationPresenter::Device);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Invalid filename for DBC import:"));
        presenter.modify(ConfigurationCommand::DBCImport, "receiveGroups", QString(),
                         ConfigurationPresenter::Device);
        // The counts from before the failures must be unchanged.
        QCOMPARE(changes.size(), 4);
        QCOMPARE(inserts.size(), 3);
        QCOMPARE(mounted->receivegroups_size(), 2);
    }

    void presenterImportsEnumsAfterTheLargestId()
    {
        ConfigurationPresenter presenter(m_registry.get(), "api", api::EnumReflectionAnchor_descriptor());
        auto enums = std::make_shared<api::UserEnums>();
        // Ids 3 and 7 leave a gap. New ids have to follow the largest, so 8 and 9 are expected
        // rather than 4 or a number derived from the count.
        enums->add_enums()->set_id(3);
        enums->add_enums()->set_id(7);
        presenter.setBinaryDeviceConfiguration(enums);
        QSignalSpy inserts(presenter.deviceRoot(), &ConfigRoot::beginInsertRows);
        const QString file =
            write(path("values.dbc"), dbc("VAL_ 1 Gear 0 \"N\" 1 \"1\" ;\nVAL_ 1 Mode 0 \"Off\" ;\n"));
        presenter.modify(ConfigurationCommand::DBCImport, "enums", url(file), ConfigurationPresenter::Device);
        const auto *mounted = static_cast<const api::UserEnums *>(presenter.deviceRoot()->message());
        QCOMPARE(mounted->enums_size(), 4);
        QCOMPARE(mounted->enums(2).id(), 8u);
        QCOMPARE(mounted->enums(2).name(), "Gear");
        QCOMPARE(mounted->enums(3).id(), 9u);
        QCOMPARE(inserts.size(), 1);
        // Both enums arrive in one insertion covering rows 2 to 3, not one signal per enum.
        QCOMPARE(inserts.first(), (QVariantList{"enums", 2, 3}));
    }
};

QTEST_GUILESS_MAIN(TestDbc)
#include "tst_dbc.moc"
