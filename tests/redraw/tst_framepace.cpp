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
#include <QTimer>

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

    // At the minimum size, over plots that redraw with every batch: the page's
    // set-up and the View menu opened by clicks keep all four borders.
    void popUpsOverLivePlotsKeepTheirBorders()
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
        window->resize(960, 540);
        QTRY_COMPARE(window->contentItem()->height(), 540.0);

        TelemetryClient *client = composition.shared().telemetryClient;
        client->setDataRateTimerActive(false);
        client->loginAndConnect();
        QVERIFY(server.waitForConnections());
        QTRY_VERIFY(client->connected());
        int sent = 0;
        QTimer stream;
        connect(&stream, &QTimer::timeout, this, [&] {
            ++sent;
            server.sendBinary(
                TelemetryFrames::plain(1000 + 20 * sent, {{engineSpeed, 1000.0 + 40 * (sent % 200)},
                                                          {coolant, 80.0 + sent % 30},
                                                          {oilPressure, 0.05 * (sent % 100)}}));
        });
        stream.start(20);

        clickOn(window, findItem(window->contentItem(), "editLoggingButton"));
        QTest::qWait(600);
        verifyBordersShown(window, "set-up");
        QTest::keyClick(window, Qt::Key_Escape);
        QTest::qWait(300);

        QQuickItem *viewTitle = nullptr;
        QTRY_VERIFY((viewTitle = menuTitle(window->contentItem(), "viewMenu")) != nullptr);
        clickOn(window, viewTitle);
        QTest::qWait(600);
        verifyBordersShown(window, "View menu");
        stream.stop();
        client->disconnect();
    }

private:
    static void clickOn(QQuickWindow *window, QQuickItem *item)
    {
        QVERIFY(item);
        const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, centre.toPoint());
    }

    // The background of every open pop-up, where it is an opaque rectangle with
    // a one-pixel border, shows that border on the screen at a quarter, half and
    // three quarters of each edge.
    static void verifyBordersShown(QQuickWindow *window, const char *what)
    {
        const QImage shown = window->screen()->grabWindow(window->winId()).toImage();
        QQuickItem *overlay = findOverlay(window->contentItem());
        QVERIFY(overlay);
        int checked = 0;
        for (QQuickItem *box : borderedBoxes(overlay)) {
            const QColor border =
                box->property("border").value<QObject *>()->property("color").value<QColor>();
            const QRectF r = box->mapRectToScene(QRectF(0, 0, box->width(), box->height()));
            const QRect shownRect = QRect(QPoint(0, 0), shown.size());
            const auto found = [&](const QList<QPoint> &pixels) {
                for (const QPoint &p : pixels) {
                    if (shownRect.contains(p) && shown.pixelColor(p) == border)
                        return true;
                }
                return false;
            };
            const int left = int(std::floor(r.left())), right = int(std::ceil(r.right())) - 1;
            const int top = int(std::floor(r.top())), bottom = int(std::ceil(r.bottom())) - 1;
            for (double f : {0.25, 0.5, 0.75}) {
                const int x = int(r.left() + f * r.width()), y = int(r.top() + f * r.height());
                for (const auto &[name, pixels] :
                     {std::pair{"top", QList<QPoint>{{x, top - 1}, {x, top}, {x, top + 1}}},
                      std::pair{"bottom", QList<QPoint>{{x, bottom - 1}, {x, bottom}, {x, bottom + 1}}},
                      std::pair{"left", QList<QPoint>{{left - 1, y}, {left, y}, {left + 1, y}}},
                      std::pair{"right", QList<QPoint>{{right - 1, y}, {right, y}, {right + 1, y}}}}) {
                    QVERIFY2(found(pixels), qPrintable(QString("%1: no %2 edge of the box at %3,%4 %5 x %6")
                                                           .arg(what, name)
                                                           .arg(r.x())
                                                           .arg(r.y())
                                                           .arg(r.width())
                                                           .arg(r.height())));
                }
            }
            ++checked;
        }
        QVERIFY2(checked > 0, what);
    }

    static QList<QQuickItem *> borderedBoxes(QQuickItem *item)
    {
        QList<QQuickItem *> found;
        if (!item->isVisible() || item->opacity() < 1)
            return found;
        QObject *border = item->property("border").value<QObject *>();
        const QColor fill = item->property("color").value<QColor>();
        const bool popUpBackground =
            item->parentItem() &&
            QByteArray(item->parentItem()->metaObject()->className()).startsWith("QQuickPopupItem");
        if (popUpBackground && border && border->property("width").toReal() == 1 && fill.alpha() == 255 &&
            item->property("radius").toReal() == 0)
            found.append(item);
        for (QQuickItem *child : item->childItems())
            found += borderedBoxes(child);
        return found;
    }

    static QQuickItem *findOverlay(QQuickItem *item)
    {
        if (QByteArray(item->metaObject()->className()).startsWith("QQuickOverlay"))
            return item;
        for (QQuickItem *child : item->childItems()) {
            if (QQuickItem *found = findOverlay(child))
                return found;
        }
        return nullptr;
    }

    static QQuickItem *findItem(QQuickItem *item, const QString &name)
    {
        if (item->objectName() == name && item->isVisible())
            return item;
        for (QQuickItem *child : item->childItems()) {
            if (QQuickItem *found = findItem(child, name))
                return found;
        }
        return nullptr;
    }

    // The menu bar's entry that opens the menu of that name.
    static QQuickItem *menuTitle(QQuickItem *root, const QString &menuName)
    {
        QQuickItem *bar = findItem(root, "mainMenu");
        if (!bar)
            return nullptr;
        for (int i = 0; i < bar->property("count").toInt(); ++i) {
            QQuickItem *title = nullptr;
            QMetaObject::invokeMethod(bar, "itemAt", Q_RETURN_ARG(QQuickItem *, title), Q_ARG(int, i));
            const QObject *menu = title ? title->property("menu").value<QObject *>() : nullptr;
            if (menu && menu->objectName() == menuName)
                return title;
        }
        return nullptr;
    }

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
