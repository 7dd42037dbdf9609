/*
 * Checks what list models show when a channel manager holds fixed channels from a small database
 * and user definitions from protobuf messages. Before each test a fresh manager is loaded from a
 * database file named after that test, and afterwards it is destroyed, so overrides and user
 * records do not leak between tests. User data enters through the manager's setters, and the
 * results are read back as model rows and through id lookups. The two can differ: a record may be
 * listed in a model and yet not be found by its id.
 */
#include "testenvironment.h"

#include "channelfixture.h"
#include "channellistmodel.h"
#include "channelmanager.h"
#include "channelonlyfilter.h"
#include "channelroles.h"
#include "enumlistmodel.h"
#include "eventonlyfilter.h"
#include "listmodelconcatenator.h"
#include "messages.pb.h"
#include "persistentfilter.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTemporaryDir>

namespace {

// Appends one record and returns it for further fields. The repeated field owns the record, so the
// pointer must not outlive the message.
api::ChannelProperties *addChannel(google::protobuf::RepeatedPtrField<api::ChannelProperties> *list,
                                   uint32_t id, const char *name)
{
    api::ChannelProperties *p = list->Add();
    p->set_id(id);
    p->set_name(name);
    return p;
}

// Collects ids in row order and keeps duplicates, so a comparison checks order and multiplicity as
// well as membership.
QList<uint> ids(const QAbstractItemModel *model)
{
    QList<uint> result;
    for (int row = 0; row < model->rowCount(); ++row)
        result.append(model->index(row, 0).data(ChannelIdRole).toUInt());
    return result;
}

} // namespace

// The registry's channel and enum models over a loaded fixture and user definitions.
class TestChannelModels : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Recreated by init() and released by cleanup(). Model pointers and indexes taken from it are
    // valid within one test.
    std::unique_ptr<ChannelManager> m;

    // Installs five records that the tests count on: four channels and one event once they are
    // sorted by id. Bit 0x10000000 marks a user record and bit 0x20000000 an event, so 0x31000002
    // is a user event whichever list carries it.
    void setUserChannels()
    {
        auto channels = std::make_shared<api::Channels>();
        api::ChannelProperties *boost = addChannel(channels->mutable_channels(), 0x11000001, "Boost Target");
        boost->set_unitsid(2);
        boost->set_units("km/h");
        boost->set_decplaces(2);
        boost->set_lowpassfrequencyhz(10);
        boost->set_lowpassfrequencyoverridehz(4);
        // An event filed under channels, a channel filed under events, one without the user bit, a duplicate.
        addChannel(channels->mutable_channels(), 0x31000002, "User Event");
        addChannel(channels->mutable_events(), 0x11000003, "Filed As Event");
        addChannel(channels->mutable_events(), 0x01000004, "No User Bit");
        addChannel(channels->mutable_channels(), 0x11000001, "Boost Target Again");
        m->setUserChannelsFromProtobuf(channels);
    }

private slots:
    // Uses the test function's name for the file, because the temporary directory is shared by the
    // whole class.
    void init()
    {
        m = corvak::test::makeLoadedChannelManager(corvak::test::writeSmallChannelDatabase(
            m_dir.filePath(QTest::currentTestFunction() + QString(".db"))));
        QVERIFY(m->ready());
    }
    void cleanup() { m.reset(); }

    // Keeps a tester on twelve models while their contents change. The testers follow the models'
    // signals and report a broken row or reset sequence as a test failure, so the body needs no
    // comparisons of its own.
    void modelsPassTheTesterThroughLoadsAndUserChanges()
    {
        QList<QAbstractItemModelTester *> testers;
        // The manager is the parent of the testers, so cleanup() frees them together with it.
        for (QAbstractItemModel *model : std::initializer_list<QAbstractItemModel *>{
                 m->fixedChannelsAndEvents(), m->fixedChannels(), m->fixedEvents(), m->persistentChannels(),
                 m->userChannelsAndEvents(), m->userChannels(), m->userEvents(), m->allChannelsAndEvents(),
                 m->allChannels(), m->allEvents(), m->fixedEnums(), m->userEnums()})
            testers.append(new QAbstractItemModelTester(
                model, QAbstractItemModelTester::FailureReportingMode::QtTest, m.get()));
        setUserChannels();
        // Reloads while user channels are present, so the combined models see one source change
        // beneath the other.
        m->loadFixedChannelsFromDatabaseFile();
        m->overrideDecimalPlaces(119, 4);
        m->overrideChannelUnits(144, "mph");
        auto enums = std::make_shared<api::UserEnums>();
        api::UserEnum *e = enums->add_enums();
        e->set_id(1);
        e->add_values()->set_name("A");
        m->setUserEnumsFromProtobuf(enums);
        // Ends with an empty message, so that removal of the user rows is watched too.
        m->setUserChannelsFromProtobuf(std::make_shared<api::Channels>());
    }

    // Pins role numbers as well as names: a role inserted in the middle would shift 283 away from
    // "isUser".
    void channelRoles()
    {
        const QAbstractItemModel *model = m->fixedChannelsAndEvents();
        QCOMPARE(model->roleNames(), channelRoleNames());
        QCOMPARE(model->roleNames().value(283), QByteArray("isUser"));
        QCOMPARE(model->roleNames().size(), 28);
        // Row 7 depends on the fixture's order. The id splits into base 0x77 = 119 and instance 2,
        // as in 0x01020077. The index is used again after the override below, so that override
        // must not move rows.
        const QModelIndex lambda2 = model->index(7, 0);
        QCOMPARE(lambda2.data(ChannelIdRole).toUInt(), 0x01020077u);
        QCOMPARE(lambda2.data(BaseIdRole).toUInt(), 119u);
        QCOMPARE(lambda2.data(InstanceIdRole).toUInt(), 2u);
        QCOMPARE(lambda2.data(UnitsRole).toString(), QStringLiteral("λ"));
        QCOMPARE(lambda2.data(DecPlacesRole).toInt(), 3);
        QCOMPARE(lambda2.data(DisplayMaxRole).toDouble(), 1.4);
        QCOMPARE(lambda2.data(VersionRole), QVariant(0));
        QCOMPARE(lambda2.data(IsUserRole), QVariant(false));
        // These roles have no value for this channel and must give an invalid QVariant, not an
        // empty string or zero.
        for (int role : {int(TypeNameRole), int(TypeIdRole), int(IsPersistentRole), int(EnumerationTextRole),
                         int(Qt::DisplayRole)})
            QVERIFY(!lambda2.data(role).isValid());
        QVERIFY(!model->index(model->rowCount(), 0).isValid());
        QVERIFY(!model->data(QModelIndex(), NameRole).isValid());
        QVERIFY(!model->data(model->index(-1, 0), NameRole).isValid());

        // A decimal-places offset changes the places shown, not the role.
        m->overrideDecimalPlaces(119, 5);
        QCOMPARE(lambda2.data(DecPlacesRole).toInt(), 3);
        QCOMPARE(m->decPlaces(0x01020077), 5);
    }

    // Checks that the split is decided by the id's event bit: 0x11000003 arrived in the events
    // list but appears among the channels.
    void filtersAndConcatenators()
    {
        setUserChannels();
        // Channels and events of the fixed list, each exactly once; the placeholder leads.
        const QList<uint> fixed = ids(m->fixedChannelsAndEvents());
        const QList<uint> channels = ids(m->fixedChannels());
        const QList<uint> events = ids(m->fixedEvents());
        QCOMPARE(channels.first(), 0u);
        QCOMPARE(events, QList<uint>({0x21000002u, 0x21000003u}));
        QCOMPARE(channels.size() + events.size(), fixed.size());
        QCOMPARE(m->persistentChannels()->rowCount(), 0);

        // Rows follow the message, first its channels list and then its events list. Both copies
        // of 0x11000001 stay, and so does 0x01000004, which lacks the user bit.
        QCOMPARE(ids(m->userChannels()), QList<uint>({0x11000001u, 0x11000001u, 0x11000003u, 0x01000004u}));
        QCOMPARE(ids(m->userEvents()), QList<uint>({0x31000002u}));
        // Concatenation puts the fixed rows before the user rows.
        QCOMPARE(ids(m->allChannels()), channels + ids(m->userChannels()));
        QCOMPARE(ids(m->allEvents()), events + QList<uint>{0x31000002u});
        // The five extra rows are four user channels and one user event.
        QCOMPARE(m->allChannelsAndEvents()->rowCount(), fixed.size() + 5);
        QCOMPARE(m->allChannels()->roleNames(), channelRoleNames());
        QVERIFY(ListModelConcatenator().roleNames().isEmpty());
    }

    // Follows three successive messages. Each accepted one replaces the previous set and emits a
    // single properties signal, however many records it holds.
    void userChannels()
    {
        QSignalSpy properties(m.get(), &ChannelManager::channelPropertiesChanged);
        setUserChannels();
        QCOMPARE(properties.size(), 1);
        // Lookups find the later of two equal ids and never a record without the user bit.
        QCOMPARE(m->name(0x11000001), QStringLiteral("Boost Target Again"));
        // The row exists in the model, but the lookup falls back to a name made from base 4 and
        // instance 0.
        QCOMPARE(m->name(0x01000004), QStringLiteral("Unknown - 4 0"));
        // This record carries no unit text, so "km/h" below has to come from unit id 2.
        m->setUserChannelsFromProtobuf(std::make_shared<api::Channels>([] {
            api::Channels c;
            api::ChannelProperties *p = c.add_channels();
            p->set_id(0x11000001);
            p->set_unitsid(2);
            p->set_decplaces(2);
            p->set_lowpassfrequencyhz(10);
            p->set_lowpassfrequencyoverridehz(4);
            p->set_variablename("boost_target");
            p->set_enumerationtext(" 0=Off;1=On ");
            return c;
        }()));
        QCOMPARE(m->units(0x11000001), QStringLiteral("km/h"));
        QCOMPARE(m->decPlaces(0x11000001), 2);
        // The override of 4 Hz wins over the channel's own 10 Hz. The time constant is 1 / (2π ·
        // 4), about 0.04 s.
        QCOMPARE(m->lowpassFilterHz(CorvakId(0x11000001)), 4.0);
        QCOMPARE(m->lowpassTimeConstant(CorvakId(0x11000001)), 1.0 / (4 * 6.283185307179586));
        // The enumeration text is parsed into pairs. Value 1 gives "On" without the trailing space
        // of the source text.
        QCOMPARE(m->displayValue(0x11000001, 1), QStringLiteral("On"));
        QCOMPARE(m->findChannelIdByVariableName("boost_target"), 0x11000001u);

        // An empty message empties the user side; a null one is ignored.
        m->setUserChannelsFromProtobuf(std::make_shared<api::Channels>());
        QCOMPARE(m->userChannelsAndEvents()->rowCount(), 0);
        QCOMPARE(properties.size(), 3);
        m->setUserChannelsFromProtobuf(nullptr);
        QCOMPARE(properties.size(), 3);
        // A reload of the fixed channels leaves the user side alone.
        setUserChannels();
        m->loadFixedChannelsFromDatabaseFile();
        QCOMPARE(m->userChannelsAndEvents()->rowCount(), 5);
    }

    // Feeds enums with awkward ids and values. Zero has id 0 and Empty has no values, and neither
    // gets a row. Early (0x200009) and Late (9) share their low bits, and Late is the one that
    // remains.
    void userEnums()
    {
        auto enums = std::make_shared<api::UserEnums>();
        const auto add = [&](uint32_t id, const char *name,
                             std::initializer_list<std::pair<int, const char *>> values,
                             const char *shortName = "") {
            api::UserEnum *e = enums->add_enums();
            e->set_id(id);
            e->set_name(name);
            for (const auto &[value, valueName] : values) {
                api::EnumValue *v = e->add_values();
                v->set_value(value);
                v->set_name(valueName);
                v->set_shortname(shortName);
            }
        };
        add(0, "Zero", {{0, "a"}});
        add(4, "Empty", {});
        add(0x200009, "Early", {{1, "x"}});
        // Value 2 occurs twice and the later name, "Enabled", replaces "On". Values come out in
        // ascending order, so value 1 is at position 0 and value 2 at position 1.
        add(9, "Late", {{2, "On"}, {1, "Off"}, {2, "Enabled"}}, "S");
        add(3, "Plain", {{0, "Idle"}});
        m->setUserEnumsFromProtobuf(enums);

        const EnumListModel *model = m->userEnums();
        QCOMPARE(model->rowCount(), 2);
        // User enums are published with 0x100000 added, so id 3 becomes 0x100003. It is row 0
        // although it was added last, since rows are ordered by id.
        QCOMPARE(model->index(0, 0).data(EnumListModel::EnumIdRole).toUInt(), 0x100003u);
        QCOMPARE(model->index(1, 0).data(Qt::DisplayRole).toString(), QStringLiteral("Late"));
        const QVariantList values = model->index(1, 0).data(EnumListModel::ValuesRole).toList();
        QCOMPARE(values.size(), 2);
        QCOMPARE(values.at(1).toMap(), (QVariantMap{{"value", 2}, {"name", "Enabled"}, {"shortName", "S"}}));
        // The lookup needs the published id and adds " (User)", which the model's display text
        // lacks. Plain 9 is not a user enum id and stays unknown.
        QCOMPARE(m->enumName(0x100009), QStringLiteral("Late (User)"));
        QCOMPARE(m->enumName(9), QStringLiteral("Unknown Enum: 9"));
        QCOMPARE(model->rowCount(model->index(0, 0)), 0);

        // Unlike the user channels, where null is ignored, a null enum message clears the list.
        m->setUserEnumsFromProtobuf(nullptr);
        QCOMPARE(model->rowCount(), 0);
    }

    // Builds rows from the values and takes names as an extra: enum 12 has no name and shows its
    // number, while a name without values, such as 99 or 1, adds no row.
    void enumListModelNames()
    {
        EnumListModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.setEnums({{12, {{3, "c"}, {1, "a"}}}}, {{99, "Other"}}, {});
        QCOMPARE(model.index(0, 0).data(EnumListModel::EnumNameRole).toString(), QStringLiteral("12"));
        QCOMPARE(model.index(0, 0).data(EnumListModel::ValuesRole).toList().first().toMap().value("value"),
                 QVariant(1));
        model.setEnums({}, {{1, "Named"}}, {});
        QCOMPARE(model.rowCount(), 0);
        QCOMPARE(model.roleNames().value(0), QByteArray("display"));
    }
};

// The moc output is included after this because the Q_OBJECT class is defined in a source file,
// not a header.
CORVAK_TEST_MAIN(TestChannelModels)
#include "tst_channelmodels.moc"
