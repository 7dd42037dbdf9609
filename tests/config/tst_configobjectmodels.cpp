/*
 * Checks the models that publish message content as ready values: ConfigModel as a property map of
 * the message at a path, ConfigMapModel as the same for a list element found by key,
 * ConfigVariantListModel as a list of maps, and ConfigChannelListModel as rows with channel roles.
 * A message is loaded into a presenter as client or device configuration, a model is bound to the
 * matching root, and commands sent through modify() change the message under it. The tests then
 * check both the content and how often it was published, since an edit that does not concern a
 * model should not make it publish again.
 */
#include "channelroles.h"
#include "configchannellistmodel.h"
#include "configfixture.h"
#include "configmapmodel.h"
#include "configmodel.h"
#include "configroot.h"
#include "configurationpresenter.h"
#include "configvariantlistmodel.h"
#include "constants.pb.h"
#include "testenvironment.h"
#include "testmessages.pb.h"

using configtest::ModelRecorder;

namespace {

// The presenter belongs to the calling test and starts without a configuration, so edits made in
// one test cannot reach another.
std::unique_ptr<ConfigurationPresenter> newPresenter()
{
    return std::make_unique<ConfigurationPresenter>(nullptr, "api", api::EnumReflectionAnchor_descriptor());
}

// Channel 5 stands at index 1 and again at index 2, with enum ids 50 and 51. mapModelFindsKey
// needs the repeated key to show which match wins and what happens once the first no longer
// matches.
std::shared_ptr<api::EnumAssociations> associations()
{
    auto m = std::make_shared<api::EnumAssociations>();
    for (auto [channel, e] : {std::pair{3u, 30u}, {5u, 50u}, {5u, 51u}}) {
        api::EnumAssociation *a = m->add_associations();
        a->set_channelid(channel);
        a->set_enumid(e);
    }
    return m;
}

} // namespace

// The models over single messages and their lists: ConfigModel, ConfigMapModel,
// ConfigVariantListModel, and the channel presentation of ConfigChannelListModel.
class TestConfigObjectModels : public QObject
{
    Q_OBJECT
private slots:
    void configModelPublishes_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QStringList>("keys");
        // "/" and "" both name the root message. It publishes no keys here, but the model still
        // has to be valid.
        QTest::newRow("slash is the root") << "/" << QStringList{};
        QTest::newRow("empty is the root") << "" << QStringList{};
        QTest::newRow("a grid view, no repeated messages")
            << "gridGroups[0].gridViews[1]" << QStringList{"columns", "name", "rows"};
    }
    void configModelPublishes()
    {
        QFETCH(QString, path);
        QFETCH(QStringList, keys);
        auto p = newPresenter();
        p->setBinaryClientConfiguration(configtest::clientConfig({"A"}, 2));
        ConfigModel model;
        // The path is set before the root here, while the other ConfigModel tests bind the root
        // first; the model has to resolve in either order.
        model.set_path(path);
        model.setRoot(p->clientRoot());
        QVERIFY(model.valid());
        // Sorting keeps the comparison independent of the order in which the map returns its keys.
        QStringList actual = model.data()->keys();
        actual.sort();
        QCOMPARE(actual, keys);
        if (keys.contains("name"))
            QCOMPARE(model.data()->value("name"), QVariant("A/1"));
    }

    void configModelFlattensSubMessages()
    {
        auto p = newPresenter();
        // The test keeps its own pointer to the message, so it can look further down at what
        // showing it did to the message itself.
        auto config = configtest::clientConfig({"A"}, 1, 1);
        p->setBinaryClientConfiguration(config);
        ConfigModel model;
        model.setRoot(p->clientRoot());
        model.set_path("gridGroups[0].gridViews[0].components[0]");
        QQmlPropertyMap *map = model.data();
        // Fields of a singular sub-message appear as parent_field, and the sub-message gets no key
        // of its own. timePlot was never set, so its field reads as the default 0.
        QCOMPARE(map->value("numericalConfig_channelId"), QVariant(0u));
        QCOMPARE(map->value("timePlot_channelId8"), QVariant(0u));
        QVERIFY(map->contains("buttonConfig_label"));
        QVERIFY(!map->contains("numericalConfig"));
        // Showing the message made its singular sub-messages present.
        QVERIFY(config->gridgroups(0).gridviews(0).components(0).has_timeplot());

        auto m = std::make_shared<configtest::AllTypes>();
        m->add_doubles(1.5);
        p->setBinaryDeviceConfiguration(m);
        model.setRoot(p->deviceRoot());
        model.set_path("");
        // A repeated field of plain values at the top level becomes a list, and an empty one
        // becomes an empty list rather than a missing key.
        QCOMPARE(model.data()->value("doubles"), QVariant(QVariantList{1.5}));
        QCOMPARE(model.data()->value("names"), QVariant(QVariantList{}));
        QCOMPARE(model.data()->value("leaf_label"), QVariant(""));
        QVERIFY(!model.data()->contains("leaf_values")); // repeated subfields are left out
    }

    void configModelFollowsEdits_data()
    {
        QTest::addColumn<int>("cmd");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<int>("rebuilds");
        QTest::addColumn<bool>("valid");
        using C = ConfigurationCommand;
        // The model watches group 2. A change up to two levels below it causes one rebuild, while
        // a component's type, a level deeper, causes none. Writing "C" over "C" is no change and
        // causes none either.
        QTest::newRow("one level below")
            << int(C::Edit) << "gridGroups[2].name" << QVariant("N") << 1 << true;
        QTest::newRow("two levels below")
            << int(C::Edit) << "gridGroups[2].gridViews[0].name" << QVariant("N") << 1 << true;
        QTest::newRow("deeper") << int(C::Edit) << "gridGroups[2].gridViews[0].components[0].type"
                                << QVariant(1) << 0 << true;
        QTest::newRow("sibling") << int(C::Edit) << "gridGroups[1].name" << QVariant("N") << 0 << true;
        QTest::newRow("unchanged") << int(C::Edit) << "gridGroups[2].name" << QVariant("C") << 0 << true;
        // Two groups remain, so index 2 no longer names one: the model turns invalid without
        // publishing a new map.
        QTest::newRow("removal in its list") << int(C::Remove) << "gridGroups[0]" << QVariant() << 0 << false;
        // The value names the target, so group 2, which the model shows, receives the content of
        // group 0 and then reads "A".
        QTest::newRow("overwrite of itself")
            << int(C::RecursizeOverwrite) << "gridGroups[0]" << QVariant("gridGroups[2]") << 1 << true;
    }
    void configModelFollowsEdits()
    {
        QFETCH(int, cmd);
        QFETCH(QString, path);
        QFETCH(QVariant, value);
        QFETCH(int, rebuilds);
        QFETCH(bool, valid);
        auto p = newPresenter();
        p->setBinaryClientConfiguration(configtest::clientConfig({"A", "B", "C"}, 1, 1));
        ConfigModel model;
        model.setRoot(p->clientRoot());
        model.set_path("gridGroups[2]");
        // QPointer turns null when its object is destroyed, which lets the test tell a map that
        // was replaced from one that was already deleted.
        QPointer<QQmlPropertyMap> before = model.data();
        // The spy is made after the model is bound, so the first publication is not counted.
        QSignalSpy published(&model, &ConfigModel::dataChanged);
        p->modify(ConfigurationCommand::Cmd(cmd), path, value, ConfigurationPresenter::Client);
        QCOMPARE(published.count(), rebuilds);
        QCOMPARE(model.valid(), valid);
        if (rebuilds) {
            QVERIFY(model.data() != before.data());
            // Editing the group's own name gives "N". Editing the name of a view below it also
            // rebuilds the map but leaves the group called "C". The remaining case is the
            // overwrite from group 0, "A".
            const char *name = path == "gridGroups[2].name"        ? "N"
                               : cmd == ConfigurationCommand::Edit ? "C"
                                                                   : "A";
            QCOMPARE(model.data()->value("name"), QVariant(name));
            // The old map lives until the event loop runs.
            QVERIFY(before);
            // No event loop runs inside the test, so the pending deletion is carried out by hand.
            // Until then, code still holding the old map can read it.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QVERIFY(!before);
        } else {
            QCOMPARE(model.data(), before.data()); // an invalid model keeps its last map
        }
    }

    // After every change the model shows the group that now stands at its
    // path, negative indices counted anew.
    void configModelShowsWhatStandsAtItsPath_data()
    {
        QTest::addColumn<QString>("modelPath");
        QTest::addColumn<int>("cmd");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("name");
        using C = ConfigurationCommand;
        // Moving B from 1 to 0 gives B, A, C, so index 1 shows "A". The next row moves A to the
        // end, which gives B, C, A and "C" at index 1. In the third, C goes to the front and
        // stands at index 0.
        QTest::newRow("dragged away to the front")
            << "gridGroups[1]" << int(C::Move) << "gridGroups[1]" << QVariant(0) << "A";
        QTest::newRow("dragged away to the back")
            << "gridGroups[1]" << int(C::Move) << "gridGroups[0]" << QVariant(2) << "C";
        QTest::newRow("dragged onto the path")
            << "gridGroups[0]" << int(C::Move) << "gridGroups[2]" << QVariant(0) << "C";
        // With three groups, [2] and [-1] are the same element, so the model must follow the edit
        // whichever way the command names it.
        QTest::newRow("last, edited by index")
            << "gridGroups[-1]" << int(C::Edit) << "gridGroups[2].name" << QVariant("Z") << "Z";
        QTest::newRow("last, edited from the end")
            << "gridGroups[-1]" << int(C::Edit) << "gridGroups[-1].name" << QVariant("Z") << "Z";
        // The value is a map of fields for the new element, so the fourth group is already named
        // when the model looks up -1 again.
        QTest::newRow("last after an append") << "gridGroups[-1]" << int(C::Append) << "gridGroups"
                                              << QVariant(QVariantMap{{"name", "D"}}) << "D";
        QTest::newRow("last after its removal")
            << "gridGroups[-1]" << int(C::Remove) << "gridGroups[2]" << QVariant() << "B";
    }
    void configModelShowsWhatStandsAtItsPath()
    {
        QFETCH(QString, modelPath);
        QFETCH(int, cmd);
        QFETCH(QString, path);
        QFETCH(QVariant, value);
        QFETCH(QString, name);
        auto p = newPresenter();
        p->setBinaryClientConfiguration(configtest::clientConfig({"A", "B", "C"}, 1, 1));
        ConfigModel model;
        model.setRoot(p->clientRoot());
        model.set_path(modelPath);
        p->modify(ConfigurationCommand::Cmd(cmd), path, value, ConfigurationPresenter::Client);
        QVERIFY(model.valid());
        QCOMPARE(model.data()->value("name"), QVariant(name));
    }

    void mapModelFindsKey()
    {
        auto p = newPresenter();
        auto m = associations();
        p->setBinaryDeviceConfiguration(m);
        ConfigMapModel model;
        model.setRoot(p->deviceRoot());
        model.set_path("associations");
        // set_key() looks for the key before a key field has been named and logs this message.
        // ignoreMessage() has to come before the call that logs, and it also fails the test if the
        // message never arrives.
        QTest::ignoreMessage(QtInfoMsg, "Failed to get key field descriptor, invalid key name?");
        model.set_key(5.0); // a double matches the unsigned key field by value
        model.set_keyField("channelId");
        QVERIFY(model.valid());
        // length() counts the elements of the list, not the matches. Of the two elements with
        // channel 5, the first one, at index 1, is published.
        QCOMPARE(model.length(), 3);
        QCOMPARE(model.dataPath(), QString("associations[1]"));
        QCOMPARE(model.data()->value("enumId"), QVariant(50u));
        QVERIFY(!model.missingKey());

        // It follows edits below its path.
        p->modify(ConfigurationCommand::Edit, "associations[1].channelId", 6, ConfigurationPresenter::Device);
        QCOMPARE(model.dataPath(), QString("associations[2]"));
        QCOMPARE(model.data()->value("enumId"), QVariant(51u));

        // A key that no element holds keeps the last match published.
        model.set_key(7);
        QVERIFY(model.missingKey());
        QCOMPARE(model.dataPath(), QString("associations[2]"));
        QCOMPARE(model.data()->value("enumId"), QVariant(51u));

        QTest::ignoreMessage(QtInfoMsg, "Failed to get key field descriptor, invalid key name?");
        // An unknown key field is treated more strictly than a missing key: the model turns
        // invalid and gives up its length and data path instead of keeping the last match.
        model.set_keyField("nope");
        QVERIFY(!model.valid());
        QCOMPARE(model.length(), 0);
        QVERIFY(model.dataPath().isEmpty());

        QTest::ignoreMessage(QtInfoMsg, "ConfigMapModel must point at a repeated field");
        // The path resolves to a single value, and this model needs a list to search.
        model.set_path("version");
        QVERIFY(!model.valid());
    }

    void variantListModel()
    {
        auto p = newPresenter();
        auto m = associations();
        p->setBinaryDeviceConfiguration(m);
        ConfigVariantListModel model;
        // The spy is attached before binding, so the count of 1 below shows that setting the root
        // while the path is still empty publishes nothing.
        QSignalSpy published(&model, &ConfigVariantListModel::listChanged);
        model.setRoot(p->deviceRoot());
        model.set_path("associations");
        QVERIFY(model.valid());
        QCOMPARE(published.count(), 1);
        QCOMPARE(model.list().size(), 3);
        QCOMPARE(model.list().at(1).toMap(), (QVariantMap{{"channelId", 5u}, {"enumId", 50u}}));

        // This edit brings the count to 2. The same edit again writes 9 over 9 and must not
        // publish.
        p->modify(ConfigurationCommand::Edit, "associations[2].enumId", 9, ConfigurationPresenter::Device);
        QCOMPARE(published.count(), 2);
        p->modify(ConfigurationCommand::Edit, "associations[2].enumId", 9, ConfigurationPresenter::Device);
        p->modify(ConfigurationCommand::Edit, "version", 4,
                  ConfigurationPresenter::Device); // not below its path
        QCOMPARE(published.count(), 2);

        QTest::ignoreMessage(QtInfoMsg,
                             "ConfigVariantListModel must point at a repeated field which is a message type");
        model.set_path("version");
        QVERIFY(!model.valid());
        QCOMPARE(model.list().size(), 3); // the last list stays
        // An unknown field early in the path also leaves the model invalid, index and further
        // pieces notwithstanding.
        model.set_path("nothing[2].associations");
        QVERIFY(!model.valid());

        // Repeated fields and sub-messages of the elements are left out; an empty list is valid.
        p->setBinaryClientConfiguration(configtest::clientConfig({"A"}, 1, 1));
        // The same model moves from the device root to the client root, which also shows that it
        // recovers from an invalid path.
        model.setRoot(p->clientRoot());
        model.set_path("gridGroups[0].gridViews[0].components");
        // QVariantMap returns its keys in sorted order, so they can be compared directly.
        QCOMPARE(model.list().at(0).toMap().keys(), QStringList({"splitRatio", "type"}));
        model.set_path("loggingGroups");
        QVERIFY(model.valid());
        QVERIFY(model.list().isEmpty());
    }

    void channelListModel()
    {
        auto p = newPresenter();
        auto channels = std::make_shared<api::Channels>();
        api::ChannelProperties *c = channels->add_channels();
        // One number carries several channel properties. The id set here is 0x30010005: the low
        // part gives base id 5, bit 16 gives instance 1, and bits 28 and 29 set the user and event
        // flags. No other bit is set, so the string flag reads false and the version 0.
        c->set_id(5u | (1u << 16) | (1u << 28) | (1u << 29));
        c->set_name("Oil pressure");
        c->set_decplaces(2);
        channels->add_channels()->set_name("Second");
        p->setBinaryDeviceConfiguration(channels);
        ConfigChannelListModel model;
        ModelRecorder recorder(&model);
        model.setRoot(p->deviceRoot());
        model.set_path("channels");
        // The roles come from the shared channel table and not from the fields of the message, as
        // they do in ConfigListModel.
        QCOMPARE(model.roleNames(), channelRoleNames());
        const QModelIndex first = model.index(0);
        QCOMPARE(model.data(first, NameRole), QVariant("Oil pressure"));
        QCOMPARE(model.data(first, DecPlacesRole), QVariant(2u));
        QCOMPARE(model.data(first, BaseIdRole), QVariant(5u));
        QCOMPARE(model.data(first, InstanceIdRole), QVariant(1u));
        QCOMPARE(model.data(first, IsUserRole), QVariant(true));
        QCOMPARE(model.data(first, IsEventRole), QVariant(true));
        QCOMPARE(model.data(first, IsStringRole), QVariant(false));
        QCOMPARE(model.data(first, VersionRole), QVariant(0u));
        // These two roles have no value for this channel and give an invalid QVariant, unlike the
        // version, which reads as a valid 0.
        QVERIFY(!model.data(first, AccessLevelRole).isValid());
        QVERIFY(!model.data(first, BaseUnitsRole).isValid());
        // Drops the lines caused by binding the model, so that the next take() holds the edit
        // alone.
        recorder.take();

        // Views hear channel role numbers, never the base model's.
        p->modify(ConfigurationCommand::Edit, "channels[0].name", "Fuel", ConfigurationPresenter::Device);
        QCOMPARE(recorder.take(), QStringList({QStringLiteral("dc 0-0 [%1]").arg(NameRole)}));
        p->modify(ConfigurationCommand::Append, "channels", QVariant(), ConfigurationPresenter::Device);
        // The message held two channels, so the new one is row 2.
        QCOMPARE(recorder.take(), QStringList({"bi 2 2", "ei", "dc 0-2 [256]"}));
        p->modify(ConfigurationCommand::Move, "channels[0]", 1, ConfigurationPresenter::Device);
        // A move changes no row count and is heard as changed data for the whole list. The empty
        // role list tells views to read all roles again.
        QCOMPARE(recorder.take(), QStringList({"dc 0-2 []"}));

        // Elements without the channel fields read from identifier 0.
        p->setBinaryClientConfiguration(configtest::clientConfig({"A"}));
        model.setRoot(p->clientRoot());
        model.set_path("gridGroups");
        // A group has a name field too, so the name role still works. It has no abbreviation,
        // which reads as invalid, and the flags taken from identifier 0 are false.
        QCOMPARE(model.data(model.index(0), NameRole), QVariant("A"));
        QVERIFY(!model.data(model.index(0), AbbreviationRole).isValid());
        QCOMPARE(model.data(model.index(0), IsUserRole), QVariant(false));
    }
};

CORVAK_TEST_MAIN(TestConfigObjectModels)
#include "tst_configobjectmodels.moc"
