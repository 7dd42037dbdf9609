#include "testenvironment.h"

#include "appidentity.h"
#include "channelfixture.h"
#include "composition.h"
#include "cvquickview.h"
#include "datafolder.h"
#include "framecounter.h"
#include "inmemorycredentialstore.h"
#include "messages_velmoran.pb.h"
#include "telemetryclient.h"
#include "telemetryframes.h"
#include "testwebsocketserver.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QScreen>
#include <QSettings>

#include <cmath>
#include <fstream>

namespace {
constexpr quint32 engineSpeed = 16777316;
constexpr quint32 coolant = 16777321;
constexpr quint32 oilPressure = 16777329;

// A logging page of three time plots in thirds, the plots page's first.
void writePlotsPage(const QString &path)
{
    api::VelmoranClientConfig config;
    auto *group = config.add_logginggroups();
    group->set_name("Run");
    auto *page = group->add_pages();
    page->set_name("Driver");
    for (quint32 channel : {engineSpeed, coolant, oilPressure}) {
        auto *component = page->add_components();
        component->set_type(api::TimePlot);
        component->set_splitratio(0.333);
        component->mutable_timeplot()->set_channelid1(channel);
        component->mutable_timeplot()->set_yaxisminimum(0);
        component->mutable_timeplot()->set_yaxismaximum(10000);
        component->mutable_timeplot()->set_autoscalechannelindex(-1);
    }
    std::ofstream out(path.toStdString(), std::ios::binary);
    config.SerializeToOstream(&out);
}
} // namespace

// On Qt Quick's software scene graph, the program's window draws one frame
// per telemetry batch at most, the open drawer's values included.
class TestFramePace : public QObject
{
    Q_OBJECT
    corvak::InMemoryCredentialStore credentials;
    std::unique_ptr<corvak::DataFolder> dataFolder;

private slots:
    void initTestCase()
    {
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
        corvak::identity::apply();
        dataFolder = std::make_unique<corvak::DataFolder>();
        QVERIFY(dataFolder->dir().mkpath("device"));
        corvak::test::writeSmallChannelDatabase(dataFolder->dir().absoluteFilePath("device/channels.db"));
        writePlotsPage(dataFolder->dir().absoluteFilePath("client.bin"));
    }

    // Two seconds of telemetry at 50 Hz on the plots page, the drawer open. A
    // loaded machine draws fewer frames, never more.
    void framesFollowBatches()
    {
        TestWebSocketServer server;
        QVERIFY(server.listen());
        QSettings().clear();
        QSettings().setValue("settings/host", server.hostAndPort());
        QSettings().setValue("settings/windowType0", "plots");
        QSettings().setValue("settings/liveDrawerClosed", false);
        corvak::Composition composition(
            corvak::StartupContext{qApp, nullptr, dataFolder.get(), QLocale(QLocale::English), &credentials});
        composition.start();
        CvQuickView *window = composition.windows().constFirst();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QCOMPARE(window->rendererInterface()->graphicsApi(), QSGRendererInterface::Software);

        TelemetryClient *client = composition.shared().telemetryClient;
        client->setDataRateTimerActive(false); // the tool bar's rate stays as it is
        client->loginAndConnect();
        QVERIFY(server.waitForConnections());
        QTRY_VERIFY(client->connected());
        const corvak::FrameCounter *counter = composition.frameCounter();
        // The first values bring the drawer's rows and the plots' first lines.
        server.sendBinary(
            TelemetryFrames::plain(1000, {{engineSpeed, 1000.0}, {coolant, 80.0}, {oilPressure, 4.0}}));
        QTRY_COMPARE(counter->batches(), 1);
        QTest::qWait(500);

        const int framesBefore = counter->frames("window0");
        const int batchesBefore = counter->batches();
        QElapsedTimer clock;
        clock.start();
        for (int i = 1; i <= 100; ++i) {
            server.sendBinary(TelemetryFrames::plain(
                1000 + 20 * i,
                {{engineSpeed, 1000.0 + 50 * i}, {coolant, 80.0 + 0.1 * i}, {oilPressure, 4.0}}));
            // On the clock, not after each wait: a late turn sends at once.
            while (clock.elapsed() < 20 * i)
                QTest::qWait(1);
        }
        QTest::qWait(200);
        const int frames = counter->frames("window0") - framesBefore;
        const int batches = counter->batches() - batchesBefore;
        QCOMPARE(batches, 100);
        QVERIFY2(frames > 0, "the plots should have moved");
        QVERIFY2(frames <= batches + 2,
                 qPrintable(QString("%1 frames for %2 batches").arg(frames).arg(batches)));
        client->disconnect();
    }

    // The plots redraw with every batch; the buttons over them keep their
    // borders, as on the screen. (The software renderer does not repaint an
    // opaque item over a redrawn area where the item's edge lies inside a
    // pixel: the plots lie on whole pixels.)
    void buttonsOverLivePlotsKeepTheirBorders()
    {
        TestWebSocketServer server;
        QVERIFY(server.listen());
        QSettings().clear();
        QSettings().setValue("settings/host", server.hostAndPort());
        QSettings().setValue("settings/windowType0", "plots");
        QSettings().setValue("settings/liveDrawerClosed", true);
        corvak::Composition composition(
            corvak::StartupContext{qApp, nullptr, dataFolder.get(), QLocale(QLocale::English), &credentials});
        composition.start();
        CvQuickView *window = composition.windows().constFirst();
        QVERIFY(QTest::qWaitForWindowExposed(window));

        TelemetryClient *client = composition.shared().telemetryClient;
        client->setDataRateTimerActive(false);
        client->loginAndConnect();
        QVERIFY(server.waitForConnections());
        QTRY_VERIFY(client->connected());
        for (int i = 0; i < 25; ++i) {
            server.sendBinary(TelemetryFrames::plain(
                1000 + 20 * i,
                {{engineSpeed, 1000.0 + 200 * i}, {coolant, 80.0 + i}, {oilPressure, 0.2 * i}}));
            QTest::qWait(20);
        }
        QTest::qWait(300);

        const QList<QQuickItem *> buttons = editPlotButtons(window->rootObject());
        QCOMPARE(buttons.size(), 3);
        // What the screen shows, not a frame drawn afresh for the grab.
        const QImage shown = window->screen()->grabWindow(window->winId()).toImage();
        for (QQuickItem *button : buttons) {
            const QRectF box = button->mapRectToScene(QRectF(0, 0, button->width(), button->height()));
            const QColor border = shown.pixelColor(int(box.left()), int(box.center().y()));
            const int x = int(box.center().x()) - 12; // left of the pencil's tip
            const auto rowOfBorder = [&](int from, int to) {
                for (int y = from; y <= to; ++y) {
                    if (shown.pixelColor(x, y) == border)
                        return true;
                }
                return false;
            };
            const int top = int(std::floor(box.top()));
            const int bottom = int(std::ceil(box.bottom())) - 1;
            QVERIFY2(rowOfBorder(top - 1, top + 1),
                     qPrintable(QString("no top edge at y %1").arg(box.top())));
            QVERIFY2(rowOfBorder(bottom - 1, bottom + 1),
                     qPrintable(QString("no bottom edge at y %1").arg(box.bottom())));
        }
        client->disconnect();
    }

private:
    static QList<QQuickItem *> editPlotButtons(QQuickItem *item)
    {
        QList<QQuickItem *> found;
        if (item->objectName() == QLatin1String("editPlotButton") && item->isVisible())
            found.append(item);
        for (QQuickItem *child : item->childItems())
            found += editPlotButtons(child);
        return found;
    }
};

CORVAK_TEST_MAIN(TestFramePace)
#include "tst_framepace.moc"
