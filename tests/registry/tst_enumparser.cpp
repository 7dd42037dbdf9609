/*
 * Feeds enum texts to EnumParser and compares the entries, the warnings and the written forms. A
 * text is either a list such as "0=Off;1=On" or a JSON array, and one that fits neither form
 * yields no entries and one warning. The list form is also checked against a regular expression
 * kept here as a reference, over a large set of generated texts. Tests that expect silence turn
 * EnumParser warnings into failures.
 */
#include "testenvironment.h"

#include "enumparser.h"
#include "logcapture.h"

#include <QRandomGenerator>

using Entries = QList<EnumParser::Entry>;
// Lets the entry type, and with it the list of entries, serve as a column of test data. The macro
// specialises a Qt template, so it has to stay outside the unnamed namespace.
Q_DECLARE_METATYPE(EnumParser::Entry)

namespace {
// The list form as its pattern defines it: the text's separators made
// blanks, its white space collapsed, the whole matched.
bool matchesListPattern(const QString &text)
{
    // A name may hold blanks but neither ";" nor "=", and it needs at least one character. For "3=
    // ;" the blank itself serves as that character, so the text matches; "3=" has nothing left for
    // the name and does not.
    static const QRegularExpression listForm(
        QStringLiteral("^\\d+\\s*=\\s*[^;=]+(?:;\\s*\\d+\\s*=\\s*[^;=]+)*\\s*;?\\s*$"));
    QString blanked = text;
    // This is the two-character sequence of a backslash and an n, as found in escaped text; the
    // real line break is handled in the loop.
    blanked.replace(QStringLiteral("\\n"), QStringLiteral(" "));
    for (const QChar c : {u'\n', u'\t', u','})
        blanked.replace(c, u' ');
    // Splitting and joining also strips blanks at both ends, which the pattern needs because it
    // starts at a digit. "1=On\n2=Off" becomes "1=On 2=Off", whose second "=" cannot be part of a
    // name, so it is refused.
    const QString joined =
        blanked.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts).join(u' ');
    return listForm.match(joined).hasMatch();
}

// Pairs "0=Gear position 0;1=Gear position 1;..." of about 26 characters each.
QString manyPairs(int count)
{
    QString text;
    for (int i = 0; i < count; ++i)
        text += QStringLiteral("%1=Gear position %1;").arg(i);
    return text;
}

EnumParser::Entry entry(int32_t value, const QString &name, const QString &description = {},
                        const QString &shortName = {})
{
    return EnumParser::Entry{value, name, description, shortName};
}
} // namespace

class TestEnumParser : public QObject
{
    Q_OBJECT
private slots:
    void parse_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<Entries>("expected");
        QTest::addColumn<bool>("warns");
        QTest::newRow("empty") << "" << Entries{} << false;
        // Unlike the empty text, a text of blanks is reported.
        QTest::newRow("blanks only") << "  \t " << Entries{} << true;
        QTest::newRow("padded list, trailing ;")
            << " 0 = Off ; 1 = On ; " << Entries{entry(0, "Off"), entry(1, "On")} << false;
        QTest::newRow("line break without ;") << "1=On\n2=Off" << Entries{} << true;
        QTest::newRow("line break after ;")
            << "1=On;\n2=Off" << Entries{entry(1, "On"), entry(2, "Off")} << false;
        QTest::newRow("escaped break after ;")
            << "1=On;\\n2=Off" << Entries{entry(1, "On"), entry(2, "Off")} << false;
        QTest::newRow("commas are no separators") << "1=A,2=B" << Entries{} << true;
        QTest::newRow("duplicates kept")
            << "5=Five;5=Cinq" << Entries{entry(5, "Five"), entry(5, "Cinq")} << false;
        QTest::newRow("empty name") << "3=" << Entries{} << true;
        QTest::newRow("blank name") << "3= ;" << Entries{entry(3, "")} << false;
        QTest::newRow("doubled ;") << "1=A;;2=B" << Entries{} << true;
        // Values are read as unsigned 32-bit numbers and stored signed, so 4294967295 (0xFFFFFFFF)
        // becomes -1. One more no longer fits, and the next row shows that such an entry is
        // dropped while the rest of the list is kept.
        QTest::newRow("largest number wraps") << "4294967295=Max" << Entries{entry(-1, "Max")} << false;
        QTest::newRow("too large number dropped")
            << "4294967296=Big;1=One" << Entries{entry(1, "One")} << false;
        QTest::newRow("empty json array") << "[]" << Entries{} << false;
        QTest::newRow("json of numbers") << "[1,2]" << Entries{} << false;
        QTest::newRow("neither form") << "[1=a]" << Entries{} << true;
        // Elements are judged one by one without a warning. Dropped are the negative value, the
        // missing value, the fraction, the empty name and the bare 7; entries 2 and 3 remain.
        QTest::newRow("json with bad elements")
            << R"( [{"value":2,"name":"Two","description":"d"},{"value":-1,"name":"x"},{"name":"y"},)"
               R"({"value":1.5,"name":"z"},{"value":4,"name":""},7,{"value":3,"name":"Three","shortName":"3"}] )"
            << Entries{entry(2, "Two", "d"), entry(3, "Three", "", "3")} << false;
    }
    void parse()
    {
        QFETCH(QString, text);
        QFETCH(Entries, expected);
        QFETCH(bool, warns);
        // An ignored message that does not arrive fails the test as well, and a warning that was
        // not announced trips failOnWarning below. Both the presence and the absence of the
        // warning are therefore checked.
        if (warns)
            QTest::ignoreMessage(QtWarningMsg,
                                 QRegularExpression("^EnumParser: Unable to detect format for enum text:"));
        QTest::failOnWarning(QRegularExpression("EnumParser"));
        QCOMPARE(EnumParser::parse(text), expected);
    }

    // The scan that reads the list form accepts exactly what its pattern
    // matches: texts made of the pieces of list texts, and list texts with
    // one character changed, dropped or doubled.
    void listFormAcceptsWhatItsPatternMatches()
    {
        // Holds near misses on purpose: white space the pattern collapses but that is not replaced
        // by name, a lone backslash and a lone n, a sign, and a number beyond 32 bits. That number
        // still belongs to the list form, because the form says nothing about range.
        const QStringList pieces{"0",
                                 "12",
                                 "4294967296",
                                 "=",
                                 ";",
                                 " ",
                                 "  ",
                                 "\n",
                                 "\t",
                                 ",",
                                 "\\n",
                                 "\\",
                                 "n",
                                 "On",
                                 "a b",
                                 "\r",
                                 "\v",
                                 "\f",
                                 QString::fromUtf8("\xC3\xA9"),
                                 QString(QChar(0x00A0)),
                                 "-1",
                                 "+",
                                 "x=",
                                 ";;"};
        // The fixed seed makes each run produce the same texts, so a failure can be repeated.
        QRandomGenerator random(34);
        QStringList texts{"", " ", "1=On", " 0 = Off ; 1 = On ; ", "3= ;", "1=A;;2=B", "7 =\\n;"};
        for (int i = 0; i < 100000; ++i) {
            QString text;
            // Joins 0 to 8 pieces, since bounded(9) excludes 9.
            for (int n = int(random.bounded(9)); n > 0; --n)
                text += pieces.at(int(random.bounded(qsizetype(pieces.size()))));
            texts << text;
        }
        const QString valid = QStringLiteral(" 0 = Off ;\n1=On;\\n 22 =Two words ; ");
        for (qsizetype at = 0; at < valid.size(); ++at) {
            for (const QString &other : pieces) {
                // Each variant starts from a fresh copy, as replace() and insert() change the
                // string in place. With 24 pieces, one position gives 24 replacements, 24
                // insertions and the removal below.
                texts << QString(valid).replace(at, 1, other) << QString(valid).insert(at, other);
            }
            texts << QString(valid).remove(at, 1);
        }
        int accepted = 0;
        for (const QString &text : std::as_const(texts)) {
            const bool expected = matchesListPattern(text);
            accepted += expected ? 1 : 0;
            QVERIFY2(
                EnumParser::isList(text) == expected,
                qPrintable(
                    QStringLiteral("\"%1\" should %2be the list form").arg(text, expected ? "" : "not ")));
        }
        // Without these bounds the comparison could pass on texts that are nearly all refused or
        // nearly all accepted.
        QVERIFY(accepted > 1000); // the texts hold enough of each kind
        QVERIFY(accepted < texts.size() - 1000);
    }

    void longListsParse()
    {
        QTest::failOnWarning(QRegularExpression("EnumParser"));
        // About 1.3 million characters. The count and the last entry together show that nothing is
        // cut off at the end.
        const Entries entries = EnumParser::parse(manyPairs(50000));
        QCOMPARE(entries.size(), 50000);
        QCOMPARE(entries.last(), entry(49999, "Gear position 49999"));
    }

    // A long text that does not parse is logged by its start and its length.
    void longTextThatDoesNotParseIsLoggedShort()
    {
        // The second "=" in the last pair spoils the whole text: the 54000 good pairs before it
        // are not returned either.
        const QString text = manyPairs(54000) + QStringLiteral("54000=One=Two");
        QVERIFY(text.size() > 1380000);
        // Has to exist before the parse, or the warning would not be captured.
        LogCapture log;
        QVERIFY(EnumParser::parse(text).isEmpty());
        const QStringList lines = LogCapture::lines();
        QCOMPARE(lines.size(), 1);
        QVERIFY2(lines.first().size() < 400, qPrintable(lines.first().left(400)));
        QVERIFY(lines.first().startsWith(
            "EnumParser: Unable to detect format for enum text: \"0=Gear position 0;"));
        QVERIFY(lines.first().contains(QString::number(text.size())));
    }

    void toMapKeepsTheLastOfEqualValues()
    {
        // The list itself keeps both entries for 5; here the later one replaces the earlier.
        const QMap<int, QString> map = EnumParser::toMap("5=Five;2=Two;5=Cinq");
        QCOMPARE(map, (QMap<int, QString>{{2, "Two"}, {5, "Cinq"}}));
    }

    void parseJsonOfAnObjectWarns()
    {
        // parseJson() has its own message for valid JSON of the wrong shape, distinct from the one
        // parse() logs for an unknown format.
        QTest::ignoreMessage(QtWarningMsg, "EnumParser: JSON enum is not an array");
        QVERIFY(EnumParser::parseJson(R"({"value":1})").isEmpty());
    }

    void writers()
    {
        const Entries entries{entry(0, "Off"), entry(1, "On")};
        QCOMPARE(EnumParser::toListText(entries), QStringLiteral("0=Off;1=On"));
        QCOMPARE(EnumParser::toJsonText(entries),
                 QStringLiteral(R"([{"name":"Off","value":0},{"name":"On","value":1}])"));
        // Negative values are written as unsigned numbers, because the list form has no sign.
        // Reading 4294967295 back gives -1 again.
        QCOMPARE(EnumParser::toListText({entry(-1, "Max")}), QStringLiteral("4294967295=Max"));
        QCOMPARE(EnumParser::toListText({}), QString());
        QCOMPARE(EnumParser::toJsonText({}), QStringLiteral("[]"));
        const Entries full{entry(4, "Knock", "Knock detected", "KNK")};
        // Keys appear in alphabetical order, the order QJsonObject keeps. Empty descriptions and
        // short names are left out, as the two-entry case above shows.
        QCOMPARE(EnumParser::toJsonText(full),
                 QStringLiteral(
                     R"([{"description":"Knock detected","name":"Knock","shortName":"KNK","value":4}])"));
        QCOMPARE(EnumParser::parse(EnumParser::toJsonText(full)), full);
    }
};

CORVAK_TEST_MAIN(TestEnumParser)
#include "tst_enumparser.moc"
