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

// Every visible item below item (itself included) that matches.
template <typename Match> QList<QQuickItem *> itemsWhere(QQuickItem *item, Match match)
{
    QList<QQuickItem *> found;
    if (!item->isVisible())
        return found;
    if (match(item))
        found.append(item);
    for (QQuickItem *child : item->childItems())
        found += itemsWhere(child, match);
    return found;
}

QQuickItem *itemNamed(QQuickItem *root, const QString &name)
{
    const QList<QQuickItem *> found =
        itemsWhere(root, [&](QQuickItem *item) { return item->objectName() == name; });
    return found.isEmpty() ? nullptr : found.constFirst();
}

bool isA(const QQuickItem *item, const char *qtClass)
{
    return QByteArray(item->metaObject()->className()).startsWith(qtClass);
}

// Whether any of the pixels, where they lie in the picture, has that colour.
bool anyPixelOf(const QImage &picture, const QList<QPoint> &pixels, const QColor &color)
{
    for (const QPoint &p : pixels) {
        if (picture.rect().contains(p) && picture.pixelColor(p) == color)
            return true;
    }
    return false;
}

// What the screen shows of the window, not a frame drawn afresh for the grab.
QImage shownOnScreen(QQuickWindow *window)
{
    return window->screen()->grabWindow(window->winId()).toImage();
}
} // namespace

// On Qt Quick's software scene graph, the program's window draws one frame
// per telemetry batch at most, the open drawer's values included, and what
// lies over its redrawn plots keeps its edges.
class TestFramePace : public QObject
{
    Q_OBJECT
    corvak::InMemoryCredentialStore credentials;
    std::unique_ptr<corvak::DataFolder> dataFolder;

    // The program's window on the plots page, its telemetry connected to a peer.
    struct LiveWindow
    {
        TestWebSocketServer server;
        std::unique_ptr<corvak::Composition> composition;
        CvQuickView *window = nullptr;
        TelemetryClient *client = nullptr;
    };

    void openLiveWindow(LiveWindow &live, bool drawerClosed)
    {
        QVERIFY(live.server.listen());
        QSettings().clear();
        QSettings().setValue("settings/host", live.server.hostAndPort());
        QSettings().setValue("settings/windowType0", "plots");
        QSettings().setValue("settings/liveDrawerClosed", drawerClosed);
        live.composition = std::make_unique<corvak::Composition>(
            corvak::StartupContext{qApp, nullptr, dataFolder.get(), QLocale(QLocale::English), &credentials});
        live.composition->start();
        live.window = live.composition->windows().constFirst();
        QVERIFY(QTest::qWaitForWindowExposed(live.window));
        QCOMPARE(live.window->rendererInterface()->graphicsApi(), QSGRendererInterface::Software);

        live.client = live.composition->shared().telemetryClient;
        live.client->setDataRateTimerActive(false); // the tool bar's rate stays as it is
        live.client->loginAndConnect();
        QVERIFY(live.server.waitForConnections());
        QTRY_VERIFY(live.client->connected());
    }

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
        LiveWindow live;
        openLiveWindow(live, false);
        if (QTest::currentTestFailed())
            return;
        const corvak::FrameCounter *counter = live.composition->frameCounter();
        // The first values bring the drawer's rows and the plots' first lines.
        live.server.sendBinary(
            TelemetryFrames::plain(1000, {{engineSpeed, 1000.0}, {coolant, 80.0}, {oilPressure, 4.0}}));
        QTRY_COMPARE(counter->batches(), 1);
        QTest::qWait(500);

        const int framesBefore = counter->frames("window0");
        const int batchesBefore = counter->batches();
        QElapsedTimer clock;
        clock.start();
        for (int i = 1; i <= 100; ++i) {
            live.server.sendBinary(TelemetryFrames::plain(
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
        live.client->disconnect();
    }

    // The plots redraw with every batch; the buttons over them keep their
    // borders, as on the screen. (The software renderer does not repaint an
    // opaque item over a redrawn area where the item's edge lies inside a
    // pixel: the plots lie on whole pixels.)
    void buttonsOverLivePlotsKeepTheirBorders()
    {
        LiveWindow live;
        openLiveWindow(live, true);
        if (QTest::currentTestFailed())
            return;
        for (int i = 0; i < 25; ++i) {
            live.server.sendBinary(TelemetryFrames::plain(
                1000 + 20 * i,
                {{engineSpeed, 1000.0 + 200 * i}, {coolant, 80.0 + i}, {oilPressure, 0.2 * i}}));
            QTest::qWait(20);
        }
        QTest::qWait(300);

        const QList<QQuickItem *> buttons = itemsWhere(live.window->contentItem(), [](QQuickItem *item) {
            return item->objectName() == "editPlotButton";
        });
        QCOMPARE(buttons.size(), 3);
        const QImage shown = shownOnScreen(live.window);
        for (QQuickItem *button : buttons) {
            const QRectF box = button->mapRectToScene(QRectF(0, 0, button->width(), button->height()));
            const QColor border = shown.pixelColor(int(box.left()), int(box.center().y()));
            const int x = int(box.center().x()) - 12; // left of the pencil's tip
            const int top = int(std::floor(box.top()));
            const int bottom = int(std::ceil(box.bottom())) - 1;
            QVERIFY2(anyPixelOf(shown, {{x, top - 1}, {x, top}, {x, top + 1}}, border),
                     qPrintable(QString("no top edge at y %1").arg(box.top())));
            QVERIFY2(anyPixelOf(shown, {{x, bottom - 1}, {x, bottom}, {x, bottom + 1}}, border),
                     qPrintable(QString("no bottom edge at y %1").arg(box.bottom())));
        }
        live.client->disconnect();
    }

    // At the minimum size, over plots that redraw with every batch: the page's
    // set-up and the View menu opened by clicks keep all four borders.
    void popUpsOverLivePlotsKeepTheirBorders()
    {
        LiveWindow live;
        openLiveWindow(live, false);
        if (QTest::currentTestFailed())
            return;
        CvQuickView *window = live.window;
        window->resize(960, 540);
        QTRY_COMPARE(window->contentItem()->height(), 540.0);
        int sent = 0;
        QTimer stream;
        connect(&stream, &QTimer::timeout, this, [&] {
            ++sent;
            live.server.sendBinary(
                TelemetryFrames::plain(1000 + 20 * sent, {{engineSpeed, 1000.0 + 40 * (sent % 200)},
                                                          {coolant, 80.0 + sent % 30},
                                                          {oilPressure, 0.05 * (sent % 100)}}));
        });
        stream.start(20);

        clickOn(window, itemNamed(window->contentItem(), "editLoggingButton"));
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
        live.client->disconnect();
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
        const QImage shown = shownOnScreen(window);
        const QList<QQuickItem *> overlays =
            itemsWhere(window->contentItem(), [](QQuickItem *item) { return isA(item, "QQuickOverlay"); });
        QVERIFY(!overlays.isEmpty());
        int checked = 0;
        for (QQuickItem *box : itemsWhere(overlays.constFirst(), isBorderedPopUpBackground)) {
            const QColor border =
                box->property("border").value<QObject *>()->property("color").value<QColor>();
            const QRectF r = box->mapRectToScene(QRectF(0, 0, box->width(), box->height()));
            const int left = int(std::floor(r.left())), right = int(std::ceil(r.right())) - 1;
            const int top = int(std::floor(r.top())), bottom = int(std::ceil(r.bottom())) - 1;
            for (double f : {0.25, 0.5, 0.75}) {
                const int x = int(r.left() + f * r.width()), y = int(r.top() + f * r.height());
                for (const auto &[name, pixels] :
                     {std::pair{"top", QList<QPoint>{{x, top - 1}, {x, top}, {x, top + 1}}},
                      std::pair{"bottom", QList<QPoint>{{x, bottom - 1}, {x, bottom}, {x, bottom + 1}}},
                      std::pair{"left", QList<QPoint>{{left - 1, y}, {left, y}, {left + 1, y}}},
                      std::pair{"right", QList<QPoint>{{right - 1, y}, {right, y}, {right + 1, y}}}}) {
                    QVERIFY2(anyPixelOf(shown, pixels, border),
                             qPrintable(QString("%1: no %2 edge of the box at %3,%4 %5 x %6")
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

    static bool isBorderedPopUpBackground(QQuickItem *item)
    {
        const QObject *border = item->property("border").value<QObject *>();
        return item->opacity() == 1 && item->parentItem() && isA(item->parentItem(), "QQuickPopupItem") &&
               border && border->property("width").toReal() == 1 &&
               item->property("color").value<QColor>().alpha() == 255 &&
               item->property("radius").toReal() == 0;
    }

    // The menu bar's entry that opens the menu of that name.
    static QQuickItem *menuTitle(QQuickItem *root, const QString &menuName)
    {
        QQuickItem *bar = itemNamed(root, "mainMenu");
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
};

CORVAK_TEST_MAIN(TestFramePace)
#include "tst_framepace.moc"
