/*
 * Drives ConfigurationPresenter through commands on mounted protobuf messages and checks the new
 * state, the exact signals and the undo history. A message is mounted first, then modify()
 * resolves a path in it, changes it in place, lets the root announce the change and reports
 * success through configChanged. Edits also leave entries on an undo stack chosen by the context
 * item, which undo() and redo() move back and forth. The last tests tie the client configuration
 * to a file that is rewritten after changes. Recorders are created after mounting, so that
 * mounting stays out of the recorded signals.
 */
#include "clientconfigurationfile.h"
#include "configfixture.h"
#include "configroot.h"
#include "configurationpresenter.h"
#include "constants.pb.h"
#include "testenvironment.h"
#include "testmessages.pb.h"

#include <QLoggingCategory>
#include <QQuickItem>
#include <QTemporaryDir>

using configtest::RootRecorder;

namespace {

std::unique_ptr<ConfigurationPresenter> newPresenter()
{
    return std::make_unique<ConfigurationPresenter>(nullptr, "api", api::EnumReflectionAnchor_descriptor());
}

QVariant readClient(ConfigurationPresenter &p, const QString &path)
{
    return p.read(path, ConfigurationPresenter::Client);
}

// The context item picks the undo stack through its tag. With a null context the history is found
// under the empty tag, which is why the tests below look at undoStacks().value(QString()).
void editClient(ConfigurationPresenter &p, QQuickItem *context, const QString &path, const QVariant &value)
{
    p.modify(context, ConfigurationCommand::Edit, path, value, ConfigurationPresenter::Client);
}

// A file that can't be opened gives an empty array, the same as an empty file; tests that care
// about existence ask QFile::exists().
QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

class TestConfigurationPresenter : public QObject
{
    Q_OBJECT
private slots:
    void rootLifecycle()
    {
        ConfigRoot root(ConfigurationPresenter::Client, "api", api::EnumReflectionAnchor_descriptor());
        QVERIFY(!root.message());
        QVERIFY(!root.isValid());
        QVERIFY(!root.sharedMessage());
        QSignalSpy mounted(&root, &ConfigRoot::messageChanged);
        // Clearing a root that is already empty still emits messageChanged.
        root.clear();
        QCOMPARE(mounted.count(), 1);

        auto config = configtest::clientConfig({"A"});
        root.setMessage(config);
        // Mounting the same message again is not filtered out: one signal from clear() and two
        // from here make three.
        root.setMessage(config);
        QCOMPARE(mounted.count(), 3);
        QCOMPARE(root.message(), config.get());

        // mutableMessage() returns the base type, so the cast must name the type that was mounted.
        // The change shows up in config because the root holds that very object and no copy.
        static_cast<api::VelmoranClientConfig *>(root.mutableMessage())->mutable_gridgroups(0)->set_name("B");
        QCOMPARE(config->gridgroups(0).name(), "B");
        std::weak_ptr<api::VelmoranClientConfig> watch = config;
        config.reset();
        QVERIFY(!watch.expired()); // the root shares ownership
        QCOMPARE(root.type(), ConfigurationPresenter::Client);
        QCOMPARE(root.package(), QString("api"));
    }

    void commandsWithoutMountedRoot()
    {
        auto p = newPresenter();
        p->setBinaryClientConfiguration(configtest::clientConfig({"A"}));
        QSignalSpy changed(p.get(), &ConfigurationPresenter::configChanged);
        // This program mounts only the Client root: no type means Function.
        QTest::ignoreMessage(QtInfoMsg, "No config");
        p->modify(ConfigurationCommand::Edit, "gridGroups[0].name", "X");
        // ignoreMessage() also makes the test fail when the text does not appear, so each call
        // here is a check in itself.
        QTest::ignoreMessage(QtInfoMsg, "No rt config");
        p->modify(ConfigurationCommand::Edit, "gridGroups[0].name", "X", ConfigurationPresenter::Volatile);
        p->modify(ConfigurationCommand::Edit, "gridGroups[0].name", "X",
                  ConfigurationPresenter::ConfigType(7));
        QCOMPARE(changed.count(), 0);
        QCOMPARE(readClient(*p, "gridGroups[0].name"), QVariant("A"));
        QTest::ignoreMessage(QtInfoMsg, "No config");
        QVERIFY(!p->read("gridGroups[0].name").isValid());
    }

    // Every command on the Client root: its exact signal sequence and the state after.
    void commands_data()
    {
        // Each row mounts groups, runs cmd with path and value, then compares the signals and the
        // value at probe. In signalLines, bi and br carry the first and last row inserted or
        // removed, ei and er close them, dc names a changed path and cc is the presenter's
        // configChanged. Where expected is invalid, log holds the expected group order instead of
        // a message.
        QTest::addColumn<QStringList>("groups");
        QTest::addColumn<int>("cmd");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QStringList>("signalLines");
        QTest::addColumn<QString>("probe");
        QTest::addColumn<QVariant>("expected");
        QTest::addColumn<QString>("log");
        const QStringList abc{"A", "B", "C"};
        const QStringList abcd{"A", "B", "C", "D"};
        using C = ConfigurationCommand;

        QTest::newRow("edit") << abc << int(C::Edit) << "gridGroups[0].name" << QVariant("X")
                              << QStringList{"dc gridGroups[0].name", "cc"} << "gridGroups[0].name"
                              << QVariant("X") << "";
        // An edit that changes nothing is dropped completely: no signal, no configChanged and no
        // history.
        QTest::newRow("edit to the current value")
            << abc << int(C::Edit) << "gridGroups[0].name" << QVariant("A") << QStringList{}
            << "gridGroups[0].name" << QVariant("A") << "";
        // Text that is no number converts to 0. The field held another value before, so this
        // counts as a real change.
        QTest::newRow("edit uint32 with no number")
            << abc << int(C::Edit) << "gridGroups[0].gridViews[0].rows" << QVariant("many")
            << QStringList{"dc gridGroups[0].gridViews[0].rows", "cc"} << "gridGroups[0].gridViews[0].rows"
            << QVariant(0u) << "";
        // An index inside the path may count from the end: with three groups, -1 is group 2. The
        // signal carries the path as it was given, so listeners must cope with the negative form
        // too.
        QTest::newRow("edit through negative index")
            << abc << int(C::Edit) << "gridGroups[-1].name" << QVariant("Z")
            << QStringList{"dc gridGroups[-1].name", "cc"} << "gridGroups[2].name" << QVariant("Z") << "";
        // A failed Edit ends without cc, unlike most failed commands further down, which still
        // count as done.
        QTest::newRow("edit unresolved parent")
            << abc << int(C::Edit) << "gridGroups[7].name" << QVariant("X") << QStringList{}
            << "gridGroups[0].name" << QVariant("A") << "Invalid path \"gridGroups[7].name\"";
        QTest::newRow("edit unknown field")
            << abc << int(C::Edit) << "gridGroups[0].title" << QVariant("X") << QStringList{}
            << "gridGroups[0].name" << QVariant("A") << "Invalid field \"title\"";
        // Edit sets single values; a path that names a whole message is left alone without a
        // signal.
        QTest::newRow("edit a whole element") << abc << int(C::Edit) << "gridGroups[0]" << QVariant("X")
                                              << QStringList{} << "gridGroups[0].name" << QVariant("A") << "";
        QTest::newRow("edit a repeated field")
            << abc << int(C::Edit) << "gridGroups" << QVariant(1) << QStringList{} << "gridGroups[0].name"
            << QVariant("A") << "Invalid index \"gridGroups\"";

        // A null value appends a default element. With two groups present, the new row is 2, hence
        // "2 2".
        QTest::newRow("append null") << QStringList{"A", "B"} << int(C::Append) << "gridGroups" << QVariant()
                                     << QStringList{"bi gridGroups 2 2", "ei gridGroups", "cc"}
                                     << "gridGroups[2].name" << QVariant("") << "";
        // The fields of the map are set while the row is being inserted, so no dc follows for
        // them. Listeners have to read the new element when the insertion ends.
        QTest::newRow("append a map fills the element silently")
            << abc << int(C::Append) << "gridGroups[0].gridViews"
            << QVariant(QVariantMap{{"name", "Main"}, {"rows", 2}})
            << QStringList{"bi gridGroups[0].gridViews 2 2", "ei gridGroups[0].gridViews", "cc"}
            << "gridGroups[0].gridViews[2].name" << QVariant("Main") << "";
        // The text "4" is converted to the type of the field. The negative index again stays as
        // written in the signals.
        QTest::newRow("append under a negative index")
            << abc << int(C::Append) << "gridGroups[-1].gridViews" << QVariant(QVariantMap{{"columns", "4"}})
            << QStringList{"bi gridGroups[-1].gridViews 2 2", "ei gridGroups[-1].gridViews", "cc"}
            << "gridGroups[2].gridViews[2].columns" << QVariant(4u) << "";
        // An unknown key is logged and skipped; the element is still added with the keys that do
        // exist.
        QTest::newRow("append skips unknown keys")
            << abc << int(C::Append) << "gridGroups" << QVariant(QVariantMap{{"name", "N"}, {"nope", 1}})
            << QStringList{"bi gridGroups 3 3", "ei gridGroups", "cc"} << "gridGroups[3].name"
            << QVariant("N") << "Invalid field \"nope\"";
        // Append needs a repeated field as its target. The refusal changes nothing, yet the
        // command counts as done and cc is emitted.
        QTest::newRow("append to an element") << abc << int(C::Append) << "gridGroups[0]" << QVariant()
                                              << QStringList{"cc"} << "gridGroups[0].name" << QVariant("A")
                                              << "Illegal append on non-repeated field :  \"gridGroups[0]\"";
        QTest::newRow("append to a string field")
            << abc << int(C::Append) << "gridGroups[0].name" << QVariant() << QStringList{"cc"}
            << "gridGroups[0].name" << QVariant("A") << "Illegal append on non-repeated field :  \"name\"";

        // Removing B from A, B, C, D closes the gap, so index 1 then holds C.
        QTest::newRow("remove") << abcd << int(C::Remove) << "gridGroups[1]" << QVariant()
                                << QStringList{"br gridGroups 1 1", "er gridGroups", "cc"}
                                << "gridGroups[1].name" << QVariant("C") << "";
        // The later elements move up without changing order: A goes, B, C, D remain, and index 2
        // is D. Filling the gap with the last element would fail here.
        QTest::newRow("remove keeps order") << abcd << int(C::Remove) << "gridGroups[0]" << QVariant()
                                            << QStringList{"br gridGroups 0 0", "er gridGroups", "cc"}
                                            << "gridGroups[2].name" << QVariant("D") << "";
        QTest::newRow("remove without index")
            << abcd << int(C::Remove) << "gridGroups" << QVariant() << QStringList{"cc"}
            << "gridGroups[3].name" << QVariant("D") << "";
        // Four groups have the indexes 0 to 3, so 4 is out of range and no row signals may be
        // sent.
        QTest::newRow("remove past the end")
            << abcd << int(C::Remove) << "gridGroups[4]" << QVariant() << QStringList{"cc"}
            << "gridGroups[3].name" << QVariant("D") << "";
        // The last index of a Remove is not counted from the end, although a negative index
        // earlier in a path is. D therefore stays.
        QTest::newRow("remove negative last index")
            << abcd << int(C::Remove) << "gridGroups[-1]" << QVariant() << QStringList{"cc"}
            << "gridGroups[3].name" << QVariant("D") << "";
        QTest::newRow("remove unresolved parent still counts")
            << abc << int(C::Remove) << "loggingGroups[7].pages[0]" << QVariant() << QStringList{"cc"}
            << "gridGroups[0].name" << QVariant("A") << "Invalid path \"loggingGroups[7].pages[0]\"";
        QTest::newRow("remove of a scalar")
            << abc << int(C::Remove) << "gridGroups[0].name[0]" << QVariant() << QStringList{"cc"}
            << "gridGroups[0].name" << QVariant("A") << "Illegal remove on non-repeated field :  \"name[0]\"";

        // Growing from two to five adds the rows 2 to 4, announced as one block.
        QTest::newRow("resize grows")
            << QStringList{"A", "B"} << int(C::Resize) << "gridGroups" << QVariant(5)
            << QStringList{"bi gridGroups 2 4", "ei gridGroups", "cc"} << "gridGroups[4].name" << QVariant("")
            << "";
        // Shrinking cuts from the end: going from three to one removes the rows 1 to 2.
        QTest::newRow("resize shrinks") << abc << int(C::Resize) << "gridGroups" << QVariant(1)
                                        << QStringList{"br gridGroups 1 2", "er gridGroups", "cc"}
                                        << "gridGroups[0].name" << QVariant("A") << "";
        QTest::newRow("resize negative") << abc << int(C::Resize) << "gridGroups" << QVariant(-1)
                                         << QStringList{"cc"} << "gridGroups[2].name" << QVariant("C") << "";
        // With nothing to add or remove, the row signals must be left out, since an empty range is
        // no valid insertion or removal.
        QTest::newRow("resize to the same count")
            << abc << int(C::Resize) << "gridGroups" << QVariant(3) << QStringList{"cc"}
            << "gridGroups[2].name" << QVariant("C") << "";
        // The size is checked before anything is allocated or announced, so a huge number costs
        // nothing and the three groups stay.
        QTest::newRow("resize beyond the cap")
            << abc << int(C::Resize) << "gridGroups" << QVariant(2147483647) << QStringList{"cc"}
            << "gridGroups[2].name" << QVariant("C") << "Invalid size 2147483647";
        QTest::newRow("resize a scalar")
            << abc << int(C::Resize) << "gridGroups[0].name" << QVariant(3) << QStringList{"cc"}
            << "gridGroups[0].name" << QVariant("A") << "Invalid field \"name\"";

        // The copy goes to the end of the list, not next to its source: with three groups it
        // becomes index 3. It is a deep copy, as the nested view "A/1" shows.
        QTest::newRow("duplicate") << abc << int(C::Duplicate) << "gridGroups[0]" << QVariant(QVariantMap())
                                   << QStringList{"bi gridGroups 3 3", "ei gridGroups", "cc"}
                                   << "gridGroups[3].gridViews[1].name" << QVariant("A/1") << "";
        // The map is applied on top of the copy, so the name becomes B2 before listeners hear that
        // the insertion has ended.
        QTest::newRow("duplicate with a map")
            << abc << int(C::Duplicate) << "gridGroups[1]" << QVariant(QVariantMap{{"name", "B2"}})
            << QStringList{"bi gridGroups 3 3", "ei gridGroups", "cc"} << "gridGroups[3].name"
            << QVariant("B2") << "";
        QTest::newRow("duplicate past the end")
            << abc << int(C::Duplicate) << "gridGroups[3]" << QVariant() << QStringList{"cc"}
            << "gridGroups[2].name" << QVariant("C") << "Invalid index \"gridGroups[3]\"";

        // Taking A out and putting it back at index 2 shifts B and C forward, giving BCA. A move
        // is announced as a change of the whole list, not as rows removed and inserted.
        QTest::newRow("move forward")
            << abc << int(C::Move) << "gridGroups[0]" << QVariant(2) << QStringList{"dc gridGroups", "cc"}
            << "gridGroups" << QVariant() << "BCA";
        QTest::newRow("move back") << abc << int(C::Move) << "gridGroups[2]" << QVariant(0)
                                   << QStringList{"dc gridGroups", "cc"} << "gridGroups" << QVariant()
                                   << "CAB";
        // The target must be an existing index. With three groups, 3 is refused, so it can't be
        // used to mean the end.
        QTest::newRow("move past the end") << abc << int(C::Move) << "gridGroups[0]" << QVariant(3)
                                           << QStringList{"cc"} << "gridGroups" << QVariant() << "ABC";
        QTest::newRow("move to no number") << abc << int(C::Move) << "gridGroups[0]" << QVariant("x")
                                           << QStringList{"cc"} << "gridGroups" << QVariant() << "ABC";

        // The path is the source and the value names the destination: A is copied over B, which
        // gives AAC. The signal names the destination, as that is what changed.
        QTest::newRow("overwrite") << abc << int(C::RecursizeOverwrite) << "gridGroups[0]"
                                   << QVariant("gridGroups[1]") << QStringList{"dc gridGroups[1]", "cc"}
                                   << "gridGroups" << QVariant() << "AAC";
        QTest::newRow("overwrite with a number")
            << abc << int(C::RecursizeOverwrite) << "gridGroups[0]" << QVariant(1) << QStringList{"cc"}
            << "gridGroups[1].name" << QVariant("B") << "Invalid destination path type QVariant(int, 1)";
        // Source and destination must be messages of the same type. A group can't overwrite a
        // view, so B/0 keeps its name.
        QTest::newRow("overwrite across types")
            << abc << int(C::RecursizeOverwrite) << "gridGroups[0]" << QVariant("gridGroups[1].gridViews[0]")
            << QStringList{"cc"} << "gridGroups[1].gridViews[0].name" << QVariant("B/0") << "";

        // Copy changes no data, but it does resolve its path: a path that names nothing fails
        // without cc, while an existing one succeeds with it.
        QTest::newRow("copy of a path naming nothing fails")
            << abc << int(C::Copy) << "gridGroups[9]" << QVariant() << QStringList{} << "gridGroups[0].name"
            << QVariant("A") << "Invalid path \"gridGroups[9]\"";
        QTest::newRow("copy changes nothing but counts as done")
            << abc << int(C::Copy) << "gridGroups[0]" << QVariant() << QStringList{"cc"}
            << "gridGroups[0].name" << QVariant("A") << "";
        QTest::newRow("no command") << abc << int(C::None) << "gridGroups[0]" << QVariant() << QStringList{}
                                    << "gridGroups[0].name" << QVariant("A") << "Invalid command 0";
    }
    void commands()
    {
        QFETCH(QStringList, groups);
        QFETCH(int, cmd);
        QFETCH(QString, path);
        QFETCH(QVariant, value);
        QFETCH(QStringList, signalLines);
        QFETCH(QString, probe);
        QFETCH(QVariant, expected);
        QFETCH(QString, log);
        auto p = newPresenter();
        auto config = configtest::clientConfig(groups, 2);
        p->setBinaryClientConfiguration(config);
        // Passing the presenter as well lets the recorder note cc among the signals of the root,
        // so their order can be checked too.
        RootRecorder recorder(p->clientRoot(), p.get());
        // When expected is invalid, log is a group order and no message, so it must not be awaited
        // as one.
        if (!log.isEmpty() && expected.isValid())
            QTest::ignoreMessage(QtInfoMsg, log.toUtf8().constData());
        const bool ran =
            p->modify(ConfigurationCommand::Cmd(cmd), path, value, ConfigurationPresenter::Client);
        const QStringList heard = recorder.take();
        // The whole sequence is compared, so an extra signal fails the test just as a missing one
        // does.
        QCOMPARE(heard, signalLines);
        // A command reports that it ran exactly when it counts as a change.
        QCOMPARE(ran, heard.contains("cc"));
        if (expected.isValid())
            QCOMPARE(readClient(*p, probe), expected);
        else // the order of the group names, by their first letters
            QCOMPARE(configtest::groupNames(*config).join(QString()), log);
        // Only an Edit that changed something leaves history.
        const bool edited = cmd == ConfigurationCommand::Edit && !signalLines.isEmpty();
        // Structural commands such as Append, Remove and Move leave no entry, so undo can't take
        // them back.
        QCOMPARE(p->undoStacks().value(QString()).size(), edited ? 1 : 0);
    }

    void invalidEditLogsTwice()
    {
        auto p = newPresenter();
        p->setBinaryClientConfiguration(configtest::clientConfig({"A"}));
        // Once for the read before the edit, once for the edit itself.
        QTest::ignoreMessage(QtInfoMsg, "Invalid path \"gridGroups[7].name\"");
        // One ignoreMessage() call covers one message, so both calls are needed to prove that the
        // text appears twice.
        QTest::ignoreMessage(QtInfoMsg, "Invalid path \"gridGroups[7].name\"");
        editClient(*p, nullptr, "gridGroups[7].name", "X");
    }

    // Element edits of scalar repeated fields and the iteration counter, on a
    // root whose type has them.
    void elementEditsAndIteration()
    {
        auto p = newPresenter();
        auto m = std::make_shared<configtest::AllTypes>();
        m->add_doubles(1);
        m->add_doubles(2);
        // The counter starts two below the point where 32 bits overflow. The edit below takes it
        // to 4294967295 and the Append wraps it to 0.
        m->set_iteration(4294967294u);
        p->setBinaryDeviceConfiguration(m);
        RootRecorder recorder(p->deviceRoot(), p.get());
        bool has = false;
        QCOMPARE(p->deviceIteration(&has), 4294967294u);
        QVERIFY(has);

        // Both listeners and counter react once to a successful element edit. The three edits
        // after it are refused, so neither signals nor counter may move.
        p->modify(ConfigurationCommand::Edit, "doubles[1]", 5, ConfigurationPresenter::Device);
        QCOMPARE(recorder.take(), QStringList({"dc doubles[1]", "cc"}));
        QCOMPARE(m->doubles(1), 5.0);
        QCOMPARE(p->deviceIteration(&has), 4294967295u);
        // A negative last index is not counted from the end; out of range is refused.
        p->modify(ConfigurationCommand::Edit, "doubles[-1]", 9, ConfigurationPresenter::Device);
        p->modify(ConfigurationCommand::Edit, "doubles[2]", 9, ConfigurationPresenter::Device);
        // An index on a field that is not repeated is refused as well.
        p->modify(ConfigurationCommand::Edit, "d[0]", 9, ConfigurationPresenter::Device);
        QCOMPARE(recorder.take(), QStringList());
        QCOMPARE(p->deviceIteration(&has), 4294967295u);

        // The counter wraps.
        p->modify(ConfigurationCommand::Append, "counts", 7, ConfigurationPresenter::Device);
        QCOMPARE(recorder.take(), QStringList({"bi counts 0 0", "ei counts", "cc"}));
        QCOMPARE(p->deviceIteration(&has), 0u);

        // Growth of a repeated string field adds empty texts within the announced rows.
        p->modify(ConfigurationCommand::Resize, "names", 2, ConfigurationPresenter::Device);
        // One insertion covers both new rows, 0 to 1, and the counter of names matches the
        // announced range.
        QCOMPARE(recorder.take(), QStringList({"bi names 0 1", "ei names", "cc"}));
        QCOMPARE(m->names_size(), 2);
        // Strings cannot be appended one by one.
        QTest::ignoreMessage(QtInfoMsg, "Unsupported field type for append 9");
        p->modify(ConfigurationCommand::Append, "names", "x", ConfigurationPresenter::Device);
        QCOMPARE(m->names_size(), 2);

        // The client root's type has no counter.
        QVERIFY(!p->functionIteration(&has) && !has);
    }

    void recursiveOverwriteRefusesOverlap()
    {
        auto p = newPresenter();
        auto m = std::make_shared<configtest::AllTypes>();
        m->mutable_child()->set_s("inner");
        m->mutable_child()->mutable_child()->set_s("innermost");
        p->setBinaryDeviceConfiguration(m);
        const std::string before = m->child().SerializeAsString();
        // Without the presenter the recorder notes root signals alone. That is why the list can be
        // empty below although the commands count as done.
        RootRecorder recorder(p->deviceRoot());
        // The pairs cover a parent into its child, a child into its parent, a message onto itself
        // and the root into a part of itself. In each the source and destination overlap, so
        // copying could change the source while it is being read.
        for (const auto &[from, to] :
             {std::pair{"child", "child.child"}, {"child.child", "child"}, {"child", "child"}, {"", "child"}})
            p->modify(ConfigurationCommand::RecursizeOverwrite, from, QString(to),
                      ConfigurationPresenter::Device);
        QCOMPARE(recorder.take(), QStringList());
        // Comparing the serialized bytes also covers the nested child, so a partial overwrite
        // would be noticed.
        QCOMPARE(m->child().SerializeAsString(), before);
        QCOMPARE(m->iteration(), 4u); // each still counts as done
    }

    // Each edit's trace is in the configuration category: the logging rules
    // silence it without touching the other subsystems.
    void editTraceCanBeSilenced()
    {
        // The handler is a plain function pointer, so the lambda can't capture anything and the
        // list has to be static. It is cleared because a static keeps its content between runs.
        static QStringList lines;
        lines.clear();
        const QtMessageHandler previous =
            qInstallMessageHandler([](QtMsgType, const QMessageLogContext &context, const QString &message) {
                if (message.startsWith(QLatin1String("ConfigurationPresenter::modifyImpl")))
                    lines << QString::fromLatin1(context.category);
            });
        auto p = newPresenter();
        p->setBinaryClientConfiguration(configtest::clientConfig({"A"}));
        QLoggingCategory::setFilterRules(QStringLiteral("velmoran.configuration.info=false"));
        // The edit to B runs while the category is silenced and the edit to C after the rules are
        // reset, so exactly one line is expected.
        p->modify(ConfigurationCommand::Edit, "gridGroups[0].name", "B", ConfigurationPresenter::Client);
        QLoggingCategory::setFilterRules(QString());
        p->modify(ConfigurationCommand::Edit, "gridGroups[0].name", "C", ConfigurationPresenter::Client);
        // The old handler goes back before the comparison, because a failing QCOMPARE returns at
        // once and would leave this one installed.
        qInstallMessageHandler(previous);
        QCOMPARE(lines, QStringList{"velmoran.configuration"});
    }

    void tableCommands_data()
    {
        QTest::addColumn<int>("cmd");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<QString>("expected"); // columnCount x rowCount, headers | rows
        using C = ConfigurationCommand;
        // QSize gives columns as width and rows as height. The table does not exist yet, so the
        // command creates it with zeros for headers and cells.
        QTest::newRow("1x1 on an absent table") << int(C::TableResize) << QVariant(QSize(1, 1)) << "absent"
                                                << "1x1 c0 r0 | 0";
        // A -1 keeps the count on that axis. Widening from three to five columns adds two zeros to
        // the column headers and to each row.
        QTest::newRow("widen keeping rows") << int(C::TableResize) << QVariant(QSize(5, -1)) << "3x2"
                                            << "5x2 c30,10,20,0,0 r1,2 | 1,2,3,0,0 4,5,6,0,0";
        // A size of zero is raised to one, since a table keeps at least one cell here: the first
        // header 30 and the first cell 1 remain.
        QTest::newRow("zero gives 1x1") << int(C::TableResize) << QVariant(QSize(0, 0)) << "3x2"
                                        << "1x1 c30 r1 | 1";
        // A value that is no size keeps both counts but still completes the cells. The "short"
        // table claims two rows and stores one, so the second is filled with zeros.
        QTest::newRow("no size keeps counts, completes rows")
            << int(C::TableResize) << QVariant("x") << "short"
            << "3x2 c30,10,20 r1,2 | 1,2,3 0,0,0";
        QTest::newRow("huge size refused")
            << int(C::TableResize) << QVariant(QSize(2147483647, 2147483647)) << "3x2"
            << "3x2 c30,10,20 r1,2 | 1,2,3 4,5,6";
        // The "max" table allows four columns and two rows. Five columns exceed that, so the whole
        // command is refused, with no partial growth to four.
        QTest::newRow("beyond its maximum column count refused")
            << int(C::TableResize) << QVariant(QSize(5, -1)) << "3x2 max"
            << "3x2 c30,10,20 r1,2 | 1,2,3 4,5,6";
        QTest::newRow("beyond its maximum row count refused")
            << int(C::TableResize) << QVariant(QSize(-1, 3)) << "3x2 max"
            << "3x2 c30,10,20 r1,2 | 1,2,3 4,5,6";
        // The limits themselves are allowed: 4 columns and 2 rows are exactly the maximum.
        QTest::newRow("within its maximum counts")
            << int(C::TableResize) << QVariant(QSize(4, 2)) << "3x2 max"
            << "4x2 c30,10,20,0 r1,2 | 1,2,3,0 4,5,6,0";
        QTest::newRow("sort columns") << int(C::TableSortColumns) << QVariant() << "3x2"
                                      << "3x2 c10,20,30 r1,2 | 1,2,3 4,5,6";
        // NaN compares false with every number, which breaks the ordering a sort relies on, so it
        // needs a defined place. The row headers nan, 2 become 2, nan.
        QTest::newRow("sort rows, NaN last") << int(C::TableSortRows) << QVariant() << "nan rows"
                                             << "3x2 c30,10,20 r2,nan | 1,2,3 4,5,6";
    }
    void tableCommands()
    {
        QFETCH(int, cmd);
        QFETCH(QVariant, value);
        QFETCH(QString, fixture);
        QFETCH(QString, expected);
        auto p = newPresenter();
        auto m = std::make_shared<api::TableChannel>();
        api::Table *t = m->mutable_table();
        // The fixture text is searched for keywords, so "3x2 max" means the usual table with
        // limits added. A new variant must not contain an existing keyword by accident.
        if (!fixture.contains("absent")) {
            t->set_columncount(3);
            t->set_rowcount(2);
            if (fixture.contains("max")) {
                t->set_maxcolumncount(4);
                t->set_maxrowcount(2);
            }
            // The headers are deliberately out of order, so that a sort shows and a resize can be
            // seen to keep them as they are.
            for (double h : {30, 10, 20})
                t->add_columnheaders(h);
            t->add_rowheaders(fixture.contains("nan") ? qQNaN() : 1);
            t->add_rowheaders(2);
            // Cells are numbered row by row: row 0 holds 1, 2, 3 and row 1 holds 4, 5, 6. A value
            // in the result thus tells where it came from.
            for (int r = 0; r < (fixture.contains("short") ? 1 : 2); ++r)
                for (int c = 0; c < 3; ++c)
                    (r < t->rows_size() ? t->mutable_rows(r) : t->add_rows())->add_columns(r * 3 + c + 1);
        } else {
            m->clear_table();
        }
        p->setBinaryDeviceConfiguration(m);
        RootRecorder recorder(p->deviceRoot(), p.get());
        p->modify(ConfigurationCommand::Cmd(cmd), "table", value, ConfigurationPresenter::Device);
        // A refused size changes nothing but still counts as done.
        const bool refused = QString::fromLatin1(QTest::currentDataTag()).contains("refused");
        // A successful table command is announced once for the whole table, not separately for
        // headers, rows and cells.
        QCOMPARE(recorder.take(), refused ? QStringList{"cc"} : QStringList({"dc table", "cc"}));

        auto list = [](const auto &values) {
            QStringList texts;
            for (double v : values)
                texts << (std::isnan(v) ? QString("nan") : QString::number(v));
            return texts.join(',');
        };
        QStringList rows;
        for (const auto &row : m->table().rows())
            rows << list(row.columns());
        const QString actual =
            QStringLiteral("%1x%2 c%3 r%4 | %5")
                .arg(m->table().columncount())
                .arg(m->table().rowcount())
                .arg(list(m->table().columnheaders()), list(m->table().rowheaders()), rows.join(' '));
        QCOMPARE(actual, expected);
    }

    void tableCommandsRefuseOtherFields()
    {
        auto p = newPresenter();
        auto m = std::make_shared<api::TableChannel>();
        p->setBinaryDeviceConfiguration(m);
        RootRecorder recorder(p->deviceRoot(), p.get());
        p->modify(ConfigurationCommand::TableResize, "name", QSize(2, 2), ConfigurationPresenter::Device);
        p->modify(ConfigurationCommand::TableSortRows, "table.rows", QVariant(),
                  ConfigurationPresenter::Device);
        QCOMPARE(recorder.take(), QStringList({"cc", "cc"})); // counted as done, nothing changed
        // Reading table() on an unset field gives the default instance, so 0 bytes holds for an
        // absent table as well as for an empty one.
        QCOMPARE(m->table().ByteSizeLong(), 0u);
    }

    void mountingClient()
    {
        auto p = newPresenter();
        auto config = configtest::clientConfig({"A"});
        QSignalSpy changed(p.get(), &ConfigurationPresenter::configChanged);
        QSignalSpy mounted(p->clientRoot(), &ConfigRoot::messageChanged);
        p->setBinaryClientConfiguration(config);
        QCOMPARE(mounted.count(), 1);
        QCOMPARE(p->clientConfiguration().get(), config.get());
        QCOMPARE(changed.count(), 1);
        // The signal carries a copy: another pointer with the same bytes. A receiver that keeps it
        // does not see later edits.
        auto carried = changed.at(0).at(0).value<std::shared_ptr<google::protobuf::Message>>();
        QVERIFY(carried.get() != config.get());
        QCOMPARE(carried->SerializeAsString(), config->SerializeAsString());
        // The mounted message is the caller's own object, so edits through the presenter appear in
        // config directly.
        editClient(*p, nullptr, "gridGroups[0].name", "B");
        QCOMPARE(config->gridgroups(0).name(), "B");
        // Mounting the client message fills the client configuration and leaves configuration()
        // empty.
        QVERIFY(!p->configuration());
    }

    void sizeAndRead()
    {
        auto p = newPresenter();
        p->setBinaryClientConfiguration(configtest::clientConfig({"A", "B"}, 3));
        QCOMPARE(p->size("gridGroups", ConfigurationPresenter::Client), 2);
        // Each group has three views here, and -1 picks the last group, so the answer is 3.
        QCOMPARE(p->size("gridGroups[-1].gridViews", ConfigurationPresenter::Client), 3);
        QTest::ignoreMessage(QtInfoMsg, "Invalid field or field not repeated \"gridGroups[0]\"");
        // size() needs the list itself. An element or an unresolved parent gives 0 plus a message,
        // so 0 alone does not tell an empty list from a wrong path.
        QCOMPARE(p->size("gridGroups[0]", ConfigurationPresenter::Client), 0);
        QTest::ignoreMessage(QtInfoMsg, "Invalid path \"gridGroups[5].gridViews\"");
        QCOMPARE(p->size("gridGroups[5].gridViews", ConfigurationPresenter::Client), 0);
        QCOMPARE(readClient(*p, "gridGroups[1].gridViews[2].name"), QVariant("B/2"));
        // A path that names a message reads as a hash keyed by field name, in contrast to the
        // single value read above.
        QCOMPARE(readClient(*p, "gridGroups[0].gridViews[0]").toHash().value("rows"), QVariant(2.0));
    }

    void close()
    {
        auto p = newPresenter();
        p->setBinaryClientConfiguration(configtest::clientConfig({"A"}));
        p->set_currentFilename("x.cfg");
        editClient(*p, nullptr, "gridGroups[0].name", "B");
        QSignalSpy active(p.get(), &ConfigurationPresenter::activeChanged);
        QSignalSpy name(p.get(), &ConfigurationPresenter::currentFilenameChanged);
        p->close();
        // The second close() emits activeChanged again, but the filename is already empty by then,
        // so currentFilenameChanged stays at one.
        p->close();
        QCOMPARE(active.count(), 2); // also when it was already false
        QCOMPARE(name.count(), 1);
        // Closing drops the filename and the history, but the client message stays mounted and
        // readable.
        QVERIFY(p->clientConfiguration());
        QVERIFY(p->undoStacks().isEmpty());
        QVERIFY(!p->set_currentFilename(QString()));
    }

    // --- undo and redo ---

    void undoTwoEditsOneByOne()
    {
        auto p = newPresenter();
        auto config = configtest::clientConfig({"A", "B"});
        p->setBinaryClientConfiguration(config);
        // The same item is passed to edits and undo, so both reach the same stack.
        QQuickItem item;
        p->undo(&item); // nothing recorded yet
        editClient(*p, &item, "gridGroups[0].name", "X");
        editClient(*p, &item, "gridGroups[1].name", "Y");
        RootRecorder recorder(p->clientRoot(), p.get());
        p->undo(&item);
        QCOMPARE(configtest::groupNames(*config), QStringList({"X", "B"}));
        p->undo(&item);
        QCOMPARE(configtest::groupNames(*config), QStringList({"A", "B"}));
        // The latest edit is taken back first, and each undo sends the same pair of signals as an
        // ordinary edit.
        QCOMPARE(recorder.take(),
                 QStringList({"dc gridGroups[1].name", "cc", "dc gridGroups[0].name", "cc"}));
        p->undo(&item);
        QCOMPARE(recorder.take(), QStringList());
    }

    void undoAndRedoAlternate()
    {
        auto p = newPresenter();
        auto config = configtest::clientConfig({"A"});
        p->setBinaryClientConfiguration(config);
        editClient(*p, nullptr, "gridGroups[0].name", "X");
        // The second round shows that an entry survives the trip between the two stacks and still
        // holds both the old and the new value.
        for (int round = 0; round < 2; ++round) {
            p->undo(nullptr);
            QCOMPARE(config->gridgroups(0).name(), "A");
            p->redo(nullptr);
            QCOMPARE(config->gridgroups(0).name(), "X");
        }
        // A fresh edit empties the redo stack.
        p->undo(nullptr);
        // After the undo, the edit to X waits on the redo stack. The new edit to Y discards it, so
        // the redo that follows has nothing to restore.
        editClient(*p, nullptr, "gridGroups[0].name", "Y");
        p->redo(nullptr);
        QCOMPARE(config->gridgroups(0).name(), "Y");
    }

    void undoGroup()
    {
        auto p = newPresenter();
        auto config = configtest::clientConfig({"A", "B", "C"});
        p->setBinaryClientConfiguration(config);
        p->startUndoGroup(nullptr);
        editClient(*p, nullptr, "gridGroups[0].name", "X");
        editClient(*p, nullptr, "gridGroups[1].name", "Y");
        editClient(*p, nullptr, "gridGroups[2].name", "Z");
        p->endUndoGroup(nullptr);
        RootRecorder recorder(p->clientRoot());
        p->undo(nullptr);
        QCOMPARE(configtest::groupNames(*config), QStringList({"A", "B", "C"}));
        // Undoing a group goes backwards, from the third edit to the first, so later edits are
        // taken back before those they may build on. Redo runs forwards.
        QCOMPARE(recorder.take(),
                 QStringList({"dc gridGroups[2].name", "dc gridGroups[1].name", "dc gridGroups[0].name"}));
        QVERIFY(p->undoStacks().value(QString()).isEmpty());
        // The markers are entries as well: one start, three edits and one end make five, and all
        // five move together.
        QCOMPARE(p->redoStacks().value(QString()).size(), 5);
        p->redo(nullptr);
        QCOMPARE(configtest::groupNames(*config), QStringList({"X", "Y", "Z"}));
        QCOMPARE(recorder.take(),
                 QStringList({"dc gridGroups[0].name", "dc gridGroups[1].name", "dc gridGroups[2].name"}));
        QCOMPARE(p->undoStacks().value(QString()).size(), 5);
    }

    // Scripts of group markers and edits; after each undo the names and the
    // stack sizes (undo/redo).
    void undoGroupShapes_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<QStringList>("afterEachUndo");
        // The two markers form a group without edits, and a single undo moves both.
        QTest::newRow("empty group") << "( )" << QStringList{"AB 0/2"};
        // A marker on top of the stack starts a run that ends at the next marker of either kind.
        // The first undo therefore takes the two closing markers and leaves X in place, the second
        // takes the lone edit, and the third takes the two opening markers.
        QTest::newRow("groups do not nest") << "( ( 0 ) )" << QStringList{"XB 3/2", "AB 2/3", "AB 0/5"};
        // The top entry is an edit and no marker, so edits are undone one at a time: first 1, then
        // 0. The third undo moves the leftover start marker and changes no name.
        QTest::newRow("group never closed") << "( 0 1" << QStringList{"XB 2/1", "AB 1/2", "AB 0/3"};
    }
    void undoGroupShapes()
    {
        QFETCH(QString, script);
        QFETCH(QStringList, afterEachUndo);
        auto p = newPresenter();
        auto config = configtest::clientConfig({"A", "B"});
        p->setBinaryClientConfiguration(config);
        // A digit is both a step and a group index: 0 renames the first group to X, and 1 renames
        // the second to Y.
        for (const QString &step : script.split(' ')) {
            if (step == "(")
                p->startUndoGroup(nullptr);
            else if (step == ")")
                p->endUndoGroup(nullptr);
            else
                editClient(*p, nullptr, QStringLiteral("gridGroups[%1].name").arg(step),
                           step == "0" ? "X" : "Y");
        }
        QStringList states;
        for (int i = 0; i < afterEachUndo.size(); ++i) {
            p->undo(nullptr);
            QString names;
            for (const QString &n : configtest::groupNames(*config))
                names += n;
            states << QStringLiteral("%1 %2/%3")
                          .arg(names)
                          .arg(p->undoStacks().value(QString()).size())
                          .arg(p->redoStacks().value(QString()).size());
        }
        QCOMPARE(states, afterEachUndo);
    }

    void undoTags()
    {
        auto p = newPresenter();
        auto config = configtest::clientConfig({"A"});
        p->setBinaryClientConfiguration(config);
        QQuickItem areaA, areaB, inner;
        areaA.setProperty("undoTag", "A");
        areaB.setProperty("undoTag", "B");
        // The inner item has no tag of its own, so the lookup goes up to its parent item. Edits
        // made from within an area therefore land on that area's stack.
        inner.setParentItem(&areaA);
        QCOMPARE(ConfigurationPresenter::undoTagFor(&inner), QString("A"));
        editClient(*p, &inner, "gridGroups[0].name", "X");
        // Neither area B nor the empty tag has an entry, so X must survive both calls. Undo under
        // tag A then finds the edit.
        p->undo(&areaB);
        p->undo(nullptr);
        QCOMPARE(config->gridgroups(0).name(), "X");
        p->undo(&areaA);
        QCOMPARE(config->gridgroups(0).name(), "A");
    }

    void undoAfterStructuralChanges()
    {
        auto p = newPresenter();
        auto config = configtest::clientConfig({"A", "B"});
        p->setBinaryClientConfiguration(config);
        p->modify(ConfigurationCommand::Append, "gridGroups", QVariant(), ConfigurationPresenter::Client);
        editClient(*p, nullptr, "gridGroups[2].name", "New");
        // The Append left no history, so undo takes back the name alone: the third group stays,
        // with its original empty name.
        p->undo(nullptr);
        QCOMPARE(configtest::groupNames(*config), QStringList({"A", "B", ""}));

        // An edit whose element is gone meanwhile is moved all the same.
        p->redo(nullptr);
        p->modify(ConfigurationCommand::Remove, "gridGroups[2]", QVariant(), ConfigurationPresenter::Client);
        QTest::ignoreMessage(QtInfoMsg, "Invalid path \"gridGroups[2].name\"");
        p->undo(nullptr);
        QCOMPARE(configtest::groupNames(*config), QStringList({"A", "B"}));
        QVERIFY(p->undoStacks().value(QString()).isEmpty());
        // The failed undo still moves its entry from the undo to the redo stack. If it stayed on
        // top, it would block the older entries below it.
        QCOMPARE(p->redoStacks().value(QString()).size(), 1);

        // Mounting empties every stack.
        p->setBinaryClientConfiguration(configtest::clientConfig({"A"}));
        QVERIFY(p->undoStacks().isEmpty() && p->redoStacks().isEmpty());
    }

    // --- the client configuration file ---

    void clientFileFollowsEdits()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("client.bin");
        {
            // The block ends the life of the first presenter, so the second one can get its data
            // from the file alone.
            auto p = newPresenter();
            auto config = mountClientConfigurationFile(p.get(), path);
            QCOMPARE(config->gridgroups_size(), 0);
            QCOMPARE(p->clientConfiguration().get(), config.get());
            QVERIFY(!QFile::exists(path)); // mounting alone writes nothing
            // The file is written during the command itself, so it can be parsed straight after,
            // without an event loop.
            p->modify(ConfigurationCommand::Append, "gridGroups", QVariantMap{{"name", "Main"}},
                      ConfigurationPresenter::Client);
            api::VelmoranClientConfig onDisk;
            QVERIFY(onDisk.ParseFromString(fileBytes(path).toStdString()));
            QCOMPARE(onDisk.gridgroups(0).name(), "Main");

            // An unchanged edit writes nothing.
            QVERIFY(QFile::remove(path));
            editClient(*p, nullptr, "gridGroups[0].name", "Main");
            QVERIFY(!QFile::exists(path));
            editClient(*p, nullptr, "gridGroups[0].name", "Renamed");
            QVERIFY(QFile::exists(path));
        }
        // After a restart the configuration is the one last written.
        auto p = newPresenter();
        auto config = mountClientConfigurationFile(p.get(), path);
        QCOMPARE(configtest::groupNames(*config), QStringList({"Renamed"}));
    }

    void unreadableClientFileIsKept()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("client.bin");
        // A valid group followed by a field whose length runs past the end.
        QByteArray bytes = QByteArray::fromStdString(configtest::clientConfig({"A"})->SerializeAsString());
        bytes += QByteArray("\x0a\x7f\x01", 3);
        {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(bytes);
        }
        auto probe = std::make_shared<api::VelmoranClientConfig>();
        QVERIFY(!readMessageFromFile(path, probe));
        // The valid first group must not remain in the message when a later part fails, otherwise
        // a damaged file would look like a shorter configuration.
        QCOMPARE(probe->gridgroups_size(), 0); // not half parsed

        auto p = newPresenter();
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("does not parse, kept as .*client.bin.bad"));
        auto config = mountClientConfigurationFile(p.get(), path);
        // Mounting goes on with an empty configuration, so a damaged file does not stop the
        // program from starting.
        QCOMPARE(config->gridgroups_size(), 0);
        QCOMPARE(fileBytes(path + ".bad"), bytes);
        p->modify(ConfigurationCommand::Append, "gridGroups", QVariant(), ConfigurationPresenter::Client);
        // The next change writes a fresh file at the original path and leaves the kept copy byte
        // for byte as it was.
        QCOMPARE(fileBytes(path + ".bad"), bytes);
        api::VelmoranClientConfig onDisk;
        QVERIFY(onDisk.ParseFromString(fileBytes(path).toStdString()));
        QCOMPARE(onDisk.gridgroups_size(), 1);
    }

    void writeMessageToFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("m.bin");
        // The leading :: is needed because this test method has the same name and would hide the
        // free function inside the class.
        QVERIFY(::writeMessageToFile(path, configtest::clientConfig({"A long name", "B", "C"})));
        // The second message is shorter than the first, so leftover bytes at the end would show if
        // the file were not replaced in full.
        QVERIFY(::writeMessageToFile(path, configtest::clientConfig({"A"})));
        QCOMPARE(fileBytes(path),
                 QByteArray::fromStdString(configtest::clientConfig({"A"})->SerializeAsString()));
        // Missing folders are not created: writing fails with a message and returns false, and
        // reading the same path returns false too.
        const QString missing = dir.filePath("no/such/folder/m.bin");
        QTest::ignoreMessage(QtInfoMsg, QRegularExpression("^Failed to open file for writing"));
        QVERIFY(!::writeMessageToFile(missing, configtest::clientConfig({"A"})));
        QVERIFY(!readMessageFromFile(missing, std::make_shared<api::VelmoranClientConfig>()));
    }
};

CORVAK_TEST_MAIN(TestConfigurationPresenter)
#include "tst_configurationpresenter.moc"
