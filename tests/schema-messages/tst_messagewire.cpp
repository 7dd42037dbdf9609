/*
 * Pins the exact bytes that protobuf messages serialise to, and checks how unknown numbers and
 * fields named after C++ keywords behave. The byte cases build messages, turn them into hex
 * through wire() and store actual and expected text as data rows, so their test function is a
 * plain comparison. Another case goes from message names through descriptors and the generated
 * factory, and the last compares accessors with reflection and JSON. To read the hex, take a tag
 * as the field number times 8 plus the wire type: 0 varint, 1 eight bytes, 2 length-prefixed, 5
 * four bytes.
 */
#include "testenvironment.h"

#include "messages.pb.h"

#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>
#include <google/protobuf/util/json_util.h>

#include <memory>

namespace {

// Returns lower-case hex, so expected values must be written in lower case too. The length is
// passed explicitly because the serialised bytes may contain zeros.
QByteArray wire(const google::protobuf::Message &message)
{
    const std::string bytes = message.SerializeAsString();
    return QByteArray(bytes.data(), qsizetype(bytes.size())).toHex();
}

// Lets a row set an enum field by its number, so the expected byte can be read off directly
// without knowing the enumerator's name.
template <typename Enum> Enum enumValue(int number)
{
    return static_cast<Enum>(number);
}

} // namespace

// Wire facts of the messages whose declaration order, packing or retired numbers are easy to get wrong.
class TestMessageWire : public QObject
{
    Q_OBJECT
private slots:
    void serialisesInNumberOrder_data()
    {
        QTest::addColumn<QByteArray>("actual");
        QTest::addColumn<QByteArray>("expected");

        // 0x28 is 5 * 8 + 0, so channelId is field 5 as a varint, followed by its value 1.
        api::Condition channelOnly;
        channelOnly.set_channelid(1);
        QTest::newRow("Condition with channel only") << wire(channelOnly) << QByteArray("2801");

        // The tags 10, 19, 20 and 28 are fields 2, 3, 4 and 5. The double 1.0 is stored
        // little-endian, which puts its 3f f0 at the end. The setters run in another order than
        // the output, since the serialiser goes by field number.
        api::Condition condition;
        condition.set_channelid(2);
        condition.set_comparison(enumValue<api::ConditionComparison>(1));
        condition.set_rhs(1.0);
        condition.set_logic(enumValue<api::ConditionLogic>(1));
        QTest::newRow("Condition channelId written last") << wire(condition)
                                                          << QByteArray("1001"
                                                                        "19000000000000f03f"
                                                                        "2001"
                                                                        "2802");

        // A field without presence is left out when it holds its default. For floating point that
        // test looks at the bits, and -0.0 has its sign bit set, so it is written although it
        // compares equal to 0.0.
        api::Condition negativeZero;
        negativeZero.set_rhs(-0.0);
        QTest::newRow("double -0.0 is written") << wire(negativeZero) << QByteArray("190000000000000080");
        // The message can be changed and used again because the row above already holds its own
        // hex copy.
        negativeZero.set_rhs(0.0);
        QTest::newRow("double +0.0 is not") << wire(negativeZero) << QByteArray();

        // The same rule for a four-byte float: tag 0d is field 1 with wire type 5, and the sign
        // bit sits in the last byte.
        api::ResistanceType floatZero;
        floatZero.set_pullupresistance(-0.0f);
        QTest::newRow("float -0.0 is written") << wire(floatZero) << QByteArray("0d00000080");

        // The later setter has the lower number: 38 is field 7 with the value 1, and 40 is field 8
        // with the value 2.
        api::ConditionSet set;
        set.set_logicondelayms(2);
        set.set_onfalseeventid(1);
        QTest::newRow("ConditionSet onDelay after onFalse") << wire(set)
                                                            << QByteArray("3801"
                                                                          "4002");

        // An int32 is sign-extended to 64 bits before it is encoded. At 7 bits a byte, -1 takes
        // nine bytes ff and a last byte 01, after tag 18 for field 3.
        api::ConditionSet negativeDelay;
        negativeDelay.set_logicoffdelayms(-1);
        QTest::newRow("negative int32 is a ten-byte varint")
            << wire(negativeDelay) << QByteArray("18ffffffffffffffffff01");

        // Numbers from 16 up need a tag of two bytes: 28 * 8 = 224 is split into its low 7 bits
        // with the continuation bit, e0, and the rest, 01.
        api::ChannelIncrement counter;
        counter.set_persistent(true);
        counter.set_incrementtype(enumValue<api::InputType>(1));
        counter.set_incrementevent(1);
        QTest::newRow("ChannelIncrement 1, 12, 28") << wire(counter)
                                                    << QByteArray("0801"
                                                                  "6001"
                                                                  "e00101");

        // Calling the mutable accessor is enough to mark a submessage as present. The tag 17 * 8 +
        // 2 = 138 becomes 8a 01, and the length 00 follows.
        api::ChannelIncrement emptyCondition;
        emptyCondition.mutable_followcondition();
        QTest::newRow("set empty Condition is an empty record")
            << wire(emptyCondition) << QByteArray("8a0100");

        // 30 * 8 = 240 gives f0 01 and 31 * 8 = 248 gives f8 01, each followed by the value 01.
        // Field 33 is an empty submessage: 33 * 8 + 2 = 266 gives 8a 02, then length 00.
        api::PIDController pid;
        pid.set_derivativeofmeasurement(true);
        pid.set_saturationminchannelid(1);
        pid.mutable_awgaintable();
        QTest::newRow("PIDController 30, 31, 33") << wire(pid)
                                                  << QByteArray("f00101"
                                                                "f80101"
                                                                "8a0200");

        // Fields left at their defaults take no bytes. Once set, rate is field 2 (tag 10) and
        // channelId field 3 (tag 18).
        api::LoggedChannel logged;
        QTest::newRow("default LoggedChannel is empty") << wire(logged) << QByteArray();
        logged.set_channelid(3);
        logged.set_rate(enumValue<api::LogRate>(1));
        QTest::newRow("LoggedChannel rate before channel") << wire(logged)
                                                           << QByteArray("1001"
                                                                         "1803");

        // Tag 11 is field 2 with eight bytes, tag 20 is field 4 as a varint.
        api::SignalValue value;
        value.set_channelid(1);
        value.set_value(1.0);
        QTest::newRow("SignalValue value before channel") << wire(value)
                                                          << QByteArray("11000000000000f03f"
                                                                        "2001");

        // 100.0f is 0x42c80000, stored in reverse byte order after tag 0d. The channel is field
        // 30, hence the two-byte tag f0 01.
        api::GaugeConfig gauge;
        gauge.set_channelid(5);
        gauge.set_opacity(100.0f);
        QTest::newRow("GaugeConfig opacity before channel") << wire(gauge)
                                                            << QByteArray("0d0000c842"
                                                                          "f00105");

        // The empty submessage comes first as field 4: tag 22 with length 00. The varints of
        // fields 5 and 6 follow.
        api::AnalogVoltageConfig voltage;
        voltage.set_filterstrength(1);
        voltage.set_channelid(2);
        voltage.mutable_typeconfig();
        QTest::newRow("AnalogVoltageConfig 4, 5, 6") << wire(voltage)
                                                     << QByteArray("2200"
                                                                   "2802"
                                                                   "3001");

        // Packed values share one tag and one length: 0a is field 1 with wire type 2, and 10 is 16
        // bytes for two doubles. With no elements, even the tag is left out.
        api::TableRow row;
        QTest::newRow("empty packed list writes nothing") << wire(row) << QByteArray();
        row.add_columns(1.0);
        row.add_columns(2.0);
        QTest::newRow("TableRow columns packed") << wire(row)
                                                 << QByteArray("0a10"
                                                               "000000000000f03f"
                                                               "0000000000000040");

        // The length counts bytes and not elements: a single -1 already fills 0a, that is 10
        // bytes.
        api::AnalogSettings analog;
        analog.add_signalmidpointsdacvalue(-1);
        QTest::newRow("packed negative int32") << wire(analog)
                                               << QByteArray("120a"
                                                             "ffffffffffffffffff01");

        // Small values take one byte each, so two channels give length 02 after tag 2a for field
        // 5.
        api::TelemetryProviderConfig telemetry;
        telemetry.add_slowchannels(1);
        telemetry.add_slowchannels(2);
        QTest::newRow("packed uint32 channels") << wire(telemetry)
                                                << QByteArray("2a02"
                                                              "0102");
    }

    void serialisesInNumberOrder()
    {
        QFETCH(QByteArray, actual);
        QFETCH(QByteArray, expected);
        QCOMPARE(actual, expected);
    }

    // Removed and unused numbers written by another peer survive a round trip without
    // becoming visible under any field name.
    void foreignNumbersSurvive_data()
    {
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("number");
        // True where the schema reserves the number, false where it merely declares no field under
        // it.
        QTest::addColumn<bool>("reserved");

        QTest::newRow("ConditionSet 4") << "api.ConditionSet" << 4 << true;
        QTest::newRow("ConditionTypes 2") << "api.ConditionTypes" << 2 << true;
        QTest::newRow("LoggerSettings 2") << "api.LoggerSettings" << 2 << true;
        QTest::newRow("LogGroup 4") << "api.LogGroup" << 4 << true;
        QTest::newRow("LogGroup 7") << "api.LogGroup" << 7 << true;
        QTest::newRow("LogGroup 8") << "api.LogGroup" << 8 << true;
        QTest::newRow("InertialDeviceConfig 2") << "api.InertialDeviceConfig" << 2 << true;
        QTest::newRow("InertialDeviceConfig 3") << "api.InertialDeviceConfig" << 3 << true;
        QTest::newRow("GaugeConfigText 7") << "api.GaugeConfigText" << 7 << true;
        QTest::newRow("GaugeConfig 15") << "api.GaugeConfig" << 15 << false;
        QTest::newRow("GaugeConfigValue 6") << "api.GaugeConfigValue" << 6 << false;
        QTest::newRow("SignalConfig 1") << "api.SignalConfig" << 1 << false;
        QTest::newRow("CanOpenDecode 4") << "api.CanOpenDecode" << 4 << false;
        QTest::newRow("FactorySettings 9") << "api.FactorySettings" << 9 << false;
        QTest::newRow("AnalogConfigHwConfig 2") << "api.AnalogConfigHwConfig" << 2 << false;
        QTest::newRow("TextCommunicationConfig 3") << "api.TextCommunicationConfig" << 3 << false;
    }

    void foreignNumbersSurvive()
    {
        QFETCH(QString, message);
        QFETCH(int, number);
        QFETCH(bool, reserved);

        // Looking the type up by its full name lets one test body cover all rows without naming
        // the C++ classes.
        const auto *descriptor =
            google::protobuf::DescriptorPool::generated_pool()->FindMessageTypeByName(message.toStdString());
        QVERIFY(descriptor);
        QVERIFY(!descriptor->FindFieldByNumber(number));
        QCOMPARE(descriptor->IsReservedNumber(number), reserved);

        // the varint 7 under that number
        std::string input;
        // Builds the tag by hand with wire type 0. Number 4 gives 4 * 8 = 0x20, and 15, the
        // highest in the table, gives 0x78, so one byte is enough for these rows. From 16 on, the
        // continuation bit is set and the remaining bits go into a second byte.
        input.push_back(char(uint8_t((number << 3) & 0x7f) | (number >= 16 ? 0x80 : 0)));
        if (number >= 16)
            input.push_back(char(number >> 4));
        input.push_back(char(7));
        // The factory keeps the prototype, but New() hands its result to the caller, so the
        // unique_ptr has to free it.
        const std::unique_ptr<google::protobuf::Message> parsed(
            google::protobuf::MessageFactory::generated_factory()->GetPrototype(descriptor)->New());
        QVERIFY(parsed->ParseFromString(input));
        // The parser puts the number among the unknown fields, and these are written back. As the
        // input holds nothing else, the output must match it byte for byte.
        QCOMPARE(parsed->SerializeAsString(), input);
    }

    // `long` and `signed` are C++ keywords: the accessors carry a trailing underscore while
    // reflection and JSON keep the schema's names.
    void keywordFieldsKeepTheirNames()
    {
        api::GeoCoordinate point;
        point.set_long_(2.5);
        api::CanOpenDecode decode;
        decode.set_signed_(true);
        // field() takes the position in the declaration, not the field number, so this is the
        // second field declared.
        QCOMPARE(point.GetDescriptor()->field(1)->name(), std::string("long"));
        QCOMPARE(decode.GetDescriptor()->FindFieldByName("signed")->number(), 8);

        google::protobuf::util::JsonPrintOptions options;
        // Makes the printer use the schema's names in place of lowerCamelCase ones.
        options.preserve_proto_field_names = true;
        std::string json;
        QVERIFY(google::protobuf::util::MessageToJsonString(point, &json, options).ok());
        QCOMPARE(QByteArray::fromStdString(json), QByteArray(R"({"long":2.5})"));
        // Emptied so that the second comparison sees the output for decode alone.
        json.clear();
        QVERIFY(google::protobuf::util::MessageToJsonString(decode, &json, options).ok());
        QCOMPARE(QByteArray::fromStdString(json), QByteArray(R"({"signed":true})"));
    }
};

CORVAK_TEST_MAIN(TestMessageWire)
#include "tst_messagewire.moc"
