/*
 * Copies elements of a client configuration to the system clipboard and pastes them into the same
 * configuration, another one or another process. Each Instance joins a presenter to a
 * configuration: Copy offers a sealed element under a type of its own, and Paste opens it and
 * inserts it in a list. The tests then compare the group names, the signals of the configuration
 * root and the logged lines. The clipboard outlives a slot, so each test first puts there what it
 * relies on.
 */
#include "configfixture.h"
#include "configroot.h"
#include "configurationpresenter.h"
#include "constants.pb.h"
#include "logcapture.h"
#include "sealedbytes.h"
#include "testenvironment.h"

#include <QClipboard>
#include <QMimeData>
#include <QProcess>

using configtest::RootRecorder;

namespace {

// The middle part is the application name set in initTestCase without its space; the data is found
// only under exactly this string.
const QString groupFormat = QStringLiteral("application/VelmoranTest/GridViewGroup");

struct Instance
{
    ConfigurationPresenter presenter{nullptr, "api", api::EnumReflectionAnchor_descriptor()};
    // Shared with the presenter, so what a command changes there can be read here directly.
    std::shared_ptr<api::VelmoranClientConfig> config;

    // Takes the group names and the number of views in each; views are named after group and
    // index, such as "B/1".
    explicit Instance(const QStringList &groups, int views = 0)
        : config(configtest::clientConfig(groups, views))
    {
        presenter.setBinaryClientConfiguration(config);
    }
    // Copy and Paste need no value, hence the empty QVariant.
    void command(ConfigurationCommand::Cmd cmd, const QString &path)
    {
        presenter.modify(cmd, path, QVariant(), ConfigurationPresenter::Client);
    }
    QStringList names() const { return configtest::groupNames(*config); }
};

// The lines logged but the command trace.
QStringList reports(const LogCapture &log)
{
    // Every command leaves a trace line; dropping those leaves only what was reported about the
    // outcome, so an empty list means nothing was reported.
    QStringList lines;
    for (const QString &line : log.lines())
        if (!line.startsWith("ConfigurationPresenter::modifyImpl"))
            lines << line;
    return lines;
}

} // namespace

class TestConfigClipboard : public QObject
{
    Q_OBJECT
private slots:
    // Runs before the first test slot. The peer program sets the same name for itself.
    void initTestCase() { QCoreApplication::setApplicationName("Velmoran Test"); }

    // Copy in one window, paste in another: the element lands after the
    // indexed one, or at the end of the list path.
    void pastePlaces_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QStringList>("names");
        // The underscore is needed because signals is a Qt macro.
        QTest::addColumn<QStringList>("signals_");
        // Both numbers are the index at which B ends up, 1 here, as a single element is inserted.
        QTest::newRow("after element 0") << "gridGroups[0]" << QStringList{"X", "B", "Y"}
                                         << QStringList{"bi gridGroups 1 1", "ei gridGroups"};
        QTest::newRow("after the last") << "gridGroups[1]" << QStringList{"X", "Y", "B"}
                                        << QStringList{"bi gridGroups 2 2", "ei gridGroups"};
        // Gives the same result as the row above, by naming the list instead of its last element.
        QTest::newRow("list path appends") << "gridGroups" << QStringList{"X", "Y", "B"}
                                           << QStringList{"bi gridGroups 2 2", "ei gridGroups"};
    }
    void pastePlaces()
    {
        QFETCH(QString, path);
        QFETCH(QStringList, names);
        QFETCH(QStringList, signals_);
        // The middle one of three groups is copied, so taking the first or last by mistake would
        // show.
        Instance source({"A", "B", "C"}, 2);
        source.command(ConfigurationCommand::Copy, "gridGroups[1]");
        QVERIFY(QGuiApplication::clipboard()->mimeData()->formats().contains(groupFormat));
        QCOMPARE(source.names(), (QStringList{"A", "B", "C"}));

        Instance target({"X", "Y"});
        // Attached after the configuration is set, so it records the paste alone.
        RootRecorder recorder(target.presenter.clientRoot());
        target.command(ConfigurationCommand::Paste, path);
        QCOMPARE(target.names(), names);
        QCOMPARE(recorder.take(), signals_);
        // The second view of B came along, so the whole element was pasted and not just its name.
        QCOMPARE(target.config->gridgroups(int(names.indexOf("B"))).gridviews(1).name(), "B/1");
    }

    void nestedListPathHasNoLeadingDot()
    {
        Instance source({"A"}, 3);
        source.command(ConfigurationCommand::Copy, "gridGroups[0].gridViews[0]");
        RootRecorder recorder(source.presenter.clientRoot());
        // Pasting after view 2, the last of three, puts the new view at index 3.
        source.command(ConfigurationCommand::Paste, "gridGroups[0].gridViews[2]");
        QCOMPARE(recorder.take(),
                 (QStringList{"bi gridGroups[0].gridViews 3 3", "ei gridGroups[0].gridViews"}));
        // The copied view keeps its name, although A/0 now exists twice in the group.
        QCOMPARE(source.config->gridgroups(0).gridviews(3).name(), "A/0");
    }

    // An element whose fields all hold defaults serialises to no bytes; its
    // verified container pastes as an empty element.
    void allDefaultsElementPastes()
    {
        // An empty name and no views leave no field to serialise.
        Instance source({""});
        source.command(ConfigurationCommand::Copy, "gridGroups[0]");
        const QByteArray sealed = QGuiApplication::clipboard()->mimeData()->data(groupFormat);
        // The container has bytes of its own even around an empty element, so the clipboard entry
        // is not empty.
        QCOMPARE(sealed.size(), 57);
        Instance target({"X"});
        LogCapture log;
        target.command(ConfigurationCommand::Paste, "gridGroups");
        QCOMPARE(target.names(), (QStringList{"X", ""}));
        // An altered container also yields no data but is reported; here nothing may be logged, or
        // an empty element would be taken for a failed one.
        QCOMPARE(reports(log), QStringList{});
    }

    void refusedPastes_data()
    {
        // Names what refusedPastes puts on the clipboard; the last three rows have a good element
        // and fail through the path alone.
        QTest::addColumn<QString>("clipboard");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("other message type") << "view"
                                            << "gridGroups" << QStringList{"Mime data empty"};
        QTest::newRow("text of another program") << "text"
                                                 << "gridGroups" << QStringList{"Mime data empty"};
        // Two lines: one from opening the container, one from the paste that then gets no data.
        QTest::newRow("altered payload")
            << "altered"
            << "gridGroups"
            << QStringList{"Attemping to open a tampered with string", "DecodeMime data empty"};
        QTest::newRow("no element after")
            << "group"
            << "gridGroups[5]" << QStringList{"Invalid index \"gridGroups[5]\""};
        // A plain field cannot take an element; the paste does nothing and logs nothing.
        QTest::newRow("not a list") << "group"
                                    << "gridGroups[0].name" << QStringList{};
        QTest::newRow("parent path") << "group"
                                     << "loggingGroups[3].pages"
                                     << QStringList{"Invalid path \"loggingGroups[3].pages\""};
    }
    void refusedPastes()
    {
        QFETCH(QString, clipboard);
        QFETCH(QString, path);
        QFETCH(QStringList, expected);
        Instance source({"A"}, 1);
        if (clipboard == "view")
            source.command(ConfigurationCommand::Copy, "gridGroups[0].gridViews[0]");
        else if (clipboard == "text")
            QGuiApplication::clipboard()->setText("gridGroups");
        else
            source.command(ConfigurationCommand::Copy, "gridGroups[0]");
        // An "altered" row has made a normal copy above, so only the changed bit sets it apart
        // from a good one.
        if (clipboard == "altered") {
            QByteArray payload = QGuiApplication::clipboard()->mimeData()->data(groupFormat);
            payload[30] = char(payload[30] ^ 0x10);
            auto *mime = new QMimeData;
            mime->setData(groupFormat, payload);
            // The clipboard takes ownership of the object, so it is not deleted here.
            QGuiApplication::clipboard()->setMimeData(mime);
        }
        Instance target({"X"});
        RootRecorder recorder(target.presenter.clientRoot());
        LogCapture log;
        target.command(ConfigurationCommand::Paste, path);
        QCOMPARE(target.names(), QStringList{"X"});
        // No signal at all: the refusal comes before an insertion is announced to the views.
        QCOMPARE(recorder.take(), QStringList{});
        QCOMPARE(reports(log), expected);
    }

    void copyOfAMissingPathLeavesTheClipboard()
    {
        QGuiApplication::clipboard()->setText("kept");
        Instance source({"A"});
        // Has to be registered before the command; the test also fails if the message never comes.
        QTest::ignoreMessage(QtInfoMsg, "Invalid path \"gridGroups[4]\"");
        source.command(ConfigurationCommand::Copy, "gridGroups[4]");
        QCOMPARE(QGuiApplication::clipboard()->text(), "kept");
    }

    void configurationAsJson()
    {
        Instance instance({"A"});
        QGuiApplication::clipboard()->setText("old");
        instance.presenter.putConfigOnClipboardAsJson();
        // The client configuration set by Instance does not count here: with no other
        // configuration set, the old text is replaced by an empty one.
        QCOMPARE(QGuiApplication::clipboard()->text(), QString());

        auto function = configtest::clientConfig({"Main"}, 1);
        instance.presenter.setBinaryConfiguration(function);
        instance.presenter.putConfigOnClipboardAsJson();
        const QString json = QGuiApplication::clipboard()->text();
        // The space after the colon and the line break checked below show that the JSON is laid
        // out for reading; a failure prints the text.
        QVERIFY2(json.contains("\"gridGroups\": ["), qPrintable(json));
        QVERIFY(json.contains("\"name\": \"Main/0\""));
        QVERIFY(json.contains('\n'));
    }

    // Another running instance reads the clipboard this one owns.
    void pasteInAnotherProcess()
    {
        if (QGuiApplication::platformName() != "xcb")
            QSKIP("a clipboard shared between processes needs the X platform");
        Instance source({"A", "Shared"}, 2);
        source.command(ConfigurationCommand::Copy, "gridGroups[1]");
        QProcess peer;
        // Set up before the start, so a peer that ends quickly is not missed.
        QSignalSpy finished(&peer, &QProcess::finished);
        peer.start(CLIPBOARD_PEER, {});
        // The event loop must run meanwhile: this process serves the selection.
        QVERIFY(finished.wait(20000));
        QCOMPARE(peer.exitCode(), 0);
        // The peer's own group has no views, and the pasted one follows it with both of its own;
        // trimmed() removes the line end.
        QCOMPARE(QString::fromUtf8(peer.readAllStandardOutput()).trimmed(), "Peer/0,Shared/2");
    }
};

CORVAK_TEST_MAIN(TestConfigClipboard)
#include "tst_configclipboard.moc"
