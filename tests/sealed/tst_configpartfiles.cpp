/*
 * Drives FileSave and FileLoad commands through a ConfigurationPresenter and checks what reaches
 * the file, the configuration, the recorded signals and the log. Most tests save one message of a
 * configuration to a temporary sealed file, mount a fresh configuration and load the file at a
 * chosen path, so the result cannot come from state left in memory. One presenter and one
 * temporary folder serve the whole class, so a test mounts its own configuration before it acts.
 * Recorders and log captures are created after the setup commands, which keeps them to the command
 * under test.
 */
#include "alterfile.h"
#include "configfixture.h"
#include "configroot.h"
#include "configurationpresenter.h"
#include "constants.pb.h"
#include "lockedfolder.h"
#include "logcapture.h"
#include "sealedbytes.h"
#include "sealedpartfile.h"
#include "testenvironment.h"
#include "testmessages.pb.h"

#include <QDir>
#include <QTemporaryDir>
#include <QUrl>

using configtest::RootRecorder;

namespace {

// Gives a local path the file scheme. Tests about paths without a scheme pass QUrl(path) to modify
// themselves.
QString url(const QString &path)
{
    return QUrl::fromLocalFile(path).toString();
}

// Serialised bytes cover nested messages too, so one comparison shows whether anything in a
// message differs.
std::string wire(const google::protobuf::Message &m)
{
    return m.SerializeAsString();
}

} // namespace

class TestConfigPartFiles : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;
    ConfigurationPresenter m_presenter{nullptr, "api", api::EnumReflectionAnchor_descriptor()};
    // Shared with the presenter, not copied: a load changes this very object, which is why tests
    // read the results straight from it.
    std::shared_ptr<api::VelmoranClientConfig> m_config;

    // Puts a new configuration in place of the old one, so a part loaded later lands in a
    // different object from the one it was saved from. Each name becomes a group, and its views
    // are named after it: "B" with two views has "B/1" as its second.
    void mount(const QStringList &groups, int views = 0)
    {
        m_config = configtest::clientConfig(groups, views, 2);
        m_presenter.setBinaryClientConfiguration(m_config);
    }
    // Works on the client root only; the test for the device root calls modify directly. False
    // means the command failed, and tests that drop the result judge by the configuration instead.
    bool command(ConfigurationCommand::Cmd cmd, const QString &path, const QString &file)
    {
        return m_presenter.modify(nullptr, cmd, path, url(file), ConfigurationPresenter::Client);
    }
    QString file(const QString &name) const { return m_dir.filePath(name); }
    // A part file of group g of a fresh configuration of A, B.
    QString savedGroup(int g)
    {
        // Leaves this configuration mounted, so a caller can compare the file with m_config until
        // it mounts another.
        mount({"A", "B"}, 2);
        const QString path = file(QStringLiteral("group%1.gridgroup").arg(g));
        // A refused save yields an empty path, not the name of a file that was never written.
        if (!command(ConfigurationCommand::FileSave, QStringLiteral("gridGroups[%1]").arg(g), path))
            return {};
        return path;
    }

private slots:
    void savedFileLayout()
    {
        const QString path = savedGroup(0);
        QByteArray plain;
        // Reading through readSealedFile removes the sealing, so the checks below see the plain
        // layout.
        QVERIFY(readSealedFile(path, plain));
        const QByteArray header("api.GridViewGroup 1");
        QCOMPARE(plain.left(header.size()), header);
        // The header takes 19 bytes here, so 1005 zero bytes pad it to 1024, where the message
        // begins.
        QCOMPARE(plain.mid(header.size(), 1024 - header.size()), QByteArray(1024 - header.size(), '\0'));
        QCOMPARE(plain.mid(1024).toStdString(), wire(m_config->gridgroups(0)));
    }

    // Where a loaded part goes, by the path's last piece, and what is announced.
    void loadTargets_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QStringList>("signals_");
        // savedGroup(1) saves B, the second group. Appended to A and B it becomes the element at
        // index 2, the position in the first signal.
        QTest::newRow("list appends") << "gridGroups" << QStringList{"A", "B", "B"}
                                      << QStringList{"bi gridGroups 2 2", "ei gridGroups", "cc"};
        QTest::newRow("element replaced")
            << "gridGroups[0]" << QStringList{"B", "B"} << QStringList{"dc gridGroups[0]", "cc"};
        // The trailing dot leaves nothing after the parent. The groups end up as in the row above,
        // but the change is announced as "mc" instead of "dc".
        QTest::newRow("empty last piece replaces the parent")
            << "gridGroups[0]." << QStringList{"B", "B"} << QStringList{"mc", "cc"};
    }
    void loadTargets()
    {
        QFETCH(QString, path);
        QFETCH(QStringList, names);
        QFETCH(QStringList, signals_);
        const QString part = savedGroup(1);
        // The saved group had two views and these groups have none, so views found after the load
        // can only come from the file.
        mount({"A", "B"});
        RootRecorder recorder(m_presenter.clientRoot(), &m_presenter);
        LogCapture log;
        QVERIFY(command(ConfigurationCommand::FileLoad, path, part));
        QCOMPARE(configtest::groupNames(*m_config), names);
        QCOMPARE(recorder.take(), signals_);
        // The header names the type the path expects, so the type check must stay quiet.
        QVERIFY(!log.contains("Incorrect message type"));
        // The whole group arrived, its views too; a load leaves nothing to undo.
        const int loaded = path == "gridGroups" ? 2 : 0;
        // Index 2 is the appended group; both element rows overwrite index 0.
        QCOMPARE(m_config->gridgroups(loaded).gridviews_size(), 2);
        QCOMPARE(m_config->gridgroups(loaded).gridviews(1).name(), "B/1");
        QVERIFY(m_presenter.undoStacks().isEmpty());
    }

    // An empty path addresses the root message. The load replaces the list and does not append to
    // it, otherwise A would still stand before X, Y and Z.
    void wholeRootFromTheEmptyPath()
    {
        mount({"X", "Y", "Z"});
        const QString path = file("client.part");
        command(ConfigurationCommand::FileSave, "", path);
        mount({"A"});
        command(ConfigurationCommand::FileLoad, "", path);
        QCOMPARE(configtest::groupNames(*m_config), (QStringList{"X", "Y", "Z"}));
    }

    // The part holds a grid view where a group is expected. The mismatch is only reported: the
    // bytes are still parsed as a group, and the view's name "A/0" turns up as the new group's
    // name.
    void otherMessageTypeIsReportedAndStillLoaded()
    {
        mount({"A"}, 1);
        const QString grid = file("view.datagrid");
        command(ConfigurationCommand::FileSave, "gridGroups[0].gridViews[0]", grid);
        // Must come before the command, and also fails the test if the message does not appear.
        QTest::ignoreMessage(QtInfoMsg, "Incorrect message type");
        command(ConfigurationCommand::FileLoad, "gridGroups", grid);
        QCOMPARE(configtest::groupNames(*m_config), (QStringList{"A", "A/0"}));
    }

    // Loads a grid view into "child", a field that is not a list. No mismatch is reported here,
    // unlike with gridGroups.
    void singularFieldTakesAnyPartWithoutHeaderCheck()
    {
        auto all = std::make_shared<configtest::AllTypes>();
        all->mutable_leaf()->set_label("kept");
        m_presenter.setBinaryDeviceConfiguration(all);
        // The client configuration only supplies a part to save; the presenter holds it beside the
        // device one set above.
        mount({"G"}, 1);
        const QString grid = file("leaf.datagrid");
        command(ConfigurationCommand::FileSave, "gridGroups[0].gridViews[0]", grid);
        RootRecorder recorder(m_presenter.deviceRoot());
        LogCapture log;
        m_presenter.modify(nullptr, ConfigurationCommand::FileLoad, "child", url(grid),
                           ConfigurationPresenter::Device);
        QVERIFY(!log.contains("Incorrect message type"));
        QCOMPARE(recorder.take(), QStringList{"dc child"});
        QVERIFY(all->has_child());
        // Only the addressed field may change, so its sibling keeps its label.
        QCOMPARE(all->leaf().label(), "kept");
    }

    // The part has a header and no message bytes. Loading replaces the element with a default
    // message; merging nothing into it would have kept the name B and its view.
    void shortPartClearsTheTarget()
    {
        const QString path = file("header-only.gridgroup");
        QVERIFY(writeSealedPartFile(path, "api.GridViewGroup 1", {}));
        mount({"A", "B"}, 1);
        LogCapture log;
        command(ConfigurationCommand::FileLoad, "gridGroups[1]", path);
        QCOMPARE(configtest::groupNames(*m_config), (QStringList{"A", ""}));
        QCOMPARE(m_config->gridgroups(1).gridviews_size(), 0);
        QVERIFY(!log.contains("Incorrect message type"));
    }

    // Nothing in the configuration changes, and the file is read before the path is looked at.
    void refusedLoads_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("fileKind");
        QTest::addColumn<QStringList>("reports");
        // Both the file and the path are bad, yet only the file is reported, which shows the order
        // of the two steps.
        QTest::newRow("missing file, bad path")
            << "nothing[3].here"
            << "missing" << QStringList{"Cannot open file", "Failed to load file"};
        QTest::newRow("tampered file")
            << "gridGroups"
            << "tampered" << QStringList{"Attemping to open a tampered with file", "Failed to load file"};
        // An empty container is authentic but unpacks to zero bytes, hence the 0 in the report.
        QTest::newRow("empty container")
            << "gridGroups"
            << "empty" << QStringList{"Failed to unpack file 0", "Failed to load file"};
        QTest::newRow("no url") << "gridGroups"
                                << "not a url" << QStringList{"Cannot open file", "Failed to load file"};
        // The lookup already fails at the parent, so the report speaks of the path; the next row
        // has a good parent and an unknown field.
        QTest::newRow("parent path") << "loggingGroups[4].pages"
                                     << "good" << QStringList{"Invalid path \"loggingGroups[4].pages\""};
        QTest::newRow("unknown field") << "nosuch[0]"
                                       << "good" << QStringList{"Invalid field \"nosuch[0]\""};
        // Two groups are mounted, so index 2 is the first past the end.
        QTest::newRow("missing element") << "gridGroups[2]"
                                         << "good" << QStringList{"Failed to get indexed message"};
        QTest::newRow("negative element") << "gridGroups[-1]"
                                          << "good" << QStringList{"Failed to get indexed message"};
        // Refused as well, with no report beyond the modifyImpl lines that the loop in
        // refusedLoads drops.
        QTest::newRow("scalar field") << "gridGroups[0].name"
                                      << "good" << QStringList{};
    }
    void refusedLoads()
    {
        QFETCH(QString, path);
        QFETCH(QString, fileKind);
        QFETCH(QStringList, reports);
        // A good part is made first; the branches below then point elsewhere, damage it or
        // overwrite it with an empty one.
        QString part = savedGroup(0);
        if (fileKind == "missing") {
            part = file("missing.gridgroup");
        } else if (fileKind == "tampered") {
            QVERIFY(alterFileByte(part, 40, 0x04));
        } else if (fileKind == "empty") {
            QVERIFY(writeSealedFile(part, {}));
        }
        mount({"A", "B"}, 1);
        // Taken after the mount, so it describes the configuration the load is aimed at.
        const std::string before = wire(*m_config);
        RootRecorder recorder(m_presenter.clientRoot(), &m_presenter);
        LogCapture log;
        // A load that loads nothing is a failed command: nothing is published.
        if (fileKind == "not a url")
            QVERIFY(!m_presenter.modify(nullptr, ConfigurationCommand::FileLoad, path, "group.gridgroup",
                                        ConfigurationPresenter::Client));
        else
            QVERIFY(!command(ConfigurationCommand::FileLoad, path, part));
        QCOMPARE(wire(*m_config), before);
        QCOMPARE(recorder.take(), QStringList{});
        QStringList seen;
        for (const QString &line : log.lines()) {
            // The reason the system gives for a file it cannot open is its own.
            if (line.startsWith("Cannot open file"))
                seen << "Cannot open file";
            else if (!line.startsWith("ConfigurationPresenter::modifyImpl"))
                seen << line;
        }
        // The lines are compared in order, so the reports must also come in the listed sequence.
        QCOMPARE(seen, reports);
    }

    // A save that writes nothing fails the command, publishes nothing and says why.
    void refusedSaves_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("reason");
        // Only A is mounted, so index 3 names nothing to save.
        QTest::newRow("path") << "gridGroups[3]"
                              << "none.gridgroup"
                              << "Invalid path \"gridGroups[3]\"";
        QTest::newRow("folder") << "gridGroups[0]"
                                << "no/folder/x.gridgroup"
                                << "Failed to open file for writing";
    }
    void refusedSaves()
    {
        QFETCH(QString, path);
        QFETCH(QString, file);
        QFETCH(QString, reason);
        mount({"A"});
        RootRecorder recorder(m_presenter.clientRoot(), &m_presenter);
        LogCapture log;
        // The local variable hides the member function of the same name, hence this->.
        QVERIFY(!command(ConfigurationCommand::FileSave, path, this->file(file)));
        QVERIFY(!QFile::exists(this->file(file)));
        QCOMPARE(recorder.take(), QStringList{});
        QCOMPARE(log.count(reason), 1);
        // The general report belongs to a write that was tried. A bad path stops the command
        // before that.
        QCOMPARE(log.count("Failed to save file"), path == "gridGroups[3]" ? 0 : 1);
    }

    // Qt's own save dialog gives a file name typed there as a path with no
    // scheme: saved and loaded as that file. A relative one names none.
    void pathsWithoutASchemeNameTheirFile()
    {
        mount({"A", "B"});
        const QString path = file("typed name.gridgroup");
        QVERIFY(m_presenter.modify(nullptr, ConfigurationCommand::FileSave, "gridGroups[1]", QUrl(path),
                                   ConfigurationPresenter::Client));
        QVERIFY(QFile::exists(path));
        mount({"A"});
        QVERIFY(m_presenter.modify(nullptr, ConfigurationCommand::FileLoad, "gridGroups", QUrl(path),
                                   ConfigurationPresenter::Client));
        QCOMPARE(configtest::groupNames(*m_config), (QStringList{"A", "B"}));
        LogCapture log;
        QVERIFY(!m_presenter.modify(nullptr, ConfigurationCommand::FileSave, "gridGroups[0]",
                                    QUrl("relative.gridgroup"), ConfigurationPresenter::Client));
        // A relative name resolves against the current directory, so that is where a stray file
        // would show up.
        QVERIFY(!QFile::exists("relative.gridgroup"));
    }

    // Where the file may be written but no file made beside it, the save
    // still writes it (in place).
    void saveIntoAFolderThatTakesNoNewFile()
    {
        mount({"A", "B"});
        const QString path = file("locked/group.gridgroup");
        QVERIFY(QDir().mkpath(file("locked")));
        // The file has to exist before the folder is locked, since the second save can only
        // overwrite it.
        QVERIFY(command(ConfigurationCommand::FileSave, "gridGroups[0]", path));
        {
            LockedFolder folder(file("locked"));
            // Without a lock that holds, the second save could succeed the ordinary way and prove
            // nothing about writing in place.
            QVERIFY(folder.locked());
            QVERIFY(command(ConfigurationCommand::FileSave, "gridGroups[1]", path));
        }
        mount({"A"});
        QVERIFY(command(ConfigurationCommand::FileLoad, "gridGroups", path));
        // B shows that the second save replaced the contents; had the file kept the first save,
        // the result would be A, A.
        QCOMPARE(configtest::groupNames(*m_config), (QStringList{"A", "B"}));
    }
};

// The class is declared with Q_OBJECT in a .cpp file, so its moc output has to be included below
// it.
CORVAK_TEST_MAIN(TestConfigPartFiles)
#include "tst_configpartfiles.moc"
