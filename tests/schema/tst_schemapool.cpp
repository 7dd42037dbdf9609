/*
 * Compares the linked schema, read through protobuf descriptors, with expectations kept in this
 * code and in a text table. The tests reach the descriptors through the pool of one anchor enum
 * and find files and types in it by name. One hand-written list of type names serves both the
 * lookup test and the field order test, while counts, imports and value names are checked
 * separately. The strictest test prints the whole schema as text and compares it line by line with
 * the stored table. A deliberate schema change therefore usually has to be repeated in several of
 * these places.
 */
#include "testenvironment.h"

// Only the anchor is named here: every other type must be reachable by name
// alone, which holds only while the schema is linked whole.
#include "constants.pb.h"

#include <google/protobuf/descriptor.h>

#include <QFile>

#include <algorithm>
#include <string>
#include <vector>

using google::protobuf::DescriptorPool;
using google::protobuf::FileDescriptor;

namespace {

// The types expected in one schema file. A name's position in its vector is the index that its
// descriptor must report, so the order is part of the expectation.
struct FileTypes
{
    // The name under which the file is registered in the pool, without a directory.
    const char *file;
    // Names without the package; the tests put "api." in front. Left empty for files that declare
    // only enums.
    std::vector<const char *> messages;
    std::vector<const char *> enums;
};

// Holds the expected types per file in declaration order. A type inserted in the middle of a
// schema file must be inserted at the same place here, otherwise it and those after it fail the
// index check. A type appended at the end goes unnoticed by that check and is caught by
// countsPerFile().
const std::vector<FileTypes> &schemaTypes()
{
    // Built on the first call and kept for the rest of the run, so callers may hold on to the
    // reference.
    static const std::vector<FileTypes> types = {
        {"constants.proto",
         {},
         {
             "EnumReflectionAnchor",
             "VersionNumber",
             "DynoComponentType",
             "ComponentType",
             "UiComponentType",
             "AxisVisibility",
             "DisplayValueConst",
             "BrightnessMode",
             "Brightness",
             "LEDMode",
             "StaticScreenType",
             "GaugeType",
             "GaugeDirection",
             "GaugeAngularDirection",
             "GaugeMapping",
             "GaugeColourType",
             "GaugeHAlignment",
             "GaugeVAlignment",
             "ConditionComparison",
             "ConditionLogic",
             "InputType",
             "SwitchInputType",
             "TimerId",
             "TimerResetMode",
             "EventAction",
             "MathsEvaluationMode",
             "LogRate",
             "ServicePortNums",
             "NotificationType",
             "PodPingResponse",
             "CanBusType",
             "CanBusNodeIndex",
             "TxCanTriggerType",
             "SignalEndianness",
             "TxType",
             "DataType",
             "CanPresetType",
             "CanTpmsType",
             "CanTpmsSensorType",
             "TyrePosition",
             "LINMasterDirection",
             "LINChecksumType",
             "SerialDecodeMode",
             "IntAnalogChannels",
             "AnalogChs",
             "AnalogChType",
             "AnalogHwType",
             "AnalogHwPullup",
             "AnalogHwRange",
             "StartupLocationMethod",
             "StartupTrackFileMethod",
             "SectorLineType",
             "HysteresisType",
             "DriverSeatPosition",
             "TelemetryDataMode",
             "RateSlow",
             "RateFast",
             "TelemetryRegion",
         }},
        {"serial.proto", {}, {"CanBitRate", "SerialMessageId"}},
        {"messages.proto",
         {
             "GridViewGroup",
             "GridView",
             "GridViews",
             "LoggingViewGroup",
             "LoggingViewPage",
             "DynoComponent",
             "DynoComponentNumerical",
             "DynoComponentTimePlot",
             "DynoComponentButton",
             "DynoComponentInput",
             "DynoComponentSlidingPlot",
             "DynoComponentFixedPlot",
             "DynoComponentXYPlot",
             "DynoComponentNumberOnly",
             "DynoComponentDualNumber",
             "UiComponent",
             "UiComponentNumerical",
             "ChannelProperties",
             "Channels",
             "EnumValue",
             "UserEnum",
             "UserEnums",
             "EnumAssociation",
             "EnumAssociations",
             "DisplayEnumDef",
             "DisplayEnumsData",
             "SignalValue",
             "SignalValues",
             "PersistentChannel",
             "PersistentChannels",
             "Condition",
             "ConditionSet",
             "ConditionGroup",
             "ConditionTypes",
             "Conditions",
             "Alarm",
             "Alarms",
             "ChannelIncrement",
             "GenericTimer",
             "TimerConfig",
             "Timers",
             "SwitchInput",
             "VirtualInput",
             "VirtualInputGroup",
             "VirtualInputs",
             "UUID",
             "UUIDSource",
             "EventWithValue",
             "ChannelWithValue",
             "Table",
             "TableRow",
             "TableChannel",
             "TableChannels",
             "PIDController",
             "PIDControllers",
             "MathExpression",
             "MathVariable",
             "MathExpressionGroup",
             "Math",
             "Logger",
             "LoggerSettings",
             "LogGroup",
             "LoggedChannel",
             "LoggedEvent",
             "LogFile",
             "MidiPlayer",
             "Backup",
             "AnalogConfig",
             "AnalogVoltageConfig",
             "AnalogFrequencyConfig",
             "AnalogConfigHwConfig",
             "AnalogConfigInputType",
             "ResistanceType",
             "AnalogCalibrationTable",
             "AnalogCalibrationValues",
             "AnalogSettings",
             "AnalogChannelSetting",
             "InternalAnalog",
             "AnalogMsg",
             "InertialConfig",
             "InertialDeviceConfig",
             "InertialCalibration",
             "Vec3",
             "GeoCoordinate",
             "GeoLine",
             "GeoRegion",
             "GeoWaypoint",
             "Location",
             "LocationConfig",
             "TimestampAdjust",
             "GaugeConfig",
             "GaugeConfigText",
             "GaugeConfigValue",
             "GaugeConfigTime",
             "AngleToValueMap",
             "GaugeConfigDial",
             "GaugeConfigBar",
             "GaugeConfigImage",
             "GaugeConfigCroppedImage",
             "GaugeConfigCroppedCircularImage",
             "GaugeConfigColourFade",
             "ValueWithFilename",
             "GaugeConfigMultiImage",
             "StatusText",
             "GaugeConfigStatus",
             "GaugeConfigLayerGroup",
             "GaugeConfigCamera",
             "ColorRange",
             "GaugeTypes",
             "Screens",
             "ScreenConfig",
             "Layer",
             "LayerConfig",
             "ScreenNavigation",
             "ScreenOverlay",
             "ScreenOverlayConfig",
             "BrightnessControl",
             "ActiveScreen",
             "StaticScreen",
             "ScreenUpdate",
             "OverlayUpdate",
             "ExportedScreen",
             "ExportedLayer",
             "Display",
             "Led",
             "Leds",
             "CameraConfig",
             "CANBusConfig",
             "CanBus",
             "CanRxMessageGroup",
             "CanTxMessageGroup",
             "CanRxConfig",
             "CanTxConfig",
             "SignalConfig",
             "SetRxCanConfig",
             "RxCanConfigRequest",
             "CanPresets",
             "CanPreset",
             "CANBusMsg",
             "CANRxMsg",
             "CANRxMsgGroup",
             "CanOpen",
             "CanOpenNode",
             "CanOpenPDO",
             "CanOpenDecode",
             "CanOpenEncode",
             "Obd2Client",
             "Obd2ClientService",
             "Obd2ClientPIDDecode",
             "Obd2Server",
             "Obd2ServerService",
             "Obd2ServerPIDResponse",
             "LIN",
             "LINFrame",
             "Serial",
             "TpmsConfig",
             "TpmsSensor",
             "AsciiMessage",
             "DevEchoMessage",
             "FactorySettings",
             "VersionValue",
             "Notification",
             "Notifications",
             "FileData",
             "FileDatas",
             "FileNames",
             "FileInfo",
             "FileInfos",
             "DateTime",
             "TimeZone",
             "TimeZones",
             "TestCommand",
             "TestResult",
             "LinSlave",
             "LinPayload",
             "Rs232Payload",
             "Index",
             "WifiSettings",
             "Bluetooth",
             "TelemetryProviderConfig",
             "TelemetryCredentials",
             "TelemetryConsumerConfig",
             "VoiceCommunicationConfig",
             "TextCommunicationQuickMessage",
             "TextCommunicationTrigger",
             "TextCommunicationConfig",
         },
         {}},
        {"telemetry.proto", {"TelemetryUpdate", "TelemetryContent", "ChannelUpdate"}, {}},
        {"messages_velmoran.proto", {"VelmoranClientConfig"}, {}},
    };
    return types;
}

// Naming the anchor's descriptor function ties the test to constants.proto at link time. The pool
// behind it also answers for the other generated files, but only for those linked into the binary;
// for a missing one the lookups return null.
const DescriptorPool *anchorPool()
{
    return api::EnumReflectionAnchor_descriptor()->file()->pool();
}

// The schema as a table: per file, its enums with their values and its
// messages with their fields, all in declaration order.
QString schemaTable()
{
    using google::protobuf::FieldDescriptor;
    // The lines are built in a fixed sequence, and the stored table has to follow it: files in the
    // order below, enums before messages, values and fields indented by two spaces.
    QStringList lines;
    for (const char *file : {"constants.proto", "serial.proto", "messages.proto", "telemetry.proto",
                             "messages_velmoran.proto"}) {
        const FileDescriptor *fd = anchorPool()->FindFileByName(file);
        // An absent file gives an empty string for the whole table. The caller then sees a single
        // empty line and fails on the comparison, with no null pointer used here.
        if (!fd)
            return {};
        lines << QStringLiteral("file %1").arg(QString::fromLatin1(file));
        for (int i = 0; i < fd->enum_type_count(); ++i) {
            const auto *e = fd->enum_type(i);
            lines << QStringLiteral("enum %1").arg(QString::fromStdString(e->name()));
            for (int v = 0; v < e->value_count(); ++v)
                lines << QStringLiteral("  %1 = %2")
                             .arg(QString::fromStdString(e->value(v)->name()))
                             .arg(e->value(v)->number());
        }
        // Covers top-level messages only; a type nested inside another message would not get a
        // block of its own.
        for (int i = 0; i < fd->message_type_count(); ++i) {
            const auto *m = fd->message_type(i);
            lines << QStringLiteral("message %1").arg(QString::fromStdString(m->name()));
            for (int f = 0; f < m->field_count(); ++f) {
                const FieldDescriptor *field = m->field(f);
                // For composite fields this is just "message" or "enum". The full name replaces it
                // below, so that pointing a field at a different type changes the table.
                QString type = QString::fromLatin1(field->type_name());
                if (field->message_type())
                    type = QString::fromStdString(field->message_type()->full_name());
                else if (field->enum_type())
                    type = QString::fromStdString(field->enum_type()->full_name());
                // Repeated is tested first because such fields have no presence. "optional" does
                // not require the keyword in the schema: a single message field tracks presence as
                // well and gets this label, while a plain proto3 scalar is "singular".
                const char *label = field->is_repeated()    ? "repeated"
                                    : field->has_presence() ? "optional"
                                                            : "singular";
                // The imageNames_OBSOLETE field of Screens, for example, becomes "  2 repeated
                // string imageNames_OBSOLETE". The three texts go in through one arg() call, so a
                // percent sign in one could not be taken for a placeholder of the next.
                lines << QStringLiteral("  %1 %2 %3 %4")
                             .arg(field->number())
                             .arg(QString::fromLatin1(label), type, QString::fromStdString(field->name()));
            }
        }
    }
    // The closing newline matches a text file that ends in one. When both sides are split, each
    // then has the same empty last element.
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

} // namespace

// Each private slot is a test of its own. They share no state apart from the pool and the static
// type list, so they can be run singly.
class TestSchemaPool : public QObject
{
    Q_OBJECT
private slots:
    // The rest of the tests get their pool through this enum, so its own name, file and package
    // are settled here.
    void anchorComesFirst()
    {
        const auto *anchor = api::EnumReflectionAnchor_descriptor();
        QVERIFY(anchor);
        QCOMPARE(anchor->full_name(), std::string("api.EnumReflectionAnchor"));
        QCOMPARE(anchor->file()->name(), std::string("constants.proto"));
        // The index is the zero-based position in the file, so 0 means that no enum is declared
        // before it.
        QCOMPARE(anchor->index(), 0);
        QCOMPARE(anchor->file()->package(), std::string("api"));
    }

    // Every type of the five files, found as "api." + name, in the file it belongs to,
    // and in the order the file declares them.
    void everyTypeResolvesByName()
    {
        // Resolves the names purely as strings. A type that was not linked in shows up here as a
        // null descriptor.
        const DescriptorPool *pool = anchorPool();
        for (const FileTypes &f : schemaTypes()) {
            for (size_t i = 0; i < f.messages.size(); ++i) {
                const std::string name = std::string("api.") + f.messages[i];
                const auto *message = pool->FindMessageTypeByName(name);
                QVERIFY2(message, name.c_str());
                // The file name is a std::string, so this compares the text and not the pointers.
                QVERIFY2(message->file()->name() == f.file, name.c_str());
                // GridViewGroup must report 0, GridView 1 and so on through the list.
                QVERIFY2(message->index() == int(i), name.c_str());
                // A lookup by kind returns null when the symbol is of another kind, so a message
                // name must not resolve as an enum.
                QVERIFY2(!pool->FindEnumTypeByName(name), name.c_str());
            }
            // The same checks for enums: GaugeType, twelfth in its list, must report index 11.
            for (size_t i = 0; i < f.enums.size(); ++i) {
                const std::string name = std::string("api.") + f.enums[i];
                const auto *e = pool->FindEnumTypeByName(name);
                QVERIFY2(e, name.c_str());
                QVERIFY2(e->file()->name() == f.file, name.c_str());
                QVERIFY2(e->index() == int(i), name.c_str());
            }
        }
    }

    void notAnEnum_data()
    {
        QTest::addColumn<QString>("name");
        // The pool knows types by full name only and does not try the package by itself.
        QTest::newRow("short name without package") << "GaugeType";
        QTest::newRow("a message") << "api.Alarm";
        QTest::newRow("unknown") << "api.NoSuchEnum";
        QTest::newRow("serial enum without package") << "CanBitRate";
        // Protobuf scopes enum values beside their enum and not inside it, so a value's full name
        // is the package plus the value name. The symbol may exist under this name and still not
        // be an enum.
        QTest::newRow("value name") << "api.LayerGroup";
        QTest::newRow("empty") << "";
    }

    // Each row must give null, whether the name is unknown or belongs to another kind of symbol.
    void notAnEnum()
    {
        QFETCH(QString, name);
        QVERIFY(!anchorPool()->FindEnumTypeByName(name.toStdString()));
    }

    // The whole-schema figures: a lost, doubled or misplaced declaration changes one of them.
    void countsPerFile_data()
    {
        // The figures are totals per file: fields summed over its messages, and values summed over
        // its enums. They must be updated by hand together with a deliberate change to the schema.
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("messages");
        QTest::addColumn<int>("fields");
        QTest::addColumn<int>("enums");
        QTest::addColumn<int>("values");
        // The 58 enums are the ones listed for this file in schemaTypes(); 272 is the sum of their
        // values.
        QTest::newRow("constants") << "constants.proto" << 0 << 0 << 58 << 272;
        QTest::newRow("serial") << "serial.proto" << 0 << 0 << 2 << 29;
        QTest::newRow("messages") << "messages.proto" << 186 << 843 << 0 << 0;
        QTest::newRow("telemetry") << "telemetry.proto" << 3 << 8 << 0 << 0;
        // The two fields are the grid groups and the logging groups of VelmoranClientConfig.
        QTest::newRow("velmoran") << "messages_velmoran.proto" << 1 << 2 << 0 << 0;
    }

    // Adds up the totals from the descriptors first and compares afterwards, types before their
    // contents, so a missing message is reported as such and not as a wrong field total.
    void countsPerFile()
    {
        QFETCH(QString, file);
        QFETCH(int, messages);
        QFETCH(int, fields);
        QFETCH(int, enums);
        QFETCH(int, values);
        const FileDescriptor *fd = anchorPool()->FindFileByName(file.toStdString());
        QVERIFY(fd);
        QCOMPARE(fd->package(), std::string("api"));
        // Proto3 matters beyond the notation: it decides that zero scalars are left out of the
        // bytes and that string fields are checked for UTF-8.
        QCOMPARE(fd->syntax(), FileDescriptor::SYNTAX_PROTO3);
        // field_count() covers one message only, so the total needs the loop.
        int fieldCount = 0;
        for (int i = 0; i < fd->message_type_count(); ++i)
            fieldCount += fd->message_type(i)->field_count();
        int valueCount = 0;
        for (int i = 0; i < fd->enum_type_count(); ++i)
            valueCount += fd->enum_type(i)->value_count();
        QCOMPARE(fd->message_type_count(), messages);
        QCOMPARE(fieldCount, fields);
        QCOMPARE(fd->enum_type_count(), enums);
        QCOMPARE(valueCount, values);
    }

    // Lists the direct imports of each file, in the order of its import statements.
    void imports_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QStringList>("imports");
        QTest::newRow("constants") << "constants.proto" << QStringList{};
        QTest::newRow("serial") << "serial.proto" << QStringList{};
        // The order counts, because two string lists are equal only when they match element by
        // element.
        QTest::newRow("messages") << "messages.proto" << QStringList{"constants.proto", "serial.proto"};
        QTest::newRow("telemetry") << "telemetry.proto" << QStringList{};
        // constants.proto and serial.proto are reached through messages.proto, but an indirect
        // import is not reported as a dependency and does not belong in the list.
        QTest::newRow("velmoran") << "messages_velmoran.proto" << QStringList{"messages.proto"};
    }

    void imports()
    {
        QFETCH(QString, file);
        QFETCH(QStringList, imports);
        const FileDescriptor *fd = anchorPool()->FindFileByName(file.toStdString());
        QVERIFY(fd);
        // Collected into a list first, so a failure covers extra and missing imports alike.
        QStringList actual;
        for (int i = 0; i < fd->dependency_count(); ++i)
            actual << QString::fromStdString(fd->dependency(i)->name());
        QCOMPARE(actual, imports);
    }

    // Every message field (number, label, type, name) and every enum value, in
    // declaration order, against the schema table beside this test. A change
    // of any one of them fails here; the table the schema has now is written
    // beside the test binary for the comparison.
    void everyFieldAndValueAsTabled()
    {
        // The macro has to expand to a string literal holding the path of the table, since
        // QStringLiteral accepts nothing else.
        QFile expectedFile(QStringLiteral(CORVAK_SCHEMA_TABLE));
        // Text mode turns Windows line endings into plain newlines, so the table matches whichever
        // way it was checked out.
        QVERIFY(expectedFile.open(QIODevice::ReadOnly | QIODevice::Text));
        const QStringList expected = QString::fromUtf8(expectedFile.readAll()).split(QLatin1Char('\n'));
        const QStringList actual = schemaTable().split(QLatin1Char('\n'));
        // Written before the comparison, because a failing check returns from the test and the
        // file is most useful then. If it cannot be opened, the comparison still runs.
        QFile actualFile(QCoreApplication::applicationDirPath() + QStringLiteral("/schema-table.actual.txt"));
        if (actualFile.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
            actualFile.write(actual.join(QLatin1Char('\n')).toUtf8());
        // Runs only to the end of the shorter list, which keeps both indexes in range. The first
        // difference ends the test, and its message counts lines from 1, as editors do.
        for (qsizetype i = 0; i < std::min(expected.size(), actual.size()); ++i)
            QVERIFY2(expected[i] == actual[i],
                     qPrintable(QStringLiteral("line %1: expected \"%2\", the schema has \"%3\"")
                                    .arg(i + 1)
                                    .arg(expected[i], actual[i])));
        // Catches the case where one table is just the beginning of the other. It stands last so
        // that a differing line is reported with its text before a bare difference in size.
        QCOMPARE(actual.size(), expected.size());
    }

    // The schema keeps its own declaration order, which differs from number order
    // in exactly these messages.
    void declaredOutOfNumberOrder()
    {
        // Only membership matters here; the order of these names is not compared.
        const QStringList expected{"ChannelIncrement",
                                   "SignalValue",
                                   "GaugeConfig",
                                   "SignalConfig",
                                   "CanBus",
                                   "AnalogFrequencyConfig",
                                   "AnalogVoltageConfig",
                                   "ChannelProperties",
                                   "Condition",
                                   "ConditionSet",
                                   "LoggedChannel",
                                   "PIDController",
                                   "DynoComponent",
                                   "UiComponent"};
        // Gathers the messages whose field numbers do not rise steadily in declaration order.
        QStringList actual;
        for (const FileTypes &f : schemaTypes()) {
            const FileDescriptor *fd = anchorPool()->FindFileByName(f.file);
            QVERIFY(fd);
            for (int i = 0; i < fd->message_type_count(); ++i) {
                const auto *message = fd->message_type(i);
                // Starts at 1 because each field is compared with the one before it; messages with
                // no field or a single one are skipped. Numbers declared as 1, 8, 2 are caught at
                // j = 2, since 2 is below 8.
                for (int j = 1; j < message->field_count(); ++j) {
                    if (message->field(j)->number() < message->field(j - 1)->number()) {
                        actual << QString::fromStdString(message->name());
                        // One drop is enough. Going on could add the same message twice and upset
                        // the size check below.
                        break;
                    }
                }
            }
        }
        // Comparing sets ignores the order in which the messages were found.
        QCOMPARE(QSet<QString>(actual.begin(), actual.end()),
                 QSet<QString>(expected.begin(), expected.end()));
        // A set hides duplicates, so the plain sizes are compared as well.
        QCOMPARE(actual.size(), expected.size());
    }

    // Value names live in one namespace: unique across both enum files, and no
    // value shares a name with a message or an enum.
    void valueNamesUnique()
    {
        const DescriptorPool *pool = anchorPool();
        // Declared outside the file loop, so a value in serial.proto also collides with one in
        // constants.proto.
        QSet<QString> seen;
        // Only these two files declare enums; countsPerFile() expects none in the others.
        for (const char *file : {"constants.proto", "serial.proto"}) {
            const FileDescriptor *fd = pool->FindFileByName(file);
            QVERIFY(fd);
            for (int i = 0; i < fd->enum_type_count(); ++i) {
                const auto *e = fd->enum_type(i);
                for (int v = 0; v < e->value_count(); ++v) {
                    const QString name = QString::fromStdString(e->value(v)->name());
                    // Has to come before the insert, otherwise each name would be found at once.
                    QVERIFY2(!seen.contains(name), qPrintable(name));
                    seen.insert(name);
                    // The enum's own name is not part of it. That is why a value could clash with
                    // a type of the same package.
                    const std::string full = "api." + e->value(v)->name();
                    QVERIFY2(!pool->FindMessageTypeByName(full) && !pool->FindEnumTypeByName(full),
                             full.c_str());
                }
            }
        }
    }
};

// As the class is declared in a source file, its moc file is included after it.
CORVAK_TEST_MAIN(TestSchemaPool)
#include "tst_schemapool.moc"
