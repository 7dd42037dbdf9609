/*
 * Starts the whole object graph of the program inside the test process and checks how its parts
 * are joined: settings, windows, clients, live list, data logger and frame counter. A test stores
 * values in QSettings where it needs them, calls start(), and then acts on the objects the
 * composition hands out. The stored values have to be there before start(), since the tests check
 * what is taken over at that moment. The data folder and credential store are shared by the tests,
 * while QSettings is emptied before each one. Connections go to a WebSocket server that lives in
 * the test.
 */
#include "testenvironment.h"

#include "appidentity.h"
#include "channelfixture.h"
#include "channelmanager.h"
#include "composition.h"
#include "configurationpresenter.h"
#include "cvquickview.h"
#include "datafolder.h"
#include "datalogger.h"
#include "framecounter.h"
#include "helppresenter.h"
#include "inmemorycredentialstore.h"
#include "livedatalistmodel.h"
#include "livedatathrottle.h"
#include "logcapture.h"
#include "messages_velmoran.pb.h"
#include "settingspresenter.h"
#include "telemetryclient.h"
#include "telemetryframes.h"
#include "testwebsocketserver.h"
#include "textclient.h"
#include "voiceclient.h"
#include "windowsaver.h"

#include <QQmlContext>
#include <QQuickItem>
#include <QSettings>
#include <QSignalSpy>

#include <fstream>

namespace {
// Channel number put into the test frames and looked for again in the live list.
constexpr quint32 coolant = 16777321;

// The names every window's QML finds on its root context.
const char *const contextProperties[] = {
    "windowIndex",
    "quickView",
    "helpPresenter",
    "realtimeChannelData",
    "realtimeChannelValuesModel",
    "config",
    "liveDataListModel",
    "liveEventListModel",
    "channelManager",
    "processPresenter",
    "settingsPresenter",
    "voiceClient",
    "textClient",
    "dataLoggerPresenter",
    "access",
    "telemetryClient",
    "channelPreferencesPresenter",
    "dataLoggerDataSource",
    "screenMousePosition",
};

QString clientFile(const corvak::DataFolder &folder)
{
    return folder.dir().absoluteFilePath("client.bin");
}

void writeClientFile(const QString &path, const char *groupName)
{
    api::VelmoranClientConfig config;
    config.add_gridgroups()->set_name(groupName);
    // Binary mode keeps line break translation away from the serialized bytes. The stream closes
    // when the function returns, so the file is complete before a composition reads it.
    std::ofstream out(path.toStdString(), std::ios::binary);
    config.SerializeToOstream(&out);
}

api::VelmoranClientConfig readClientFile(const QString &path)
{
    api::VelmoranClientConfig config;
    std::ifstream in(path.toStdString(), std::ios::binary);
    config.ParseFromIstream(&in);
    return config;
}

// Gives null for a name that is not set or holds no object, so comparing the result with a known
// object also proves that the property exists.
QObject *contextObject(CvQuickView *window, const char *name)
{
    return window->rootContext()->contextProperty(name).value<QObject *>();
}
} // namespace

// The composition run in-process, as main runs it after its own steps.
class TestComposition : public QObject
{
    Q_OBJECT
    corvak::InMemoryCredentialStore credentials;
    // Filled in initTestCase() once the identity is set, because the folder's path depends on it.
    // Each composition gets a raw pointer, so the folder has to outlive them.
    std::unique_ptr<corvak::DataFolder> dataFolder;

    // Builds and starts a composition that the caller owns; it is taken down when the caller's
    // pointer leaves its scope. The default locale is fixed to US English so that results do not
    // follow the language of the machine.
    std::unique_ptr<corvak::Composition> start(QLocale systemLocale = QLocale(QLocale::English,
                                                                              QLocale::UnitedStates))
    {
        auto composition = std::make_unique<corvak::Composition>(
            corvak::StartupContext{qApp, nullptr, dataFolder.get(), systemLocale, &credentials});
        composition->start();
        return composition;
    }

private slots:
    void initTestCase()
    {
        corvak::identity::apply();
        dataFolder = std::make_unique<corvak::DataFolder>();
        // The device database is in place, as the seed would leave it.
        QVERIFY(dataFolder->dir().mkpath("device"));
        corvak::test::writeSmallChannelDatabase(dataFolder->dir().absoluteFilePath("device/channels.db"));
    }

    // Runs before each test and each data row, so no stored value carries over. It comes after
    // initTestCase(), which matters because a default QSettings finds its storage through the
    // application identity.
    void init() { QSettings().clear(); }

    void startsWithTheSettingsAndALoadedRegistry()
    {
        // Stored before start(): the locale must win over the US English system locale, and the
        // width must reach the first window.
        QSettings().setValue("settings/locale", "de");
        QSettings().setValue("window0/width", 1000);
        {
            // The block ends the composition before the last check, so the locale read there is
            // what remains stored once the objects are gone.
            auto composition = start();
            // QLocale completes de to de_DE, while the settings keep the short name as stored.
            QCOMPARE(composition->locale().name(), "de_DE");
            QCOMPARE(composition->settings()->locale(), "de");
            // The program's catalogue beside the executable is loaded ...
            QCOMPARE(QCoreApplication::translate("Main", "Connect"), "Verbinden");
            // ... while the registry starts in English, loaded before any QML.
            const corvak::SharedObjects &shared = composition->shared();
            // Asked without waiting, so the registry has to be loaded by the time start() returns.
            QVERIFY(shared.channelManager->ready());
            QVERIFY(shared.help->baseUrl().endsWith(".invalid/velmoran/"));

            QCOMPARE(composition->windows().size(), 1);
            CvQuickView *window = composition->windows().first();
            QVERIFY(window->isVisible());
            QCOMPARE(window->title(), "Velmoran");
            QCOMPARE(window->status(), QQuickView::Ready);
            QCOMPARE(window->source(), QUrl("qrc:/qml/Main.qml"));
            QCOMPARE(window->minimumSize(), QSize(960, 540));
            QVERIFY(window->flags().testFlag(Qt::FramelessWindowHint));
            QCOMPARE(window->findChildren<WindowSaver *>().size(), 1);
            // The stored width of 1000 lies above the minimum of 960, so it can be taken over
            // unchanged.
            QCOMPARE(window->width(), 1000);
            for (const char *name : contextProperties)
                QVERIFY2(window->rootContext()->contextProperty(name).isValid(), name);
            QCOMPARE(contextObject(window, "quickView"), window);
            // One object is published under two names, and both have to lead to the same pointer.
            QCOMPARE(contextObject(window, "dataLoggerDataSource"),
                     contextObject(window, "dataLoggerPresenter"));
            QCOMPARE(contextObject(window, "channelManager"), shared.channelManager);

            // A language change reaches the loader at once.
            composition->settings()->set_locale(QStringLiteral("fr"));
            // Translated straight after the setter with no event loop in between, so the new
            // catalogue must be installed within the call.
            QCOMPARE(QCoreApplication::translate("Main", "Connect"), "Connecter");

            // Closing the last window ends the event loop.
            QTimer::singleShot(0, window, &QWindow::close);
            QCOMPARE(qApp->exec(), 0);
        }
        QCOMPARE(QSettings().value("settings/locale").toString(), "fr");
    }

    void storedWindowCountIsClamped_data()
    {
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("opened");
        // The rows step just outside both ends of the range 1 to 8 and expect the nearest end.
        QTest::newRow("0 opens one") << 0 << 1;
        QTest::newRow("9 opens eight") << 9 << 8;
    }

    void storedWindowCountIsClamped()
    {
        QFETCH(int, stored);
        QFETCH(int, opened);
        QSettings().setValue("settings/windowCount", stored);
        auto composition = start();
        const QList<CvQuickView *> windows = composition->windows();
        QCOMPARE(windows.size(), opened);
        // Each window has its own index, but they share one settings object.
        for (int i = 0; i < windows.size(); ++i) {
            QCOMPARE(windows[i]->rootContext()->contextProperty("windowIndex").toInt(), i);
            QCOMPARE(contextObject(windows[i], "settingsPresenter"), composition->settings());
            QCOMPARE(windows[i]->findChild<WindowSaver *>() != nullptr, true);
            QCOMPARE(windows[i]->status(), QQuickView::Ready);
        }
        // Just the row that opens eight windows has the pages checked below.
        if (opened < 8)
            return;
        // Windows 4 to 7 show a page too: "plots" until one is chosen for them.
        const auto typeOf = [&](int i) {
            // Read from the root item of the QML, so this is the type the window really shows and
            // not the stored setting.
            return windows[i]->rootObject()->property("windowType").toString();
        };
        QCOMPARE(typeOf(0), "grid");
        QCOMPARE(typeOf(3), "plots");
        QCOMPARE(typeOf(5), "plots");
        // The number at the end of the key is the window index. Window 5 follows at once, and
        // window 4 proves that its neighbour is left alone.
        composition->settings()->write("windowType5", "track");
        QCOMPARE(typeOf(5), "track");
        QCOMPARE(typeOf(4), "plots");
    }

    void windowCountAddsAndRemovesAtTheEnd()
    {
        auto composition = start();
        // Kept to show that adding and removing windows leaves the first one in place as the same
        // object.
        CvQuickView *first = composition->windows().first();
        composition->settings()->set_windowCount(3);
        QList<CvQuickView *> windows = composition->windows();
        QCOMPARE(windows.size(), 3);
        QCOMPARE(windows.first(), first);
        QCOMPARE(windows[2]->rootContext()->contextProperty("windowIndex").toInt(), 2);
        QVERIFY(windows[2]->isVisible());

        // Records the order of destruction, which a plain count would not show.
        QStringList destroyed;
        connect(windows[1], &QObject::destroyed, this, [&] { destroyed << "window1"; });
        connect(windows[2], &QObject::destroyed, this, [&] { destroyed << "window2"; });
        composition->settings()->set_windowCount(1);
        QCOMPARE(composition->windows(), QList<CvQuickView *>{first});
        QVERIFY(destroyed.isEmpty()); // later, by the event loop
        // Deferred deletes wait for an event loop and none runs here, so they are delivered by
        // hand. The last window goes first.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(destroyed, QStringList({"window2", "window1"}));

        // Outside 1..8 nothing changes.
        composition->settings()->set_windowCount(9);
        QCOMPARE(composition->windows().size(), 1);
    }

    void clientConfigurationIsWrittenOnlyAfterAnEdit()
    {
        const QString path = clientFile(*dataFolder);
        writeClientFile(path, "Race");
        // The file is dated a day back so that a write during start() shows. With a fresh time, a
        // rewrite moments later could be missed.
        const QDateTime old = QDateTime::currentDateTime().addDays(-1);
        {
            // setFileTime() needs an open file, and the inner block closes it again before the
            // composition reads the same path.
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadWrite));
            QVERIFY(file.setFileTime(old, QFileDevice::FileModificationTime));
        }
        auto composition = start();
        ConfigurationPresenter *config = composition->shared().configuration;
        QCOMPARE(config->read("gridGroups[0].name", ConfigurationPresenter::Client).toString(), "Race");
        QCOMPARE(QFileInfo(path).lastModified(), old);

        // The file is read back directly after the edit, so modify() has to write it before
        // returning.
        config->modify(ConfigurationCommand::Edit, "gridGroups[0].name", "Pit",
                       ConfigurationPresenter::Client);
        QCOMPARE(readClientFile(path).gridgroups(0).name(), "Pit");
        // The data folder is shared with the other tests and init() clears just QSettings, so the
        // file is removed here.
        QFile::remove(path);
    }

    void clientsTakeTheirSettingsAndPersistTheirChanges()
    {
        // The invalid top-level domain is reserved and never resolves, so these hosts cannot lead
        // to a real server.
        QSettings().setValue("settings/host", "telemetry.invalid:8080");
        QSettings().setValue("settings/voicePriority", 7);
        QSettings().setValue("settings/textDisplayName", "Pit wall");
        auto composition = start();
        TelemetryClient *client = composition->shared().telemetryClient;
        corvak::SettingsPresenter *settings = composition->settings();
        QCOMPARE(client->host(), "telemetry.invalid:8080");
        QCOMPARE(composition->shared().voiceClient->voicePriority(), 7);
        QCOMPARE(composition->shared().textClient->textDisplayName(), "Pit wall");
        composition->shared().textClient->set_textUsername("car7");
        QCOMPARE(QSettings().value("settings/textUsername").toString(), "car7");

        // A change at the client has to show up in the settings object and in the stored value, so
        // both are compared.
        client->set_host("other.invalid");
        QCOMPARE(settings->host(), "other.invalid");
        QCOMPARE(QSettings().value("settings/host").toString(), "other.invalid");
        // The settings never push a value back to the client.
        settings->set_host("third.invalid");
        QCOMPARE(client->host(), "other.invalid");
    }

    // The voice connection starts playback only while "Enable Audio
    // Playback" was left on; the stored choice holds from the first connect.
    void voicePlaybackFollowsTheStoredChoice_data()
    {
        // A QVariant carries three states. An invalid one means that the key was never stored, and
        // that row expects playback to be on.
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<bool>("playback");
        QTest::newRow("never chosen") << QVariant() << true;
        QTest::newRow("off") << QVariant(false) << false;
        QTest::newRow("on") << QVariant(true) << true;
    }
    void voicePlaybackFollowsTheStoredChoice()
    {
        QFETCH(QVariant, stored);
        QFETCH(bool, playback);
        // Declared before the composition and therefore destroyed after it, so the client never
        // outlives the server it talks to.
        TestWebSocketServer server;
        QVERIFY(server.listen());
        QSettings().setValue("settings/voiceHost", server.hostAndPort());
        QSettings().setValue("settings/voiceUsername", "car7");
        QSettings().setValue("settings/voiceUseSSL", false);
        // An invalid value is not written at all, since the first row needs the key to be absent.
        if (stored.isValid())
            QSettings().setValue("customSetting-voicePlaybackEnabled", stored);
        auto composition = start();
        VoiceClient *voice = composition->shared().voiceClient;
        voice->set_voicePassword("pw");
        // Whether this machine has an output or not, a start says so.
        QStringList said;
        // Connected before connectToServer() so that no message is missed. Both signals feed one
        // list because a failed start may be reported through either.
        connect(voice, &VoiceClient::statusMessageChanged, this, [&](const QString &text) { said << text; });
        connect(voice, &VoiceClient::errorOccurred, this, [&](const QString &text) { said << text; });

        voice->connectToServer();
        QTRY_VERIFY(voice->connected());
        // A success and a failure message both prove that a start was attempted, which is what the
        // stored choice decides. With playback off, neither may appear.
        const bool started =
            said.contains("Audio playback started") || said.contains("Failed to start audio playback");
        QVERIFY2(started == playback, qPrintable(said.join(", ")));
        if (!playback)
            QVERIFY(!voice->playbackRunning());
        voice->disconnectFromServer();
        QTRY_VERIFY(!voice->connected());
    }

    void telemetryReachesTheLiveListAndTheLogger()
    {
        TestWebSocketServer server;
        QVERIFY(server.listen());
        QSettings().setValue("settings/host", server.hostAndPort());
        auto composition = start();
        TelemetryClient *client = composition->shared().telemetryClient;
        LiveDataListModel *list = composition->shared().liveDataList;
        QSignalSpy logged(composition->dataLogger(), &DataLogger::newValuesLogged);
        // The timer stays out of it: the list changes on the tick below only.
        composition->throttle()->set_outputRateHz(1);

        client->loginAndConnect(); // as File > Connect does
        // The server must have accepted the connection and the client must know it is connected
        // before a frame is sent, or there would be nobody to receive it.
        QVERIFY(server.waitForConnections());
        QTRY_VERIFY(client->connected());
        server.sendBinary(TelemetryFrames::plain(500, {{coolant, 88}}));
        // The logger's signal shows that the frame has passed through the client, so the tick that
        // follows has a value to put into the list.
        QTRY_COMPARE(logged.size(), 1);

        composition->throttle()->outputTick();
        QCOMPARE(list->rowCount(), 1);
        // The list is read through its model role: under 259, which lies above Qt::UserRole (256),
        // the row must give the channel number that was sent.
        QCOMPARE(list->index(0, 0).data(259).toUInt(), coolant);
        client->disconnect();
    }

    // Every window's frames from its first one on, also of a window added
    // later, and the multiplexer's batches; each a log line where asked for.
    void framesAndBatchesAreCounted()
    {
        TestWebSocketServer server;
        QVERIFY(server.listen());
        QSettings().setValue("settings/host", server.hostAndPort());
        // Set before start() so that the lines for the very first frame and batch are not filtered
        // out.
        QLoggingCategory::setFilterRules("velmoran.frames.debug=true\nvelmoran.batches.debug=true");
        LogCapture log;
        auto composition = start();
        const corvak::FrameCounter *counter = composition->frameCounter();
        // The wait runs the event loop, which lets the window draw. How many frames come by then
        // depends on the machine, so one is enough.
        QTRY_VERIFY(counter->frames("window0") >= 1);
        QVERIFY(LogCapture::contains("frame window0"));
        composition->settings()->set_windowCount(2);
        QTRY_VERIFY(counter->frames("window1") >= 1);
        QVERIFY(LogCapture::contains("frame window1"));

        TelemetryClient *client = composition->shared().telemetryClient;
        client->loginAndConnect();
        QVERIFY(server.waitForConnections());
        QTRY_VERIFY(client->connected());
        server.sendBinary(TelemetryFrames::plain(500, {{coolant, 88}}));
        // Batches follow the data and not the drawing, so one frame sent must give exactly one.
        QTRY_COMPARE(counter->batches(), 1);
        QVERIFY(LogCapture::contains("batch 500"));
        client->disconnect();
        // Filter rules hold for the whole process and would otherwise stay on after this test.
        QLoggingCategory::setFilterRules(QString());
    }
};

CORVAK_TEST_MAIN(TestComposition)
#include "tst_composition.moc"
