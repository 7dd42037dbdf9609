/*
 * Checks generated protobuf enum code from three sides: the IsValid functions over ranges of
 * numbers, names and order through descriptors, and a parsed message that holds an unlisted
 * number. Two of the cases are driven by data rows, one with a function pointer in a column and
 * one with an enum name to look up. The others call the generated constants and functions
 * directly.
 */
#include "testenvironment.h"

#include "constants.pb.h"
#include "messages.pb.h"
#include "serial.pb.h"

#include <google/protobuf/descriptor.h>
#include <google/protobuf/descriptor.pb.h>

#include <string>

using IsValid = bool (*)(int);
// Lets the function pointer travel through a test data column, which stores its values by meta
// type.
Q_DECLARE_METATYPE(IsValid)

// The generated enum functions: validity follows the listed numbers exactly,
// aliases and declaration order are kept, and unlisted numbers stay open.
class TestSchemaEnums : public QObject
{
    Q_OBJECT
private slots:
    void isValid_data()
    {
        QTest::addColumn<IsValid>("isValid");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<bool>("valid");
        // Shortens the rows. Both ends of a range are inclusive, so a single number is given as
        // from equal to to.
        auto row = [](const char *name, IsValid f, int from, int to, bool valid) {
            QTest::newRow(name) << f << from << to << valid;
        };
        // The reserved 18 splits the listed numbers, so the ranges on both sides and the first
        // number past the end are tested too.
        row("SerialMessageId reserved 18", &api::SerialMessageId_IsValid, 18, 18, false);
        row("SerialMessageId 0 to 17", &api::SerialMessageId_IsValid, 0, 17, true);
        row("SerialMessageId 19 to 24", &api::SerialMessageId_IsValid, 19, 24, true);
        row("SerialMessageId 25", &api::SerialMessageId_IsValid, 25, 25, false);
        row("TxCanTriggerType 10", &api::TxCanTriggerType_IsValid, 10, 10, true);
        row("TxCanTriggerType 6 to 9", &api::TxCanTriggerType_IsValid, 6, 9, false);
        // Three adjoining ranges cover 0 to 43 without a hole: listed to 20, a gap from 21 to 36,
        // then listed again.
        row("EventAction 0 to 20", &api::EventAction_IsValid, 0, 20, true);
        row("EventAction 21 to 36", &api::EventAction_IsValid, 21, 36, false);
        row("EventAction 37 to 43", &api::EventAction_IsValid, 37, 43, true);
        row("EnumReflectionAnchor 2", &api::EnumReflectionAnchor_IsValid, 2, 2, false);
        // The neighbours on both sides of 25 are tested as well, to show that it stands alone.
        row("DisplayValueConst 1 to 24", &api::DisplayValueConst_IsValid, 1, 24, false);
        row("DisplayValueConst 25", &api::DisplayValueConst_IsValid, 25, 25, true);
        row("DisplayValueConst 26", &api::DisplayValueConst_IsValid, 26, 26, false);
        row("Brightness 5", &api::Brightness_IsValid, 5, 5, false);
        row("Brightness 100", &api::Brightness_IsValid, 100, 100, true);
        row("Brightness 101", &api::Brightness_IsValid, 101, 101, false);
        row("SectorLineType 4 to 99", &api::SectorLineType_IsValid, 4, 99, false);
        row("SectorLineType 100", &api::SectorLineType_IsValid, 100, 100, true);
        row("ServicePortNums 7782", &api::ServicePortNums_IsValid, 7782, 7782, false);
        row("ServicePortNums 7776 to 7781", &api::ServicePortNums_IsValid, 7776, 7781, true);
        row("ComponentType 8", &api::ComponentType_IsValid, 8, 8, false);
        row("VersionNumber 1", &api::VersionNumber_IsValid, 1, 1, false);
        row("negative", &api::DynoComponentType_IsValid, -1, -1, false);
    }

    void isValid()
    {
        QFETCH(IsValid, isValid);
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(bool, valid);
        // The message carries the number, because the row name gives just the range.
        for (int n = from; n <= to; ++n)
            QVERIFY2(isValid(n) == valid, qPrintable(QString::number(n)));
    }

    // 0 of VersionNumber has two names: by number the first, by name either.
    void alias()
    {
        // Major is 0 as well, so a lookup by number returns the name declared first.
        QCOMPARE(api::VersionNumber_Name(api::Major), std::string("Unknown"));
        QCOMPARE(api::VersionNumber_descriptor()->FindValueByNumber(0)->name(), std::string("Unknown"));
        for (const char *name : {"Unknown", "Major"}) {
            // Starts from a value other than 0, so the check below can pass only if the parse has
            // written its result.
            api::VersionNumber value = api::Suffix;
            QVERIFY(api::VersionNumber_Parse(name, &value));
            QCOMPARE(int(value), 0);
            QCOMPARE(api::VersionNumber_descriptor()->FindValueByName(name)->number(), 0);
        }
        QVERIFY(api::VersionNumber_descriptor()->options().allow_alias());
        // ARRAYSIZE is the highest number plus one and not a count of names, so 4 is the highest
        // here even though 1 is not listed.
        QCOMPARE(api::VersionNumber_ARRAYSIZE, 5);
    }

    void declarationOrder_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("values");
        QTest::addColumn<QList<int>>("numbers");
        // The numbers 0, 250, 50 are not ascending, which tells declaration order from numeric
        // order.
        QTest::newRow("LEDMode") << "LEDMode" << QStringList{"Solid", "SlowFlash", "FastFlash"}
                                 << QList<int>{0, 250, 50};
        // 7786 stands between 7776 and 7777, and 6060 comes last, so sorting by number anywhere
        // would show up.
        QTest::newRow("ServicePortNums")
            << "ServicePortNums"
            << QStringList{"UnknownPort", "SystemPortVcu", "SystemPortVx10", "SystemPortKestrel",
                           "BusPort",     "CanDecodePort", "DisplayPort",    "DebugPort",
                           "LoggingPort", "HttpPort",      "ProfilingPort"}
            << QList<int>{0, 7766, 7776, 7786, 7777, 7778, 7779, 7780, 7781, 8081, 6060};
        QTest::newRow("AnalogHwPullup")
            << "AnalogHwPullup" << QStringList{"ExternalOff", "_1kInternal"} << QList<int>{0, 1};
        QTest::newRow("CanBitRate") << "CanBitRate"
                                    << QStringList{"BitRate0", "BitRate125kbps", "BitRate250kbps",
                                                   "BitRate500kbps", "BitRate1Mbps"}
                                    << QList<int>{0, 1, 2, 3, 4};
    }

    void declarationOrder()
    {
        QFETCH(QString, name);
        QFETCH(QStringList, values);
        QFETCH(QList<int>, numbers);
        // The pool reaches beyond the file of the anchor enum, so one lookup also finds enums
        // declared in another schema file. It needs the full name, with the package in front.
        const auto *e = api::EnumReflectionAnchor_descriptor()->file()->pool()->FindEnumTypeByName(
            "api." + name.toStdString());
        QVERIFY(e);
        QStringList actualValues;
        QList<int> actualNumbers;
        for (int i = 0; i < e->value_count(); ++i) {
            actualValues << QString::fromStdString(e->value(i)->name());
            actualNumbers << e->value(i)->number();
        }
        QCOMPARE(actualValues, values);
        QCOMPARE(actualNumbers, numbers);
    }

    void limits()
    {
        // MAX goes by number and not by position: FastFlash is declared last but is 50, while
        // SlowFlash is 250.
        QCOMPARE(int(api::LEDMode_MAX), 250);
        QCOMPARE(int(api::SerialMessageId_MAX), 24);
        QCOMPARE(int(api::ServicePortNums_MAX), 8081);
        QCOMPARE(int(api::ServicePortNums_MIN), 0);
        QCOMPARE(api::SerialMessageId_Name(api::Rs232Tx), std::string("Rs232Tx"));
        // A number without an enumerator gives an empty name.
        QCOMPARE(api::SerialMessageId_Name(18), std::string());
    }

    // Open enums: a number the enum does not list survives a parse and a
    // re-serialisation, and no name is found for it.
    void unlistedNumberKept()
    {
        // 0x08 is the tag of field 1 as a varint and 0x2a is 42. The length is given so that the
        // string holds exactly these two bytes.
        const std::string wire("\x08\x2a", 2); // type = 42
        api::DynoComponent component;
        QVERIFY(component.ParseFromString(wire));
        QCOMPARE(int(component.type()), 42);
        QVERIFY(!api::DynoComponentType_IsValid(component.type()));
        QVERIFY(!api::DynoComponentType_descriptor()->FindValueByNumber(42));
        // The number is written back as it was read, not replaced by 0 or dropped.
        QCOMPARE(component.SerializeAsString(), wire);
        // GetEnumValue() returns the plain number, so it works without an enumerator for 42.
        // field(0) is the first field declared, here type.
        QCOMPARE(component.GetReflection()->GetEnumValue(component, component.GetDescriptor()->field(0)), 42);
    }
};

CORVAK_TEST_MAIN(TestSchemaEnums)
#include "tst_schemaenums.moc"
