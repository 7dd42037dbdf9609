/*
 * Hosts the QML view tests: one Setup object owns the registry, the live models, the settings and
 * the configuration presenter, and publishes them to each test engine as context properties. The
 * objects are built once, when the first engine arrives, and are shared after that, so state left
 * by one test case is seen by the next unless it calls the reset functions. QML tests feed values,
 * move the clock and replace the layout through "setup", then look at the views or at the text and
 * counts read back from the shared client configuration.
 */
#include "batchrecorder.h"
#include "channelmanager.h"
#include "channelqmltypes.h"
#include "configurationpresenter.h"
#include "configurationqmltypes.h"
#include "constants.pb.h"
#include "inmemorycredentialstore.h"
#include "livedatalistmodel.h"
#include "liveeventlistmodel.h"
#include "liveqmltypes.h"
#include "liveregistry.h"
#include "manualclock.h"
#include "messages_velmoran.pb.h"
#include "realtimechanneldata.h"
#include "settingspresenter.h"
#include "testenvironment.h"
#include "viewwarnings.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QtQuickTest>

// Gives the views what a window has: the registry, the live models and the
// client configuration ("config"), the models on a manual clock that "setup"
// moves.
class Setup : public QObject
{
    Q_OBJECT
public:
    // The id is a double because that is what a QML number is; it is turned back into a raw
    // channel id here. The models get their batch directly, without going through a connection.
    Q_INVOKABLE void feedValue(double id, const QVariant &value)
    {
        data->updateValues(0, values({{CorvakId::Raw(id), value}}));
    }
    Q_INVOKABLE void feedRealtime(double id, const QVariant &value)
    {
        realtime->realtimeChannelValuesUpdate(0, values({{CorvakId::Raw(id), value}}));
    }
    // One group holding one grid of rows x columns whose components have the given types.
    Q_INVOKABLE void resetGrid(int rows, int columns, const QList<int> &types)
    {
        auto client = std::make_shared<api::VelmoranClientConfig>();
        api::GridView *grid = client->add_gridgroups()->add_gridviews();
        grid->set_rows(rows);
        grid->set_columns(columns);
        for (int type : types)
            grid->add_components()->set_type(api::DynoComponentType(type));
        // The same message is held here and handed to the presenter. describe(), componentCount()
        // and channelIdOf() read this copy of the pointer, so both must be replaced together or
        // the tests would inspect a stale layout.
        m_client = client;
        presenter->setBinaryClientConfiguration(client);
        // Undo must not lead from this layout back into the one of an earlier test case.
        presenter->clearUndoStack();
    }
    // Groups of the given names, each with gridsEach grids of one cell.
    Q_INVOKABLE void resetGroups(const QStringList &names, int gridsEach)
    {
        auto client = std::make_shared<api::VelmoranClientConfig>();
        for (const QString &name : names) {
            api::GridViewGroup *group = client->add_gridgroups();
            group->set_name(name.toStdString());
            for (int v = 0; v < gridsEach; ++v) {
                api::GridView *grid = group->add_gridviews();
                // Grids are numbered within their group: names {"A", "B"} with gridsEach 2 give
                // A0, A1, B0 and B1.
                grid->set_name((name + QString::number(v)).toStdString());
                grid->set_rows(1);
                grid->set_columns(1);
                grid->add_components();
            }
        }
        m_client = client;
        presenter->setBinaryClientConfiguration(client);
        presenter->clearUndoStack();
        // The settings outlive the layout, so a selection made in an earlier case would otherwise
        // point at a group or grid the new layout may not have.
        settings->set_currentGridGroupIndex(0);
        settings->set_currentGridViewIndex(0);
    }
    // The layout as text: "group[grid rows x columns: components, ...]; ...".
    Q_INVOKABLE QString describe() const
    {
        // The number after the colon is the count of components. After resetGroups(["A"], 2) the
        // text is "A[A0 1x1:1, A1 1x1:1]".
        QStringList groups;
        for (const auto &g : m_client->gridgroups()) {
            QStringList grids;
            for (const auto &v : g.gridviews())
                grids << QStringLiteral("%1 %2x%3:%4")
                             .arg(QString::fromStdString(v.name()))
                             .arg(v.rows())
                             .arg(v.columns())
                             .arg(v.components_size());
            groups << QString::fromStdString(g.name()) + "[" + grids.join(", ") + "]";
        }
        return groups.join("; ");
    }
    // Looks at the first grid of the first group only, so resetGrid() or a resetGroups() that made
    // at least one grid must have run before; m_client is null until then.
    Q_INVOKABLE int componentCount() const { return m_client->gridgroups(0).gridviews(0).components_size(); }
    Q_INVOKABLE double channelIdOf(int component) const
    {
        return m_client->gridgroups(0).gridviews(0).components(component).numericalconfig().channelid();
    }
    Q_INVOKABLE void feedEvent(double id) { events->updateEvents(0, values({{CorvakId::Raw(id), 1}})); }
    Q_INVOKABLE void advance(int ms)
    {
        // The clock has to move before the scans, because they judge the channels by the time it
        // shows. Scanning here by hand makes the status change happen within the call, with no
        // waiting in the test.
        clock.advance(ms);
        data->scanChannelStatus();
        realtime->scanChannelStatus();
    }
    Q_INVOKABLE double epochMs() const { return double(clock.epochMs()); }
    Q_INVOKABLE void reset()
    {
        // Only the data and event lists are emptied. The realtime values, the clock and the layout
        // stay as they are.
        data->clear();
        events->clear();
    }
    // The component created in a context of its own whose windowIndex names
    // the window, as in that window's engine; the caller destroys it.
    Q_INVOKABLE QObject *createInWindow(QQmlComponent *component, QQuickItem *parent, int windowIndex)
    {
        auto *context = new QQmlContext(component->creationContext(), parent);
        // Set before creation so that bindings find this value first; it hides the windowIndex of
        // 0 that the root context carries.
        context->setContextProperty(QStringLiteral("windowIndex"), windowIndex);
        QObject *object = component->beginCreate(context);
        // The parent is set between beginCreate() and completeCreate(), so bindings that use it
        // already find it when they are first evaluated.
        if (auto *item = qobject_cast<QQuickItem *>(object))
            item->setParentItem(parent);
        component->completeCreate();
        // beginCreate() leaves the object under C++ ownership, and QML refuses destroy() on such
        // an object. Handing it to JavaScript lets the calling test destroy it.
        QQmlEngine::setObjectOwnership(object, QQmlEngine::JavaScriptOwnership);
        return object;
    }
    // Loads the small channel database with the rows (SQL values of its
    // channels table) added, as a device's database holding them; false when it
    // does not load. restoreChannels() goes back to the small one.
    Q_INVOKABLE bool loadChannelsWith(const QString &rows)
    {
        // The counter gives each load a file of its own, so a database loaded earlier is not
        // overwritten.
        const QString path = corvak::test::writeSqlDatabase(
            corvak::test::isolatedRoot() + QStringLiteral("/db/channels-%1.db").arg(++m_databases),
            corvak::test::smallChannelDatabaseSql() +
                QStringLiteral("INSERT INTO channels VALUES %1;").arg(rows));
        if (path.isEmpty())
            return false;
        // Remembered on the first call only. A second call without a restore in between would
        // otherwise store the path of an enlarged database as the small one.
        if (m_smallDatabase.isEmpty())
            m_smallDatabase = registry->channelsDatabaseFilePath();
        registry->setChannelsDatabaseFilePath(path);
        registry->loadFixedChannelsFromDatabaseFile();
        return registry->ready();
    }
    Q_INVOKABLE bool restoreChannels()
    {
        // Nothing was ever swapped, so the small database is still loaded.
        if (m_smallDatabase.isEmpty())
            return true;
        registry->setChannelsDatabaseFilePath(m_smallDatabase);
        registry->loadFixedChannelsFromDatabaseFile();
        return registry->ready();
    }
    // Warnings the panels raised since the last call; each test case ends by asking.
    Q_INVOKABLE QString takeViewWarnings() { return ViewWarnings::take(); }
    Q_INVOKABLE QString grabFolder() const { return qEnvironmentVariable("CORVAK_GRAB_DIR"); }

public slots:
    void qmlEngineAvailable(QQmlEngine *engine)
    {
        // Qt Quick Test calls this slot by name for every engine it creates. Types and models are
        // made for the first one; later engines only get the context properties below.
        if (!registry) {
            ViewWarnings::install({QStringLiteral("Corvak/Views/"), QStringLiteral("/qml/")});
            registerChannelQmlTypes();
            registerConfigurationQmlTypes();
            registerLiveQmlTypes();
            registry = makeLiveRegistry();
            data = std::make_unique<LiveDataListModel>(registry.get());
            data->setClock(&clock);
            events = std::make_unique<LiveEventListModel>(registry.get());
            events->setClock(&clock);
            realtime = std::make_unique<RealtimeChannelData>(registry.get());
            realtime->setClock(&clock);
            settings = std::make_unique<corvak::SettingsPresenter>(&credentials);
            presenter = std::make_unique<ConfigurationPresenter>(registry.get(), "api",
                                                                 api::EnumReflectionAnchor_descriptor());
        }
        engine->addImportPath(QStringLiteral("qrc:/modules"));
        QQmlContext *context = engine->rootContext();
        context->setContextProperty(QStringLiteral("channelManager"), registry.get());
        context->setContextProperty(QStringLiteral("liveDataListModel"), data.get());
        context->setContextProperty(QStringLiteral("liveEventListModel"), events.get());
        context->setContextProperty(QStringLiteral("realtimeChannelData"), realtime.get());
        context->setContextProperty(QStringLiteral("config"), presenter.get());
        context->setContextProperty(QStringLiteral("settingsPresenter"), settings.get());
        context->setContextProperty(QStringLiteral("windowIndex"), 0);
        context->setContextProperty(QStringLiteral("setup"), this);
    }

private:
    // Members are destroyed in reverse order, so the order matters: the clock and the registry
    // come before the models that hold pointers to them, and the credentials before the settings
    // presenter.
    ManualClock clock;
    std::unique_ptr<ChannelManager> registry;
    std::unique_ptr<LiveDataListModel> data;
    std::unique_ptr<LiveEventListModel> events;
    std::unique_ptr<RealtimeChannelData> realtime;
    std::unique_ptr<ConfigurationPresenter> presenter;
    std::shared_ptr<api::VelmoranClientConfig> m_client;
    corvak::InMemoryCredentialStore credentials;
    std::unique_ptr<corvak::SettingsPresenter> settings;
    QString m_smallDatabase;
    int m_databases = 0;
};

int main(int argc, char **argv)
{
    // Comes first so that nothing built afterwards, Setup included, reads the environment before
    // it is isolated.
    corvak::test::isolateEnvironment();
    QTEST_SET_MAIN_SOURCE_PATH
    Setup setup;
    return quick_test_main_with_setup(argc, argv, "tst_liveviews", QUICK_TEST_SOURCE_DIR, &setup);
}

#include "tst_liveviews.moc"
