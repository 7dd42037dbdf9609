/*
 * Saves a workspace to a file through WorkspacePresenter and loads it back, using a channel
 * database and preferences in a temporary folder. What the file carries depends on the mounted
 * client configuration: a plain one is written as its own serialized bytes, while one that
 * declares fields for preferences and the channel preferences database has them filled by the save
 * and applied to settings and registry by the load. The last two tests cover loads and saves that
 * fail.
 */
#include "channelfixture.h"
#include "channelmanager.h"
#include "configurationpresenter.h"
#include "inmemorycredentialstore.h"
#include "messages_velmoran.pb.h"
#include "settingspresenter.h"
#include "testenvironment.h"
#include "workspacemessages.pb.h"
#include "workspacepresenter.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Members are built in declaration order, and the order matters: registry needs the path of dir,
// settings takes the address of credentials, and workspace is handed three earlier members.
// Destruction runs backwards, so the folder goes last, after the registry that has files in it.
struct Fixture
{
    Fixture()
        : registry(corvak::test::makeLoadedChannelManager(
              corvak::test::writeSmallChannelDatabase(dir.filePath("channels.db")),
              dir.filePath("prefs.db"))),
          settings(&credentials), presenter(registry.get(), "api", api::EnumReflectionAnchor_descriptor()),
          workspace(&presenter, &settings, registry.get())
    {}
    QString file(const QString &name) const { return dir.filePath(name); }

    QTemporaryDir dir;
    std::unique_ptr<ChannelManager> registry;
    corvak::InMemoryCredentialStore credentials;
    corvak::SettingsPresenter settings;
    ConfigurationPresenter presenter;
    WorkspacePresenter workspace;
};

QByteArray readAll(const QString &path)
{
    QFile f(path);
    // A file that cannot be opened gives the same empty result as an empty file.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

class TestWorkspacePresenter : public QObject
{
    Q_OBJECT

private slots:
    void clientConfigurationIsTheWholeFile()
    {
        Fixture f;
        auto config = std::make_shared<api::VelmoranClientConfig>();
        config->add_gridgroups()->set_name("Race");
        f.presenter.setBinaryClientConfiguration(config);
        f.settings.set_host("telemetry.example");

        f.workspace.saveToFile(QUrl::fromLocalFile(f.file("w.bin")));
        QCOMPARE(readAll(f.file("w.bin")), QByteArray::fromStdString(config->SerializeAsString()));

        auto other = std::make_shared<api::VelmoranClientConfig>();
        // Mounting an empty configuration first means that "Race" can only come from the file.
        f.presenter.setBinaryClientConfiguration(other);
        const QByteArray prefsBefore = readAll(f.registry->preferencesDatabaseFilePath());
        QSignalSpy changed(&f.presenter, &ConfigurationPresenter::configChanged);
        QVERIFY(f.workspace.loadFromFile(QUrl::fromLocalFile(f.file("w.bin"))));
        QCOMPARE(changed.size(), 1);
        auto *loaded = static_cast<api::VelmoranClientConfig *>(f.presenter.clientConfiguration().get());
        QCOMPARE(loaded->gridgroups(0).name(), "Race");
        QCOMPARE(readAll(f.registry->preferencesDatabaseFilePath()), prefsBefore);
    }

    void declaredFieldsCarrySettingsAndPreferences()
    {
        Fixture f;
        f.settings.set_host("car7.example");
        auto config = std::make_shared<corvaktest::WorkspaceConfig>();
        config->set_name("bench");
        f.presenter.setBinaryClientConfiguration(config);
        const QByteArray prefs = f.registry->getPreferencesDatabaseAsBytes();
        QVERIFY(!prefs.isEmpty());
        f.workspace.saveToFile(QUrl::fromLocalFile(f.file("w.bin")));
        // The save fills the mounted message itself, so the test sees the new fields through the
        // pointer it kept.
        QVERIFY(!config->preferences().empty());
        QCOMPARE(QByteArray::fromStdString(config->channelpreferencesdb()), prefs);

        // Another installation: other settings, an empty configuration.
        Fixture g;
        g.presenter.setBinaryClientConfiguration(std::make_shared<corvaktest::WorkspaceConfig>());
        QVERIFY(g.workspace.loadFromFile(QUrl::fromLocalFile(f.file("w.bin"))));
        QCOMPARE(g.settings.host(), QStringLiteral("car7.example"));
        QCOMPARE(g.registry->getPreferencesDatabaseAsBytes(), prefs);
        auto *loaded = static_cast<corvaktest::WorkspaceConfig *>(g.presenter.clientConfiguration().get());
        QCOMPARE(loaded->name(), "bench");
    }

    void unreadableFileChangesNothing_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("exists");
        QTest::newRow("missing") << QByteArray() << false;
        // The first five bytes decode as a protobuf tag with wire type 7, which does not exist, so
        // parsing stops at once.
        QTest::newRow("garbage") << QByteArray("\xff\xff\xff\xff\x0f garbage", 13) << true;
        // 0x0a opens field 1 as length-delimited and 0x10 promises 16 bytes, but only "Ra"
        // follows.
        QTest::newRow("truncated") << QByteArray("\x0a\x10Ra", 4) << true;
    }
    void unreadableFileChangesNothing()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, exists);
        Fixture f;
        auto config = std::make_shared<api::VelmoranClientConfig>();
        config->add_gridgroups()->set_name("Keep");
        f.presenter.setBinaryClientConfiguration(config);
        if (exists) {
            // The block closes the file, and so flushes it, before the load reads it.
            QFile out(f.file("bad.bin"));
            QVERIFY(out.open(QIODevice::WriteOnly));
            out.write(content);
        }
        QSignalSpy changed(&f.presenter, &ConfigurationPresenter::configChanged);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Could not read workspace"));
        QVERIFY(!f.workspace.loadFromFile(QUrl::fromLocalFile(f.file("bad.bin"))));
        QCOMPARE(changed.size(), 0);
        // Compares pointers, not contents: a failed load must keep the mounted object, not swap in
        // an equal copy.
        QCOMPARE(f.presenter.clientConfiguration().get(), config.get());
        QCOMPARE(config->gridgroups(0).name(), "Keep");
    }

    void unwritableTargetLeavesNoFile()
    {
        Fixture f;
        f.presenter.setBinaryClientConfiguration(std::make_shared<api::VelmoranClientConfig>());
        const QString target = f.file("missing-folder/w.bin");
        // The test also fails if this message is not logged.
        QTest::ignoreMessage(QtInfoMsg, QRegularExpression("Failed to open file for writing"));
        f.workspace.saveToFile(QUrl::fromLocalFile(target));
        QVERIFY(!QFile::exists(target));
    }
};

CORVAK_TEST_MAIN(TestWorkspacePresenter)
#include "tst_workspacepresenter.moc"
