/*
 * Checks how list models bound to a path in a configuration resolve that path, expose fields as
 * roles and tell views about changes. The usual course is to load a message into a presenter, bind
 * a model to the matching root and path, send a command through modify() and compare the lines a
 * ModelRecorder heard with the expected ones. ConfigListModel comes first, then
 * ConfigEnumListModel and ConfigFieldListModel. The expected lines depend on when the recorder is
 * attached or last emptied, since binding a model to a list that resolves causes a reset too.
 */
#include "configenumlistmodel.h"
#include "configfieldlistmodel.h"
#include "configfixture.h"
#include "configlistmodel.h"
#include "configroot.h"
#include "configurationpresenter.h"
#include "constants.pb.h"
#include "testenvironment.h"

using configtest::ModelRecorder;

namespace {

// The caller owns the presenter. Its roots exist at once but hold no message until a configuration
// is set, a state that unresolvedWithoutReset relies on.
std::unique_ptr<ConfigurationPresenter> newPresenter()
{
    return std::make_unique<ConfigurationPresenter>(nullptr, "api", api::EnumReflectionAnchor_descriptor());
}

} // namespace

// Qt Test runs the private slots as tests. A slot with a _data companion runs once per row of that
// table, and since presenter and model are locals, no row sees the changes of another.
class TestConfigListModels : public QObject
{
    Q_OBJECT
private slots:
    void resolution_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<int>("rows");
        // The configuration under test has three groups of two views, hence 3 rows at the top and
        // 2 below any one group. Index -1 counts from the end and names C. A path that ends in an
        // index names an element rather than a list, so it is not valid here; an empty list is
        // valid with 0 rows.
        QTest::newRow("top list") << "gridGroups" << true << 3;
        QTest::newRow("nested through a negative index") << "gridGroups[-1].gridViews" << true << 2;
        QTest::newRow("indexed last piece") << "gridGroups[0]" << false << 0;
        QTest::newRow("parent out of range") << "gridGroups[9].gridViews" << false << 0;
        QTest::newRow("singular field") << "gridGroups[0].name" << false << 0;
        QTest::newRow("empty list") << "loggingGroups" << true << 0;
    }
    void resolution()
    {
        QFETCH(QString, path);
        QFETCH(bool, valid);
        QFETCH(int, rows);
        auto p = newPresenter();
        p->setBinaryClientConfiguration(configtest::clientConfig({"A", "B", "C"}, 2));
        ConfigListModel model;
        ModelRecorder recorder(&model);
        model.setRoot(p->clientRoot());
        // set_path() tells whether the path changed, not whether it resolved: the first call
        // returns true even for the rows that expect an invalid model, and the same path again
        // returns false.
        QVERIFY(model.set_path(path));
        QVERIFY(!model.set_path(path));
        QCOMPARE(model.valid(), valid);
        QCOMPARE(model.rowCount(), rows);
        QCOMPARE(model.length(), rows);
    }

    void unresolvedWithoutReset()
    {
        auto p = newPresenter();
        ConfigListModel model;
        ModelRecorder recorder(&model);
        QSignalSpy valid(&model, &ConfigListModel::validChanged);
        model.set_path("gridGroups");
        model.setRoot(p->clientRoot()); // a root without a message
        // The model had no rows before and has none now, so neither a reset nor validChanged may
        // be sent.
        QCOMPARE(recorder.take(), QStringList());
        QVERIFY(!model.valid());
        QCOMPARE(valid.count(), 0);

        // A model that showed rows and loses its root's message forgets them.
        p->setBinaryClientConfiguration(configtest::clientConfig({"A"}));
        // Loading a message into the root is enough for the bound model to resolve its path;
        // setRoot() and set_path() are not called again.
        QCOMPARE(recorder.take(), QStringList({"reset"}));
        model.set_path(QString());
        QCOMPARE(recorder.take(), QStringList({"reset"}));
        QCOMPARE(model.rowCount(), 0);
        QVERIFY(!model.valid());
    }

    void rolesOfComponents()
    {
        auto p = newPresenter();
        p->setBinaryClientConfiguration(configtest::clientConfig({"A"}, 1, 3));
        ConfigListModel model;
        model.setRoot(p->clientRoot());
        model.set_path("gridGroups[0].gridViews[0].components");
        const QHash<int, QByteArray> roles = model.roleNames();
        // Roles start at 256, Qt::UserRole, with path and modelData; the element's own fields
        // follow from 258. A singular sub-message gets no single role but one for each of the
        // subfields checked here, named parent_field. The numbers of the field roles depend on the
        // element type, so 258 is type here and name for a group.
        QCOMPARE(roles.value(256), "path");
        QCOMPARE(roles.value(257), "modelData");
        QCOMPARE(roles.value(258), "type");
        QCOMPARE(roles.value(259), "splitRatio");
        QCOMPARE(roles.value(260), "numericalConfig_channelId");
        QCOMPARE(roles.value(263), "numericalConfig_customLabel");
        QCOMPARE(roles.value(264), "buttonConfig_label");
        const QModelIndex row2 = model.index(2);
        QCOMPARE(model.data(row2, 256), QVariant("gridGroups[0].gridViews[0].components[2]"));
        QCOMPARE(model.data(row2, 260), QVariant(2u));
        // modelData carries the whole element with sub-messages nested under their own names,
        // while role 260 reaches the same number through its flattened name. Both give 2 because
        // the fixture numbers components by index.
        QCOMPARE(model.data(row2, 257).toHash().value("numericalConfig").toMap().value("channelId"),
                 QVariant(2.0));
        // An unknown role, a row past the three components and a name that value() cannot find all
        // give an invalid QVariant, unlike an unset field, which reads as its default 0.0.
        QVERIFY(!model.data(model.index(0), 9999).isValid());
        QCOMPARE(model.value("splitRatio", 1), QVariant(0.0));
        QVERIFY(!model.value("splitRatio", 5).isValid());
        QVERIFY(!model.value("numericalConfig_channelId", 0).isValid()); // value() does not split
    }

    void roleWithUnderscoreInItsName()
    {
        auto p = newPresenter();
        auto group = std::make_shared<api::CanTxMessageGroup>();
        group->add_configs()->set_groupname_obsolete("old");
        group->mutable_configs(0)->set_name("frame");
        p->setBinaryDeviceConfiguration(group);
        ConfigListModel model;
        model.setRoot(p->deviceRoot());
        model.set_path("configs");
        // QHash::key() returns 0 when no role has the name, so the bound of 258 checks both that
        // the role exists and that it lies among the field roles.
        const int role = model.roleNames().key("groupName_OBSOLETE");
        QVERIFY(role >= 258);
        // The field was set to "old", yet its role reads as invalid, while the name role of the
        // same row still works.
        QVERIFY(!model.data(model.index(0), role).isValid());
        QCOMPARE(model.data(model.index(0), model.roleNames().key("name")), QVariant("frame"));
        QVERIFY(!model.roleNames().values().contains("signalConfigs")); // repeated messages get no role
    }

    // What views of a model hear after each command of the presenter.
    void followsCommands_data()
    {
        QTest::addColumn<QString>("modelPath");
        QTest::addColumn<int>("cmd");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QStringList>("heard");
        using C = ConfigurationCommand;
        // Appending to three groups inserts row 3. The paths contain indices, so the path role,
        // 256, is then reported for the rows now present, 0 to 3. Removing one of three leaves
        // rows 0 to 1 to report, and a resize to 0 leaves none, so no "dc" line follows it.
        QTest::newRow("append") << "gridGroups" << int(C::Append) << "gridGroups" << QVariant()
                                << QStringList{"bi 3 3", "ei", "dc 0-3 [256]"};
        QTest::newRow("remove") << "gridGroups" << int(C::Remove) << "gridGroups[1]" << QVariant()
                                << QStringList{"br 1 1", "er", "dc 0-1 [256]"};
        QTest::newRow("resize") << "gridGroups[1].gridViews" << int(C::Resize) << "gridGroups[1].gridViews"
                                << QVariant(0) << QStringList{"br 0 1", "er"};
        // With three groups, -1 resolves to row 2, and the model reports that row with the name
        // role alone.
        QTest::newRow("edit through negative index, one role")
            << "gridGroups" << int(C::Edit) << "gridGroups[-1].name" << QVariant("Z")
            << QStringList{"dc 2-2 [258]"};
        // 260 is the role of numericalConfig_channelId, the same number that rolesOfComponents
        // checks.
        QTest::newRow("edit of a sub-message field, one role")
            << "gridGroups[0].gridViews[0].components" << int(C::Edit)
            << "gridGroups[0].gridViews[0].components[1].numericalConfig.channelId" << QVariant(9)
            << QStringList{"dc 1-1 [260]"};
        QTest::newRow("three levels below is not reported")
            << "gridGroups" << int(C::Edit) << "gridGroups[0].gridViews[0].components[0].type" << QVariant(2)
            << QStringList{};
        // gridViews is a repeated message field and has no role of its own, so the model cannot
        // name what changed. It reports the whole list with an empty role list.
        QTest::newRow("field without role reports all")
            << "gridGroups" << int(C::Move) << "gridGroups[0].gridViews[1]" << QVariant(0)
            << QStringList{"dc 0-2 []"};
        // The number of rows stays the same, so a move is heard as changed data over the whole
        // list, not as a removal and an insertion.
        QTest::newRow("move in the list")
            << "gridGroups" << int(C::Move) << "gridGroups[0]" << QVariant(2) << QStringList{"dc 0-2 []"};
        // Rows changed in a list above re-resolve the model only when they move
        // the element its path runs through.
        QTest::newRow("remove before the element above")
            << "gridGroups[1].gridViews" << int(C::Remove) << "gridGroups[0]" << QVariant()
            << QStringList{"reset"};
        // C slides from index 2 to index 1, so the unchanged path now names the list of another
        // group.
        QTest::newRow("remove of the element above") << "gridGroups[1].gridViews" << int(C::Remove)
                                                     << "gridGroups[1]" << QVariant() << QStringList{"reset"};
        QTest::newRow("remove behind the element above")
            << "gridGroups[1].gridViews" << int(C::Remove) << "gridGroups[2]" << QVariant() << QStringList{};
        QTest::newRow("append above")
            << "gridGroups[1].gridViews" << int(C::Append) << "gridGroups" << QVariant() << QStringList{};
        // The append adds a view at the end of the group's list, so view 0, which the model's path
        // runs through, keeps its place.
        QTest::newRow("insert into a sibling list leaves it")
            << "gridGroups[1].gridViews[0].components" << int(C::Append) << "gridGroups[1].gridViews"
            << QVariant() << QStringList{};
        QTest::newRow("other list") << "gridGroups" << int(C::Append) << "loggingGroups" << QVariant()
                                    << QStringList{};
        // A negative index names what stands there after each change.
        QTest::newRow("append above a negative index") << "gridGroups[-1].gridViews" << int(C::Append)
                                                       << "gridGroups" << QVariant() << QStringList{"reset"};
        QTest::newRow("remove of the last element above a negative index")
            << "gridGroups[-1].gridViews" << int(C::Remove) << "gridGroups[2]" << QVariant()
            << QStringList{"reset"};
        // Among three groups, [2] and [-1] are the same element. The model has to compare resolved
        // positions here, since the text of the two paths differs.
        QTest::newRow("append to its list named by a positive index")
            << "gridGroups[-1].gridViews" << int(C::Append) << "gridGroups[2].gridViews" << QVariant()
            << QStringList{"bi 2 2", "ei", "dc 0-2 [256]"};
        QTest::newRow("append to its list named the same way")
            << "gridGroups[-1].gridViews" << int(C::Append) << "gridGroups[-1].gridViews" << QVariant()
            << QStringList{"bi 2 2", "ei", "dc 0-2 [256]"};
        QTest::newRow("edit in its list named by a positive index")
            << "gridGroups[-1].gridViews" << int(C::Edit) << "gridGroups[2].gridViews[1].name"
            << QVariant("Z") << QStringList{"dc 1-1 [258]"};
        QTest::newRow("append to another group's list")
            << "gridGroups[-1].gridViews" << int(C::Append) << "gridGroups[1].gridViews" << QVariant()
            << QStringList{};
        // For this command the path is the source and the value names the target: group 1 receives
        // the content of group 0. The model lies below the target, hence the reset.
        QTest::newRow("overwrite above re-resolves")
            << "gridGroups[1].gridViews[0].components" << int(C::RecursizeOverwrite) << "gridGroups[0]"
            << QVariant("gridGroups[1]") << QStringList{"reset"};
    }
    void followsCommands()
    {
        QFETCH(QString, modelPath);
        QFETCH(int, cmd);
        QFETCH(QString, path);
        QFETCH(QVariant, value);
        QFETCH(QStringList, heard);
        auto p = newPresenter();
        p->setBinaryClientConfiguration(configtest::clientConfig({"A", "B", "C"}, 2, 2));
        ConfigListModel model;
        model.setRoot(p->clientRoot());
        model.set_path(modelPath);
        // The length is read and the recorder attached after binding, so only the command's own
        // effects are compared.
        const int before = model.length();
        ModelRecorder recorder(&model);
        QSignalSpy length(&model, &ConfigListModel::lengthChanged);
        p->modify(ConfigurationCommand::Cmd(cmd), path, value, ConfigurationPresenter::Client);
        QCOMPARE(recorder.take(), heard);
        QCOMPARE(model.length(), model.rowCount());
        // lengthChanged must come once if the length differs and not at all otherwise. Removing
        // group 0 above "gridGroups[1].gridViews" resets the model, but the new list also has 2
        // views, so no signal is due.
        QCOMPARE(length.count(), model.length() == before ? 0 : 1);
    }

    // An element is converted once per change: reads between changes share
    // one value, and every change below the list, however deep, is seen.
    void elementValueConvertedOncePerChange()
    {
        auto p = newPresenter();
        p->setBinaryClientConfiguration(configtest::clientConfig({"A", "B"}, 1, 1));
        ConfigListModel model;
        model.setRoot(p->clientRoot());
        model.set_path("gridGroups");
        const auto read = [&](int row) {
            return model.data(model.index(row), ConfigListModel::ModelDataRole).toHash();
        };
        const QVariantHash first = read(1);
        // Equal contents would not prove that the element was converted once. isSharedWith() holds
        // only if both hashes use the same data block, so the second read must have returned the
        // stored value.
        QVERIFY(read(1).isSharedWith(first));
        QCOMPARE(first.value("name"), QVariant("B"));

        p->modify(ConfigurationCommand::Edit, "gridGroups[1].gridViews[0].components[0].type", 2,
                  ConfigurationPresenter::Client);
        // followsCommands shows that a change this deep sends no dataChanged to views of the group
        // list, but the stored value must still be dropped, or this read would return the old
        // content.
        const QVariantHash deeper = read(1);
        QVERIFY(deeper != first);
        p->modify(ConfigurationCommand::Edit, "gridGroups[1].name", "Z", ConfigurationPresenter::Client);
        QCOMPARE(read(1).value("name"), QVariant("Z"));
        // The order becomes Z, A. Stored values have to follow the elements or be dropped, since a
        // value kept by row number would now show the wrong group. The removal below tests the
        // same for rows that move up.
        p->modify(ConfigurationCommand::Move, "gridGroups[1]", 0, ConfigurationPresenter::Client);
        QCOMPARE(read(0).value("name"), QVariant("Z"));
        QCOMPARE(read(1).value("name"), QVariant("A"));
        p->modify(ConfigurationCommand::Remove, "gridGroups[0]", QVariant(), ConfigurationPresenter::Client);
        QCOMPARE(read(0).value("name"), QVariant("A"));
    }

    void removingTheElementAboveInvalidates()
    {
        auto p = newPresenter();
        p->setBinaryClientConfiguration(configtest::clientConfig({"A", "B", "C"}, 2));
        ConfigListModel model;
        ModelRecorder recorder(&model);
        model.setRoot(p->clientRoot());
        model.set_path("gridGroups[2].gridViews");
        recorder.take();
        // Two groups remain after this, so index 2 names nothing and the model turns invalid. It
        // keeps its path, which is why loading three groups again makes it valid without another
        // set_path().
        p->modify(ConfigurationCommand::Remove, "gridGroups[0]", QVariant(), ConfigurationPresenter::Client);
        QCOMPARE(recorder.take(), QStringList({"reset"}));
        QVERIFY(!model.valid());
        p->setBinaryClientConfiguration(configtest::clientConfig({"A", "B", "C"}, 2));
        QVERIFY(model.valid());
        QCOMPARE(model.rowCount(), 2);
    }

    // --- the enum list model ---

    void enumDisplayText_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        // Spaces go between a lower-case letter and a following capital, and on both sides of a
        // run of digits. A run of capitals stays together: "AutoSelectUsingGPS" ends in "GPS", and
        // "SetLED3" becomes "Set LED 3".
        QTest::newRow("1") << "NoGauge"
                           << "No Gauge";
        QTest::newRow("2") << "CroppedImage"
                           << "Cropped Image";
        QTest::newRow("3") << "AutoSelectUsingGPS"
                           << "Auto Select Using GPS";
        QTest::newRow("4") << "Periodic10Hz"
                           << "Periodic 10 Hz";
        QTest::newRow("5") << "CAN1"
                           << "CAN 1";
        QTest::newRow("6") << "SetLED3"
                           << "Set LED 3";
        QTest::newRow("7") << "X"
                           << "X";
    }
    void enumDisplayText()
    {
        QFETCH(QString, name);
        QFETCH(QString, text);
        QCOMPARE(ConfigEnumListModel::enumDisplayText(name), text);
    }

    void enumListModel()
    {
        auto p = newPresenter();
        ConfigEnumListModel model;
        ModelRecorder recorder(&model);
        QVERIFY(model.set_name("GaugeType"));
        QCOMPARE(recorder.take(), QStringList()); // no root yet
        QVERIFY(model.set_root(p->clientRoot()));
        QCOMPARE(recorder.take(), QStringList({"reset"}));
        // The rows read here follow the enum's numbers: row 3 holds number 3, and 13 is the number
        // of "Layer Group". textToNumber() expects the display text with its spaces, and gives -1
        // for text it does not know; numberToText() gives an empty string for an unknown number.
        QCOMPARE(model.rowCount(), 14);
        QCOMPARE(model.data(model.index(3), ConfigEnumListModel::NumberRole), QVariant(3));
        QCOMPARE(model.data(model.index(3), ConfigEnumListModel::TextRole), QVariant("Dial"));
        QCOMPARE(model.textToNumber("Cropped Image"), 8);
        QCOMPARE(model.textToNumber("Nothing Like It"), -1);
        QCOMPARE(model.numberToText(13), QString("Layer Group"));
        QCOMPARE(model.numberToText(99), QString());

        // An unknown enum name is handled like a cleared one: the rows go with a reset and the
        // model is left empty.
        model.set_name("NoSuchEnum");
        QCOMPARE(recorder.take(), QStringList({"reset"}));
        QCOMPARE(model.rowCount(), 0);
        model.set_name("GaugeType");
        recorder.take();
        // Clearing the name drops the rows with a reset, so views stay consistent.
        model.set_name(QString());
        QCOMPARE(recorder.take(), QStringList({"reset"}));
        QCOMPARE(model.rowCount(), 0);
    }

    // --- the field list model ---

    void fieldListModel_data()
    {
        QTest::addColumn<int>("cmd");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QStringList>("heard");
        QTest::addColumn<int>("rows");
        using C = ConfigurationCommand;
        // The field starts with three values, so growing it to five inserts rows 3 to 4 and one
        // append inserts row 3.
        QTest::newRow("resize the field")
            << int(C::Resize) << "table.columnHeaders" << QVariant(5) << QStringList{"bi 3 4", "ei"} << 5;
        QTest::newRow("append a value")
            << int(C::Append) << "table.columnHeaders" << QVariant(7.5) << QStringList{"bi 3 3", "ei"} << 4;
        // Unlike ConfigListModel, this model does not single out the edited row: a change to value
        // 1 is reported for rows 0 to 2 with Qt::DisplayRole, which is 0.
        QTest::newRow("edit one value reports all")
            << int(C::Edit) << "table.columnHeaders[1]" << QVariant(11) << QStringList{"dc 0-2 [0]"} << 3;
        // The command names the table that contains the field, not the field itself, so the model
        // resets instead of reporting removed rows, and ends with 2 of its 3 rows.
        QTest::newRow("table resize above resets")
            << int(C::TableResize) << "table" << QVariant(QSize(2, 2)) << QStringList{"reset"} << 2;
        QTest::newRow("other field") << int(C::Resize) << "table.rowHeaders" << QVariant(5) << QStringList{}
                                     << 3;
    }
    void fieldListModel()
    {
        QFETCH(int, cmd);
        QFETCH(QString, path);
        QFETCH(QVariant, value);
        QFETCH(QStringList, heard);
        QFETCH(int, rows);
        auto p = newPresenter();
        auto m = std::make_shared<api::TableChannel>();
        m->mutable_table()->set_columncount(3);
        for (double h : {10, 20, 30})
            m->mutable_table()->add_columnheaders(h);
        // The message goes in as the device configuration, so the model must use deviceRoot() and
        // modify() must be told Device; a client root would not hold this table.
        p->setBinaryDeviceConfiguration(m);
        ConfigFieldListModel model;
        model.setRoot(p->deviceRoot());
        model.set_path("table.columnHeaders");
        QVERIFY(model.valid());
        QCOMPARE(model.data(model.index(2), Qt::DisplayRole), QVariant(30.0));
        // Values are answered for display only; the edit role gives an invalid QVariant.
        QVERIFY(!model.data(model.index(2), Qt::EditRole).isValid());
        ModelRecorder recorder(&model);
        p->modify(ConfigurationCommand::Cmd(cmd), path, value, ConfigurationPresenter::Device);
        QCOMPARE(recorder.take(), heard);
        QCOMPARE(model.rowCount(), rows);
    }
};

CORVAK_TEST_MAIN(TestConfigListModels)
#include "tst_configlistmodels.moc"
