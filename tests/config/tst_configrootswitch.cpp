/*
 * Moves one model instance from one configuration root to another and checks what it announces and
 * what it still hears, for six model types. The shared template builds two presenters, hands their
 * client roots to the model in turn, changes the root that was left, then the one being followed,
 * and finally takes the root away. The slots differ in model type, in path and in the key set on
 * the map model beforehand. SignalCounter proves the silence by spying on the model's signals.
 */
#include "configfieldlistmodel.h"
#include "configfixture.h"
#include "configlistmodel.h"
#include "configmapmodel.h"
#include "configmodel.h"
#include "configroot.h"
#include "configtablemodel.h"
#include "configurationpresenter.h"
#include "configvariantlistmodel.h"
#include "constants.pb.h"
#include "testenvironment.h"

#include <QMetaMethod>

#include <vector>

namespace {

std::unique_ptr<ConfigurationPresenter> newPresenter(const QStringList &groups)
{
    auto p = std::make_unique<ConfigurationPresenter>(nullptr, "api", api::EnumReflectionAnchor_descriptor());
    p->setBinaryClientConfiguration(configtest::clientConfig(groups, 1));
    return p;
}

// Counts every signal an object emits.
class SignalCounter
{
public:
    explicit SignalCounter(QObject *object)
    {
        const QMetaObject *meta = object->metaObject();
        // methodCount() includes inherited methods and the loop starts at 0, so signals of base
        // classes, such as destroyed() of QObject, are counted too.
        for (int i = 0; i < meta->methodCount(); ++i) {
            if (meta->method(i).methodType() == QMetaMethod::Signal)
                m_spies.push_back(std::make_unique<QSignalSpy>(object, meta->method(i)));
        }
    }
    qsizetype count() const
    {
        qsizetype n = 0;
        for (const auto &spy : m_spies)
            n += spy->count();
        return n;
    }

private:
    std::vector<std::unique_ptr<QSignalSpy>> m_spies;
};

// A model follows exactly one root: it announces each new root once, resolves
// in it, and hears nothing more from the root it left.
template <typename Model> void checkFollowsOneRoot(Model &model, const QString &path)
{
    auto first = newPresenter({"A", "B"});
    auto second = newPresenter({"A"});
    model.set_path(path);
    QSignalSpy rootChanged(&model, &Model::rootChanged);

    model.setRoot(first->clientRoot());
    // Setting the same root again has to stay silent: two calls, one rootChanged.
    model.setRoot(first->clientRoot());
    QCOMPARE(rootChanged.count(), 1);
    QVERIFY(model.valid());

    model.setRoot(second->clientRoot());
    QCOMPARE(rootChanged.count(), 2);
    QCOMPARE(rootChanged.last().first().template value<ConfigRoot *>(), second->clientRoot());
    QVERIFY(model.valid());

    // The counter is created after the switch, so the signals of the switch itself stay out of it.
    // Five changes to the first root follow; a connection left behind would lift the count above
    // 0.
    SignalCounter emitted(&model);
    first->modify(ConfigurationCommand::Edit, "gridGroups[0].name", "X", ConfigurationPresenter::Client);
    first->modify(ConfigurationCommand::Append, "gridGroups", QVariantMap{{"name", "C"}},
                  ConfigurationPresenter::Client);
    first->modify(ConfigurationCommand::Remove, "gridGroups[0]", QVariant(), ConfigurationPresenter::Client);
    first->setBinaryClientConfiguration(configtest::clientConfig({"D"}));
    first->close();
    QCOMPARE(emitted.count(), 0);

    // The root it follows still reaches it.
    second->setBinaryClientConfiguration(configtest::clientConfig({"A", "E"}, 2));
    QVERIFY(emitted.count() > 0);

    model.setRoot(nullptr);
    QCOMPARE(rootChanged.count(), 3);
    QVERIFY(!model.valid());
}

} // namespace

class TestConfigRootSwitch : public QObject
{
    Q_OBJECT
private slots:
    void listModel()
    {
        ConfigListModel model;
        checkFollowsOneRoot(model, "gridGroups");
    }
    void fieldListModel()
    {
        ConfigFieldListModel model;
        checkFollowsOneRoot(model, "gridGroups");
    }
    void mapModel()
    {
        ConfigMapModel model;
        model.set_keyField("name");
        // Group A is in both roots that the template mounts, so the key has an entry before and
        // after the switch.
        model.set_key("A");
        checkFollowsOneRoot(model, "gridGroups");
    }
    void variantListModel()
    {
        ConfigVariantListModel model;
        checkFollowsOneRoot(model, "gridGroups");
    }
    void messageModel()
    {
        ConfigModel model;
        checkFollowsOneRoot(model, "gridGroups[0]");
    }
    void tableModel()
    {
        // A path whose parent resolves: the model is valid though it names no table.
        ConfigTableModel model;
        checkFollowsOneRoot(model, "table");
    }
};

CORVAK_TEST_MAIN(TestConfigRootSwitch)
#include "tst_configrootswitch.moc"
