#include "testenvironment.h"

#include "enumparser.h"

using Entries = QList<EnumParser::Entry>;
Q_DECLARE_METATYPE(EnumParser::Entry)

namespace {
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
        QTest::newRow("largest number wraps") << "4294967295=Max" << Entries{entry(-1, "Max")} << false;
        QTest::newRow("too large number dropped")
            << "4294967296=Big;1=One" << Entries{entry(1, "One")} << false;
        QTest::newRow("empty json array") << "[]" << Entries{} << false;
        QTest::newRow("json of numbers") << "[1,2]" << Entries{} << false;
        QTest::newRow("neither form") << "[1=a]" << Entries{} << true;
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
        if (warns)
            QTest::ignoreMessage(QtWarningMsg,
                                 QRegularExpression("^EnumParser: Unable to detect format for enum text:"));
        QTest::failOnWarning(QRegularExpression("EnumParser"));
        QCOMPARE(EnumParser::parse(text), expected);
    }

    void toMapKeepsTheLastOfEqualValues()
    {
        const QMap<int, QString> map = EnumParser::toMap("5=Five;2=Two;5=Cinq");
        QCOMPARE(map, (QMap<int, QString>{{2, "Two"}, {5, "Cinq"}}));
    }

    void parseJsonOfAnObjectWarns()
    {
        QTest::ignoreMessage(QtWarningMsg, "EnumParser: JSON enum is not an array");
        QVERIFY(EnumParser::parseJson(R"({"value":1})").isEmpty());
    }

    void writers()
    {
        const Entries entries{entry(0, "Off"), entry(1, "On")};
        QCOMPARE(EnumParser::toListText(entries), QStringLiteral("0=Off;1=On"));
        QCOMPARE(EnumParser::toJsonText(entries),
                 QStringLiteral(R"([{"name":"Off","value":0},{"name":"On","value":1}])"));
        QCOMPARE(EnumParser::toListText({entry(-1, "Max")}), QStringLiteral("4294967295=Max"));
        QCOMPARE(EnumParser::toListText({}), QString());
        QCOMPARE(EnumParser::toJsonText({}), QStringLiteral("[]"));
        const Entries full{entry(4, "Knock", "Knock detected", "KNK")};
        QCOMPARE(EnumParser::toJsonText(full),
                 QStringLiteral(
                     R"([{"description":"Knock detected","name":"Knock","shortName":"KNK","value":4}])"));
        QCOMPARE(EnumParser::parse(EnumParser::toJsonText(full)), full);
    }
};

CORVAK_TEST_MAIN(TestEnumParser)
#include "tst_enumparser.moc"
