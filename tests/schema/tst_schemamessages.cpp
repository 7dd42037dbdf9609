/*
 * Exercises the generated protobuf messages at runtime: binary wire format, JSON output, UTF-8
 * checks and the client file on disk. The reflection tests look a type up by name in the pool,
 * build an instance through the generated factory and then set, serialize and parse it without
 * naming its C++ class. Tests with a _data twin compute the actual bytes or text while the rows
 * are built, and the slot itself only compares them. The UTF-8 tests also read what the runtime
 * logs, through a handler whose text buffer is static, so only one capture may live at a time.
 */
#include "testenvironment.h"

#include "constants.pb.h"
#include "messages.pb.h"
#include "messages_velmoran.pb.h"
#include "telemetry.pb.h"

#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>
#include <google/protobuf/stubs/logging.h>
#include <google/protobuf/util/json_util.h>
#include <google/protobuf/util/message_differencer.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <memory>
#include <string>

using google::protobuf::Descriptor;
using google::protobuf::FieldDescriptor;
using google::protobuf::Message;
using google::protobuf::util::MessageDifferencer;

namespace {

// Goes from an enum's descriptor to its file and on to the pool holding it. This is the pool of
// generated types, so other linked schema files can be looked up there by name as well.
const google::protobuf::DescriptorPool *pool()
{
    return api::EnumReflectionAnchor_descriptor()->file()->pool();
}

// The factory keeps ownership of the prototype; New() makes a separate heap instance that the
// caller owns, hence the unique_ptr. The descriptor must come from the generated pool, because the
// generated factory returns null for a type it does not know.
std::unique_ptr<Message> newMessage(const Descriptor *descriptor)
{
    return std::unique_ptr<Message>(
        google::protobuf::MessageFactory::generated_factory()->GetPrototype(descriptor)->New());
}

std::string toJson(const Message &message)
{
    google::protobuf::util::JsonPrintOptions options;
    // Without this the printer turns names into lowerCamelCase, so vehicle_id would come out as
    // vehicleId.
    options.preserve_proto_field_names = true;
    std::string json;
    // The marker is not valid JSON, so a failed conversion cannot match an expected row by
    // accident.
    if (!google::protobuf::util::MessageToJsonString(message, &json, options).ok())
        return "<failed>";
    return json;
}

// Collects what the runtime logs while it lives.
class LogCapture
{
public:
    // SetLogHandler returns the handler it replaces, which is kept for the destructor. Clearing
    // the buffer drops text left by an earlier capture.
    LogCapture() : m_previous(google::protobuf::SetLogHandler(&LogCapture::handle)) { s_messages.clear(); }
    // Puts the earlier handler back even when a failing check returns early from the test, so
    // later tests log as before.
    ~LogCapture() { google::protobuf::SetLogHandler(m_previous); }
    // Refers to the shared buffer, so the text keeps growing while the capture lives and is wiped
    // when the next one is constructed.
    const std::string &text() const { return s_messages; }

private:
    // The library takes a plain function pointer with no context argument, so the handler has to
    // be static, and so does the buffer it fills.
    static void handle(google::protobuf::LogLevel, const char *, int, const std::string &message)
    {
        s_messages += message + "\n";
    }
    google::protobuf::LogHandler *m_previous;
    static inline std::string s_messages;
};

// Builds one time plot cell for the client file test. Channel 0 equals the proto3 default, while
// the auto-scale index of -1 does not and therefore has to travel on the wire.
api::DynoComponent timePlot(uint32_t channel)
{
    api::DynoComponent component;
    component.set_type(api::TimePlot);
    component.set_splitratio(0.333);
    component.mutable_timeplot()->set_channelid1(channel);
    component.mutable_timeplot()->set_autoscalechannelindex(-1);
    return component;
}

} // namespace

class TestSchemaMessages : public QObject
{
    Q_OBJECT
private slots:
    // Retired fields keep number and type under their suffixed names and carry
    // their values through a round trip like any other field.
    void retiredFields_data()
    {
        // QFETCH finds a column by its name and checks its type, so these names and types must
        // match the ones fetched in retiredFields().
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("field");
        QTest::addColumn<int>("number");
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("repeated");
        // A row value is streamed with its exact static type. Copying the enum constants into ints
        // makes them fit the int column, which a FieldDescriptor::Type value would not.
        const int string = FieldDescriptor::TYPE_STRING;
        const int uint32 = FieldDescriptor::TYPE_UINT32;
        const int message = FieldDescriptor::TYPE_MESSAGE;
        QTest::newRow("Screens images") << "Screens"
                                        << "imageNames_OBSOLETE" << 2 << string << true;
        QTest::newRow("Screens brightness") << "Screens"
                                            << "brightness_OBSOLETE" << 3 << uint32 << false;
        QTest::newRow("CanRxConfig group") << "CanRxConfig"
                                           << "groupName_OBSOLETE" << 5 << string << false;
        QTest::newRow("CanTxConfig group") << "CanTxConfig"
                                           << "groupName_OBSOLETE" << 7 << string << false;
        QTest::newRow("CanBus receive") << "CanBus"
                                        << "receiveMessages_OBSOLETE" << 4 << message << true;
        QTest::newRow("CanBus transmit") << "CanBus"
                                         << "transmitMessages_OBSOLETE" << 5 << message << true;
        QTest::newRow("ConditionTypes") << "ConditionTypes"
                                        << "dynamicEvents_OBSELETE" << 1 << message << true;
        QTest::newRow("ChannelProperties") << "ChannelProperties"
                                           << "filterStrength_UNUSED" << 17 << uint32 << false;
    }

    // Checks the declaration first, then writes a value into the field by reflection and sends the
    // message through serialize and parse. A failing QVERIFY returns at once, so the pointers are
    // not used when a lookup gives null.
    void retiredFields()
    {
        QFETCH(QString, message);
        QFETCH(QString, field);
        QFETCH(int, number);
        QFETCH(int, type);
        QFETCH(bool, repeated);
        const Descriptor *descriptor = pool()->FindMessageTypeByName("api." + message.toStdString());
        QVERIFY(descriptor);
        const FieldDescriptor *f = descriptor->FindFieldByName(field.toStdString());
        QVERIFY(f);
        // Number and type together fix the bytes on the wire. A string field numbered 5, for
        // example, starts with the tag 5 * 8 + 2 = 0x2a, and changing either part would make
        // stored data unreadable as this field.
        QCOMPARE(f->number(), number);
        QCOMPARE(int(f->type()), type);
        QCOMPARE(f->is_repeated(), repeated);

        auto original = newMessage(descriptor);
        // The reflection object belongs to the message type and not to one instance, which is why
        // it can also read from the parsed copy below.
        const auto *reflection = original->GetReflection();
        // Reflection has separate accessors per type and label, and calling the wrong one is a
        // fatal error. Repeated fields need the Add form, single ones the Set form.
        if (f->type() == FieldDescriptor::TYPE_STRING && f->is_repeated()) {
            reflection->AddString(original.get(), f, "kept");
        } else if (f->type() == FieldDescriptor::TYPE_STRING) {
            reflection->SetString(original.get(), f, "kept");
        } else if (f->type() == FieldDescriptor::TYPE_UINT32) {
            // The value must not be zero: proto3 leaves a zero out of the bytes for a field
            // without presence, and the round trip would then prove nothing.
            reflection->SetUInt32(original.get(), f, 7);
        } else {
            // the first entry stays empty, the second has a field set
            reflection->AddMessage(original.get(), f);
            // The new entry is owned by the message it was added to, so it must not be deleted
            // here.
            Message *entry = reflection->AddMessage(original.get(), f);
            // The entry types differ between rows. One with a name field gets a string; otherwise
            // the code relies on a uint32 field called id.
            const FieldDescriptor *name = entry->GetDescriptor()->FindFieldByName("name");
            if (name)
                entry->GetReflection()->SetString(entry, name, "second");
            else
                entry->GetReflection()->SetUInt32(entry, entry->GetDescriptor()->FindFieldByName("id"), 3);
        }
        auto parsed = newMessage(descriptor);
        QVERIFY(parsed->ParseFromString(original->SerializeAsString()));
        QVERIFY(MessageDifferencer::Equals(*original, *parsed));
        // Two entries are expected for message fields, which shows that the empty first one was
        // written and read back and not dropped. A repeated string got one entry.
        if (f->is_repeated())
            QCOMPARE(reflection->FieldSize(*parsed, f), f->type() == FieldDescriptor::TYPE_MESSAGE ? 2 : 1);
        else if (f->type() == FieldDescriptor::TYPE_STRING)
            QCOMPARE(reflection->GetString(*parsed, f), std::string("kept"));
        else
            QCOMPARE(reflection->GetUInt32(*parsed, f), 7u);
        // A field whose number or wire type the parser did not recognise would end up among the
        // unknown fields.
        QVERIFY(parsed->GetReflection()->GetUnknownFields(*parsed).empty());
    }

    // Every message of the five files parses an empty buffer into its defaults.
    void emptyBufferGivesDefaults()
    {
        // The enum-only files constants.proto and serial.proto are left out, as they have no
        // messages to parse.
        for (const char *file : {"messages.proto", "telemetry.proto", "messages_velmoran.proto"}) {
            const auto *fd = pool()->FindFileByName(file);
            QVERIFY(fd);
            for (int i = 0; i < fd->message_type_count(); ++i) {
                const Descriptor *descriptor = fd->message_type(i);
                auto message = newMessage(descriptor);
                // Zero bytes are a valid proto3 message, since there are no required fields that
                // could be missing.
                QVERIFY2(message->ParseFromString(std::string()), descriptor->full_name().c_str());
                std::vector<const FieldDescriptor *> set;
                // ListFields reports only fields that are present or non-empty, so an empty list
                // means that everything is at its default.
                message->GetReflection()->ListFields(*message, &set);
                QVERIFY2(set.empty(), descriptor->full_name().c_str());
                QCOMPARE(message->ByteSizeLong(), size_t(0));
            }
        }
    }

    // A newer peer's field survives in the telemetry envelope.
    void unknownTelemetryFieldKept()
    {
        // A tag is the field number times 8 plus the wire type: 0x10 is field 2 and 0x48 is field
        // 9, both varints. The length is passed explicitly, as it would have to be if the data
        // held a zero byte.
        const std::string wire("\x10\x01\x48\x05", 4); // payloadType = 1, field 9 = 5
        api::TelemetryUpdate update;
        QVERIFY(update.ParseFromString(wire));
        QCOMPARE(update.payloadtype(), 1u);
        // Unknown fields are written after the known ones. The bytes can match exactly only
        // because field 9 already stands last in the input.
        QCOMPARE(update.SerializeAsString(), wire);
    }

    void wireBytes_data()
    {
        QTest::addColumn<QByteArray>("actual");
        QTest::addColumn<QByteArray>("expected");
        api::ChannelUpdate zeroValue;
        // Tag 08 is field 1 as a varint, followed by 05. The value stays 0 and takes no bytes.
        zeroValue.set_channel_id(5);
        QTest::newRow("zero value: id only")
            << QByteArray::fromStdString(zeroValue.SerializeAsString()) << QByteArray::fromHex("0805");
        api::ChannelUpdate zeroId;
        // Tag 11 is field 2 with wire type 1, eight bytes in little-endian order. The double 1.0
        // is 3ff0000000000000, so its bytes end in f03f.
        zeroId.set_value(1.0);
        QTest::newRow("zero id: value only") << QByteArray::fromStdString(zeroId.SerializeAsString())
                                             << QByteArray::fromHex("11000000000000f03f");
        api::TelemetryContent empty;
        // 1000 needs two varint bytes. The low seven bits are 0x68, which becomes e8 with the
        // continuation bit, and 1000 >> 7 leaves 07.
        empty.set_timestampms(1000);
        QTest::newRow("no channels") << QByteArray::fromStdString(empty.SerializeAsString())
                                     << QByteArray::fromHex("08e807");
        // declared type, splitRatio, numericalConfig; written 1, 2, 8
        api::DynoComponent component;
        // TimePlot has the value 7, giving 08 07. The ratio follows last as tag 41 (field 8, eight
        // bytes) and the double 0.5.
        component.set_type(api::TimePlot);
        component.set_splitratio(0.5);
        // Calling the mutable accessor is enough to make the submessage present. Though empty, it
        // is written as tag 12 with length 00.
        component.mutable_numericalconfig();
        QTest::newRow("component in number order") << QByteArray::fromStdString(component.SerializeAsString())
                                                   << QByteArray::fromHex("08071200"
                                                                          "41000000000000e03f");
    }

    void wireBytes()
    {
        QFETCH(QByteArray, actual);
        QFETCH(QByteArray, expected);
        // Comparing the hex text makes a failure show the same digits that the rows are written
        // in.
        QCOMPARE(actual.toHex(), expected.toHex());
    }

    // Invalid UTF-8 fails a string field but passes through a bytes field.
    void utf8()
    {
        // Has to exist before the parse, because the runtime logs the offending field while
        // parsing.
        LogCapture log;
        api::TelemetryUpdate update;
        // Tag 0a is field 1 with a length of 2. The byte c3 opens a two-byte sequence, but 28 is
        // not a continuation byte (80 to bf), so the text is invalid.
        QVERIFY(!update.ParseFromString(std::string("\x0a\x02\xc3\x28", 4)));
        QVERIFY(log.text().find("api.TelemetryUpdate.vehicle_id") != std::string::npos);

        // The same two bytes under tag 1a, which is field 3, payload. Parsing clears the message
        // first, so the failed attempt above leaves nothing behind.
        QVERIFY(update.ParseFromString(std::string("\x1a\x02\xc3\x28", 4)));
        QCOMPARE(update.payload(), std::string("\xc3\x28", 2));

        // a string nested one level down fails the whole parse too
        api::Channels channels;
        // The byte ff cannot occur anywhere in UTF-8. The setter accepts it, and the check comes
        // only with serializing and parsing.
        channels.add_channels()->set_name("\xff");
        const std::string bytes = channels.SerializeAsString();
        QVERIFY(!channels.ParseFromString(bytes));
    }

    // Writing invalid UTF-8 names the field in the runtime's log and writes the bytes anyway.
    void utf8SerializeLogsFieldName()
    {
        api::TelemetryUpdate update;
        update.set_vehicle_id(std::string("\xc3\x28", 2));
        // Started after the setter, so the captured text can only come from the serialization.
        LogCapture log;
        const std::string bytes = update.SerializeAsString();
        QCOMPARE(bytes, std::string("\x0a\x02\xc3\x28", 4));
        QVERIFY2(log.text().find("api.TelemetryUpdate.vehicle_id") != std::string::npos, log.text().c_str());
    }

    void json_data()
    {
        QTest::addColumn<QByteArray>("actual");
        QTest::addColumn<QByteArray>("expected");
        // Fields left at their default do not appear in the JSON, so the expected text holds just
        // the two set here.
        api::TelemetryUpdate update;
        update.set_vehicle_id("car7");
        update.set_payloadtype(1);
        QTest::newRow("snake case kept") << QByteArray::fromStdString(toJson(update))
                                         << QByteArray(R"({"vehicle_id":"car7","payloadType":1})");
        api::DynoComponent component;
        component.set_type(api::XYPlot);
        QTest::newRow("enum by name")
            << QByteArray::fromStdString(toJson(component)) << QByteArray(R"({"type":"XYPlot"})");
        // Proto3 enums are open: the message keeps a number that has no name, and the JSON printer
        // falls back to that number.
        component.set_type(static_cast<api::DynoComponentType>(42));
        QTest::newRow("unlisted enum number")
            << QByteArray::fromStdString(toJson(component)) << QByteArray(R"({"type":42})");
        api::ChannelUpdate channel;
        channel.set_channel_id(9);
        QTest::newRow("channel_id") << QByteArray::fromStdString(toJson(channel))
                                    << QByteArray(R"({"channel_id":9})");
    }

    void json()
    {
        QFETCH(QByteArray, actual);
        QFETCH(QByteArray, expected);
        // Compares exact text, which works because the printer adds no whitespace unless asked to.
        QCOMPARE(actual, expected);
    }

    // "client.bin" is one plain serialized VelmoranClientConfig.
    void clientFileRoundTrip()
    {
        // Fills the config with ordinary content and with the edge cases likely to get lost: empty
        // groups, empty pages and cells without settings. The pointers returned by the add and
        // mutable calls stay owned by config.
        api::VelmoranClientConfig config;
        auto *grids = config.add_gridgroups();
        grids->set_name("Engine");
        auto *grid = grids->add_gridviews();
        grid->set_name("New Grid");
        grid->set_rows(2);
        grid->set_columns(2);
        // Sets bit 30 as well as bit 0, so the upper part of the id has to survive too. The
        // component type is left at its zero value.
        grid->add_components()->mutable_numericalconfig()->set_channelid(0x40000001);
        grid->add_components(); // a numerical cell without a channel
        auto *xy = grid->add_components();
        xy->set_type(api::XYPlot); // no view here, but its settings are kept
        xy->mutable_xyplot()->set_channelid8(12);
        xy->mutable_xyplot()->set_connectpoints(true);
        grid->add_components()->set_type(api::Button);
        config.add_gridgroups(); // empty groups still count as tabs
        auto *logging = config.add_logginggroups();
        logging->set_name("New Group");
        auto *page = logging->add_pages();
        page->set_name("New Page");
        // The third plot uses channel 0, which is not written, yet the component itself must still
        // come back.
        for (uint32_t channel : {1u, 2u, 0u})
            *page->add_components() = timePlot(channel);
        // A group without a name, holding one page without content.
        config.add_logginggroups()->add_pages();

        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = QDir(dir.path()).filePath("client.bin");
        {
            // Lives in its own block so that the destructor flushes and closes the file before it
            // is opened again for reading.
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            const std::string bytes = config.SerializeAsString();
            QCOMPARE(file.write(bytes.data(), qint64(bytes.size())), qint64(bytes.size()));
        }
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        api::VelmoranClientConfig read;
        QVERIFY(read.ParseFromArray(bytes.constData(), int(bytes.size())));

        MessageDifferencer differencer;
        std::string report;
        // Must be set before Compare, which fills the report with the fields that differ. The
        // static Equals would only say that something does.
        differencer.ReportDifferencesToString(&report);
        QVERIFY2(differencer.Compare(config, read), report.c_str());
        QCOMPARE(read.gridgroups_size(), 2);
        QCOMPARE(read.logginggroups_size(), 2);
        QCOMPARE(read.logginggroups(1).pages_size(), 1);
        // Cell 2 is the XY plot, added after the two numerical cells 0 and 1.
        QCOMPARE(read.gridgroups(0).gridviews(0).components(2).xyplot().channelid8(), 12u);
        QCOMPARE(read.logginggroups(0).pages(0).components(0).timeplot().autoscalechannelindex(), -1);
    }

    // A file of zero bytes is a valid config with nothing in it, not an error.
    void emptyClientFile()
    {
        QTemporaryDir dir;
        const QString path = QDir(dir.path()).filePath("client.bin");
        QFile file(path);
        // Opening for writing creates the file; opening a missing one for reading would fail.
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        api::VelmoranClientConfig config;
        // Put in beforehand to show that parsing replaces the old contents and does not merge into
        // them.
        config.add_gridgroups();
        QVERIFY(config.ParseFromArray(bytes.constData(), int(bytes.size())));
        QCOMPARE(config.gridgroups_size(), 0);
        QCOMPARE(config.logginggroups_size(), 0);
    }

    // A damaged file fails to parse; the parser reports it rather than passing it as whole.
    void truncatedClientFileFails()
    {
        api::VelmoranClientConfig config;
        config.add_gridgroups()->set_name("Engine");
        const std::string bytes = config.SerializeAsString();
        api::VelmoranClientConfig read;
        // Removing two bytes leaves "Engi" behind a length prefix that still says 6, so the parser
        // runs out of input. The position of the cut matters: data cut exactly between two
        // top-level fields would parse as a shorter message.
        QVERIFY(!read.ParseFromString(bytes.substr(0, bytes.size() - 2)));
    }
};

// A Q_OBJECT class declared in a source file needs its moc file included after the class, which is
// why that include stands at the very end.
CORVAK_TEST_MAIN(TestSchemaMessages)
#include "tst_schemamessages.moc"
