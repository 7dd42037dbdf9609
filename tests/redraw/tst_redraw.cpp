/*
 * Starts the program's composition against a local web socket server and counts the frames its
 * first window swaps while telemetry arrives. Each data row writes the settings that choose the
 * page and the drawer, connects the client, waits until drawing has come to rest and then sends 25
 * batches. The difference between the settled counts before and after tells whether the values
 * caused any drawing.
 */
#include "testenvironment.h"

#include "appidentity.h"
#include "channelfixture.h"
#include "composition.h"
#include "cvquickview.h"
#include "datafolder.h"
#include "inmemorycredentialstore.h"
#include "telemetryclient.h"
#include "telemetryframes.h"
#include "testwebsocketserver.h"

#include <QSettings>

#include <atomic>

namespace {
constexpr quint32 engineSpeed = 16777316;
constexpr quint32 coolant = 16777321;

// The frames swapped so far once the window has stopped drawing (the last
// change's frame, a fading scroll bar); gives up after a few seconds.
int settled(const std::atomic<int> &frames)
{
    // A frame count is never negative, so the first round always runs.
    int seen = -1;
    // Two equal readings 300 ms apart end the wait; 20 rounds bound it to about 6 seconds, so a
    // window that keeps drawing cannot hang the test.
    for (int round = 0; round < 20 && seen != frames; ++round) {
        seen = frames;
        QTest::qWait(300);
    }
    return frames;
}
} // namespace

// The program's window draws a frame only when something it shows changed.
class TestRedraw : public QObject
{
    Q_OBJECT
    corvak::InMemoryCredentialStore credentials;
    std::unique_ptr<corvak::DataFolder> dataFolder;

private slots:
    void initTestCase()
    {
        corvak::identity::apply();
        dataFolder = std::make_unique<corvak::DataFolder>();
        QVERIFY(dataFolder->dir().mkpath("device"));
        corvak::test::writeSmallChannelDatabase(dataFolder->dir().absoluteFilePath("device/channels.db"));
    }

    void liveValuesDrawOnlyWhatIsShown_data()
    {
        QTest::addColumn<QString>("windowType");
        QTest::addColumn<bool>("drawerClosed");
        QTest::addColumn<bool>("draws");
        QTest::newRow("empty page, drawer closed") << "none" << true << false;
        QTest::newRow("empty page, drawer open") << "none" << false << true;
    }

    // Half a second of telemetry at 50 Hz.
    void liveValuesDrawOnlyWhatIsShown()
    {
        QFETCH(QString, windowType);
        QFETCH(bool, drawerClosed);
        QFETCH(bool, draws);
        TestWebSocketServer server;
        QVERIFY(server.listen());
        QSettings().clear();
        QSettings().setValue("settings/host", server.hostAndPort());
        QSettings().setValue("settings/windowType0", windowType);
        QSettings().setValue("settings/liveDrawerClosed", drawerClosed);
        corvak::Composition composition(
            corvak::StartupContext{qApp, nullptr, dataFolder.get(), QLocale(QLocale::English), &credentials});
        composition.start();
        CvQuickView *window = composition.windows().constFirst();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        std::atomic<int> frames{0};
        // With the threaded render loop Qt Quick emits this signal from the render thread. The
        // direct connection counts there at once, which is why the counter is atomic.
        connect(
            window, &QQuickWindow::frameSwapped, window, [&frames] { ++frames; }, Qt::DirectConnection);

        TelemetryClient *client = composition.shared().telemetryClient;
        client->setDataRateTimerActive(false); // the tool bar's rate stays as it is
        client->loginAndConnect();
        QVERIFY(server.waitForConnections());
        QTRY_VERIFY(client->connected());
        // Login and connection may themselves cause frames, so the baseline is taken once those
        // have settled.
        const int before = settled(frames);
        for (int i = 0; i < 25; ++i) {
            server.sendBinary(TelemetryFrames::plain(1000 + 20 * i,
                                                     {{engineSpeed, 1000.0 + 100 * i}, {coolant, 80.0 + i}}));
            QTest::qWait(20);
        }
        // Settling again takes in frames that come after the last batch.
        const int drawn = settled(frames) - before;
        if (draws)
            QVERIFY2(drawn > 0, "the open drawer's values should have been drawn");
        else
            QCOMPARE(drawn, 0);
        client->disconnect();
    }
};

CORVAK_TEST_MAIN(TestRedraw)
#include "tst_redraw.moc"
