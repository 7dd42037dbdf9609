#include "cvquickview.h"
#include "gputimeplot.h"
#include "gpuxyplot.h"
#include "logcapture.h"
#include "plotconfig.h"
#include "plotfixture.h"
#include "plotlayer.h"
#include "plotxyview.h"
#include "testenvironment.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

#include <cmath>

#include <functional>
#include <memory>

namespace {

bool near(QRgb pixel, QColor expected, int tolerance = 40)
{
    return std::abs(qRed(pixel) - expected.red()) <= tolerance &&
           std::abs(qGreen(pixel) - expected.green()) <= tolerance &&
           std::abs(qBlue(pixel) - expected.blue()) <= tolerance;
}

// True when one of the rows (or columns) within 1 px of `at` holds the colour at `along`.
bool lineNear(const QImage &image, Qt::Orientation orientation, int at, int along, QColor color)
{
    for (int d = -1; d <= 1; ++d) {
        const QRgb p =
            orientation == Qt::Horizontal ? image.pixel(along, at + d) : image.pixel(at + d, along);
        if (near(p, color))
            return true;
    }
    return false;
}

const QColor background(0x20, 0x20, 0x20);
const QColor plotBackground(0x00, 0x00, 0x80);
const QColor green(0x00, 0xff, 0x00);
const QColor red(0xff, 0x00, 0x00);
const QColor yellow(0xff, 0xff, 0x00);

using Call = std::function<void(DataLoggerPresenter &)>;

// A line strip of given vertices through the plots' own layer, over the x range
// 0..4 and the values 0..10.
class StripItem : public QQuickItem
{
public:
    explicit StripItem(std::vector<PlotVertex> vertices) : m_vertices(std::move(vertices))
    {
        setFlag(ItemHasContents);
    }

protected:
    QSGNode *updatePaintNode(QSGNode *node, UpdatePaintNodeData *) override
    {
        if (!node)
            node = PlotLayer::create(window(), PlotMaterial::Program::TimePlot, 16);
        PlotLayer *layer = PlotLayer::of(node);
        layer->setVertices(m_vertices);
        layer->setRanges(0, 4, 0, 10);
        layer->setItemSize(size());
        return node;
    }

private:
    std::vector<PlotVertex> m_vertices;
};

} // namespace

Q_DECLARE_METATYPE(Call)

class TestGpuPlots : public QObject
{
    Q_OBJECT

    std::unique_ptr<PlotFixture> m_f;
    // A second presenter over the same history, to compare navigation against.
    std::unique_ptr<DataLoggerPresenter> m_twin;
    std::unique_ptr<QQmlEngine> m_engine;
    // The program's window class, which closes cleanly on either path.
    std::unique_ptr<CvQuickView> m_window;
    QObject *m_page = nullptr;
    GpuTimePlot *m_time = nullptr;
    GpuXyPlot *m_xy = nullptr;

    // What the display shows once the next frame is out: the software scene graph
    // repaints only what changed, which a grab of the scene would not show.
    QImage grab()
    {
        QSignalSpy swapped(m_window.get(), &QQuickWindow::frameSwapped);
        m_time->update();
        m_xy->update();
        if (!swapped.wait(5000))
            return {};
        const QImage image = m_window->screen()->grabWindow(m_window->winId()).toImage();
        if (qEnvironmentVariableIsSet("CORVAK_TEST_GRAB_DIR"))
            image.save(qEnvironmentVariable("CORVAK_TEST_GRAB_DIR") + QLatin1Char('/') +
                       QLatin1String(QTest::currentTestFunction()) + QStringLiteral(".png"));
        return image;
    }

private slots:
    void initTestCase()
    {
        qmlRegisterType<GpuTimePlot>("Corvak", 1, 0, "GpuTimePlot");
        qmlRegisterType<GpuXyPlot>("Corvak", 1, 0, "GpuXyPlot");
    }

    void init()
    {
        m_f = std::make_unique<PlotFixture>();
        m_twin = std::make_unique<DataLoggerPresenter>(m_f->logger.get(), m_f->registry.manager());
        // Channel 1 holds 5, channel 2 rises 0..10, every second from 0 to 10 s.
        m_f->record(0, 10000, 1000, {1, 2},
                    [](CorvakId::Raw id, TimestampMs t) { return id == 1 ? 5.0 : double(t) / 1000; });
        m_engine = std::make_unique<QQmlEngine>();
        QQmlComponent component(m_engine.get(), QUrl::fromLocalFile(QFINDTESTDATA("PlotScene.qml")));
        std::unique_ptr<QObject> root(component.create());
        QVERIFY2(root, qPrintable(component.errorString()));
        m_window = std::make_unique<CvQuickView>();
        m_window->resize(400, 560);
        auto *page = qobject_cast<QQuickItem *>(root.release());
        page->setParentItem(m_window->contentItem());
        page->setParent(m_window.get());
        m_page = page;
        m_time = page->property("timePlot").value<GpuTimePlot *>();
        m_xy = page->property("xyPlot").value<GpuXyPlot *>();
        QVERIFY(m_time && m_xy);
        m_time->set_presenter(m_f->presenter.get());
        m_time->set_plottedIds({1});
        m_xy->set_presenter(m_f->presenter.get());
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        // The path the test's environment asks for, nothing else.
        const bool software = qgetenv("QT_QUICK_BACKEND") == "software";
        QCOMPARE(m_window->rendererInterface()->graphicsApi(),
                 software ? QSGRendererInterface::Software : QSGRendererInterface::OpenGL);
    }

    void cleanup()
    {
        m_window.reset();
        m_engine.reset();
        m_twin.reset();
        m_f.reset();
    }

    // 10 s at 1 s per division on 300 x 200 pixels from `at`: time lines every 30 px,
    // value lines every 20 px, the constant 5 at a quarter of the height.
    static void verifyTimePlotAt(const QImage &image, QPoint at)
    {
        const auto px = [&](int x, int y) { return image.pixel(at.x() + x, at.y() + y); };
        QVERIFY(near(px(2, 2), plotBackground));
        QVERIFY(near(px(297, 197), plotBackground));
        for (int i = 1; i <= 9; ++i) {
            QVERIFY2(lineNear(image, Qt::Vertical, at.x() + 30 * (10 - i), at.y() + 10, green),
                     qPrintable(QString::number(i)));
            QVERIFY2(lineNear(image, Qt::Horizontal, at.y() + 200 - 20 * i, at.x() + 15, green),
                     qPrintable(QString::number(i)));
        }
        QVERIFY(lineNear(image, Qt::Horizontal, at.y() + 150, at.x() + 200, red));
        // Following: no cursor anywhere.
        for (int x = 0; x < 300; ++x)
            QVERIFY(!near(px(x, 50), yellow));
    }

    void timePlotPixels()
    {
        const QImage image = grab();
        verifyTimePlotAt(image, {50, 50});
        // Nothing outside the item, though the grid runs 1000 units further.
        for (QPoint p : {QPoint(20, 230), QPoint(380, 70), QPoint(110, 20), QPoint(320, 280)})
            QVERIFY2(near(image.pixel(p), background, 4),
                     qPrintable(QStringLiteral("%1,%2").arg(p.x()).arg(p.y())));
    }

    // Moved after its first frame, the plot is drawn whole where it is now, and
    // where it was shows the page again.
    void timePlotMovedInItsWindow()
    {
        QVERIFY(!grab().isNull());
        m_time->setPosition({70, 80});
        const QImage image = grab();
        verifyTimePlotAt(image, {70, 80});
        for (QPoint p : {QPoint(52, 52), QPoint(365, 60), QPoint(60, 240)})
            QVERIFY2(near(image.pixel(p), background, 4),
                     qPrintable(QStringLiteral("%1,%2").arg(p.x()).arg(p.y())));
    }

    // A half-transparent plot: its lines and its background both let the page through.
    void timePlotTakesTheInheritedOpacity()
    {
        m_page->setProperty("opacity", 0.5);
        const QImage image = grab();
        const auto over = [](QColor top, QColor under) {
            return QColor((top.red() + under.red()) / 2, (top.green() + under.green()) / 2,
                          (top.blue() + under.blue()) / 2);
        };
        // The window's own colour (white) under the page.
        const QColor page = over(background, Qt::white);
        const QColor plot = over(plotBackground, page);
        QVERIFY2(near(image.pixel(52, 52), plot, 12), qPrintable(QString::number(image.pixel(52, 52), 16)));
        bool found = false;
        for (int d = -1; d <= 1; ++d)
            found = found || near(image.pixel(250, 200 + d), over(red, plot), 12);
        QVERIFY2(found, qPrintable(QString::number(image.pixel(250, 200), 16)));
    }

    // A channel at the bottom of the range runs along the plot's last row.
    void timePlotValueAtTheBottomShows()
    {
        m_time->set_valueMin(5);
        const QImage image = grab();
        for (int x : {100, 200, 340})
            QVERIFY2(lineNear(image, Qt::Horizontal, 248, x, red), qPrintable(QString::number(x)));
    }

    // A vertex off the number line leaves out the segments on either side of it.
    void stripGapAtANaNVertex()
    {
        const float nan = std::nanf("");
        const quint32 red = 0xFF0000FFu;
        auto *strip = new StripItem({{0, 5, red}, {1, 5, red}, {2, nan, red}, {3, 5, red}, {4, 5, red}});
        strip->setParentItem(m_window->contentItem());
        strip->setPosition({50, 520});
        strip->setSize({200, 20});
        const QImage image = grab();
        // x 0..1 and 3..4 drawn, 1..3 not; the value 5 at half the height.
        for (int x : {55, 90, 210, 245})
            QVERIFY2(lineNear(image, Qt::Horizontal, 530, x, ::red), qPrintable(QString::number(x)));
        for (int x = 102; x <= 198; ++x) {
            for (int y = 518; y <= 542; ++y)
                QVERIFY2(!near(image.pixel(x, y), ::red), qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
        }
    }

    void timePlotCursorWhilePaused()
    {
        m_f->presenter->setCursorFromTimeValue(PlotDataSource::INDEX_REALTIME_FIXED_WINDOW, 2500);
        const double start = m_f->presenter->windowStartTimeMs();
        const double total = m_f->presenter->windowTotalTimeMs();
        const int column = 50 + int((2500 - start) / total * 300);
        const QImage image = grab();
        QVERIFY(lineNear(image, Qt::Vertical, column, 100, yellow));
        QVERIFY(lineNear(image, Qt::Vertical, column, 240, yellow));
    }

    // The points of channel 1 (5) against channel 2 at 0..10 over 200 x 200 pixels.
    void xyPlotDiscsInTheSlotColour()
    {
        m_xy->set_plottedIds({1});
        m_xy->set_xChannelId(2);
        const QImage image = grab();
        // x 4 at 80 px, y 5 at 100 px from the plot's corner (50, 300).
        const QRgb centre = image.pixel(50 + 80, 300 + 100);
        QVERIFY2(qGreen(centre) > 180 && qRed(centre) < 60 && qBlue(centre) < 60,
                 qPrintable(QString::number(centre, 16)));
        // A disc, about 6 px across: 5 px off the centre is background again.
        QVERIFY(near(image.pixel(50 + 80, 300 + 100 + 5), Qt::black, 30));
        QVERIFY(near(image.pixel(20, 400), background, 4));
    }

    // Connected, channel 1 (5) is a line across the plot; paused on 3 s, the cursor
    // stands at the x channel's value then (3, at 60 px).
    void xyPlotConnectedWithCursor()
    {
        m_xy->set_plottedIds({1});
        m_xy->set_xChannelId(2);
        m_xy->set_connectPoints(true);
        m_f->presenter->setCursorFromTimeValue(PlotDataSource::INDEX_REALTIME_FIXED_WINDOW, 3000);
        QVERIFY(!m_f->presenter->followNewData());
        const QImage image = grab();
        for (int x : {20, 100, 170})
            QVERIFY2(lineNear(image, Qt::Horizontal, 300 + 100, 50 + x, green),
                     qPrintable(QString::number(x)));
        for (int y : {10, 60, 190})
            QVERIFY2(lineNear(image, Qt::Vertical, 50 + 60, 300 + y, yellow), qPrintable(QString::number(y)));
    }

    // The framebuffer plot has no OpenGL to paint into on the software scene graph:
    // frame after frame it leaves its place to the page and says so once.
    void framebufferPlotShowsNothingWithoutOpenGl()
    {
        if (m_window->rendererInterface()->graphicsApi() != QSGRendererInterface::Software)
            QSKIP("on OpenGL the framebuffer plot draws");
        const LogCapture log;
        auto *plot = new PlotXYView(m_window->contentItem());
        plot->setPosition({260, 300});
        plot->setSize({120, 200});
        QImage image;
        for (int frame = 0; frame < 3; ++frame) {
            plot->update();
            image = grab();
        }
        QCOMPARE(LogCapture::count(QStringLiteral("needs OpenGL")), 1);
        QVERIFY(near(image.pixel(320, 400), background, 4));
    }

    // With ranges large against the 1000 units the grid runs past the edges, the
    // jump from the value lines to the time (or x) lines must stay invisible:
    // between the grid lines there is only background.
    void gridJoinsStayOutOfThePicture()
    {
        m_time->set_valueMax(20000);
        m_xy->set_xValueMax(20000);
        m_xy->set_valueMax(20000);
        const QImage image = grab();
        struct Plot
        {
            QRect inside;    // the item without its edge pixels
            int firstColumn; // grid columns every columnStep px from here
            int columnStep;
            int firstRow; // grid rows every 20 px from here
            QColor background;
        };
        // The time plot's constant series lies on its bottom rows, left out here.
        const Plot plots[] = {{QRect(52, 52, 296, 195), 80, 30, 70, plotBackground},
                              {QRect(52, 302, 196, 196), 70, 20, 320, Qt::black}};
        for (const Plot &plot : plots) {
            const auto onLine = [](int at, int first, int step) {
                const int offset = (at - first) % step;
                return at >= first - 1 && (offset <= 1 || offset >= step - 1);
            };
            for (int y = plot.inside.top(); y <= plot.inside.bottom(); ++y) {
                if (onLine(y, plot.firstRow, 20))
                    continue;
                for (int x = plot.inside.left(); x <= plot.inside.right(); ++x) {
                    if (onLine(x, plot.firstColumn, plot.columnStep))
                        continue;
                    QVERIFY2(
                        near(image.pixel(x, y), plot.background, 12),
                        qPrintable(QStringLiteral("%1,%2: %3").arg(x).arg(y).arg(image.pixel(x, y), 0, 16)));
                }
            }
        }
    }

    // Each key or wheel step does to the plot's presenter what the same call does
    // to a twin presenter over the same history.
    void navigation_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("wheel");
        QTest::addColumn<Call>("call");
        QTest::newRow("Up zooms in") << int(Qt::Key_Up) << 0 << 0 << Call([](auto &p) { p.zoom(1); });
        QTest::newRow("Shift+Up by 10")
            << int(Qt::Key_Up) << int(Qt::ShiftModifier) << 0 << Call([](auto &p) { p.zoom(10); });
        QTest::newRow("Down zooms out") << int(Qt::Key_Down) << 0 << 0 << Call([](auto &p) { p.zoom(-1); });
        QTest::newRow("Ctrl+Left pans")
            << int(Qt::Key_Left) << int(Qt::ControlModifier) << 0 << Call([](auto &p) { p.pan(-1); });
        QTest::newRow("Ctrl+Shift+Right pans 10")
            << int(Qt::Key_Right) << int(Qt::ControlModifier | Qt::ShiftModifier) << 0
            << Call([](auto &p) { p.pan(10); });
        QTest::newRow("Left moves the cursor")
            << int(Qt::Key_Left) << 0 << 0 << Call([](auto &p) { p.panCursor(-1); });
        QTest::newRow("Shift+Right moves it 10")
            << int(Qt::Key_Right) << int(Qt::ShiftModifier) << 0 << Call([](auto &p) { p.panCursor(10); });
        QTest::newRow("wheel up") << 0 << 0 << 120 << Call([](auto &p) { p.zoom(2); });
        QTest::newRow("wheel down") << 0 << 0 << -120 << Call([](auto &p) { p.zoom(-2); });
    }
    void navigation()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(int, wheel);
        QFETCH(Call, call);
        DataLoggerPresenter &twin = *m_twin;
        for (DataLoggerPresenter *p : {m_f->presenter.get(), &twin}) {
            p->setCursorFromTimeValue(PlotDataSource::INDEX_REALTIME_FIXED_WINDOW, 5000);
            p->setWindow(2000, 8000);
        }
        m_time->forceActiveFocus();
        QVERIFY(m_time->hasActiveFocus());
        if (key) {
            QTest::keyClick(m_window.get(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        } else {
            const QPointF at(200, 150);
            QWheelEvent event(at, m_window->mapToGlobal(at), QPoint(), QPoint(0, wheel), Qt::NoButton,
                              Qt::NoModifier, Qt::NoScrollPhase, false);
            QCoreApplication::sendEvent(m_time, &event);
        }
        call(twin);
        DataLoggerPresenter &p = *m_f->presenter;
        QCOMPARE(p.windowStartTimeMs(), twin.windowStartTimeMs());
        QCOMPARE(p.windowEndTimeMs(), twin.windowEndTimeMs());
        QCOMPARE(p.cursorTimeMs(), twin.cursorTimeMs());
        QVERIFY(p.windowStartTimeMs() != 2000 || p.windowEndTimeMs() != 8000 || p.cursorTimeMs() != 5000);
    }

    // A press on a paused plot puts the cursor under the pointer; following, it
    // changes nothing. The plot takes the press either way.
    void pressPlacesTheCursorOnlyWhilePaused()
    {
        DataLoggerPresenter &p = *m_f->presenter;
        QTest::mousePress(m_window.get(), Qt::LeftButton, Qt::NoModifier, QPoint(50 + 150, 100));
        QTest::mouseRelease(m_window.get(), Qt::LeftButton, Qt::NoModifier, QPoint(50 + 150, 100));
        QCOMPARE(p.cursorTimeMs(), 0.0);
        QVERIFY(p.followNewData());
        QCOMPARE(m_page->property("pagePresses").toInt(), 0);

        p.setCursorFromTimeValue(PlotDataSource::INDEX_REALTIME_FIXED_WINDOW, 1000);
        p.setWindow(2000, 8000);
        QTest::mousePress(m_window.get(), Qt::LeftButton, Qt::NoModifier, QPoint(50 + 75, 100));
        QCOMPARE(p.cursorTimeMs(), 2000 + 0.25 * 6000);
        QVERIFY(m_time->hasActiveFocus());
        QTest::mouseRelease(m_window.get(), Qt::LeftButton, Qt::NoModifier, QPoint(50 + 75, 100));
        QCOMPARE(m_page->property("pagePresses").toInt(), 0);
    }
};

CORVAK_TEST_MAIN(TestGpuPlots)
#include "tst_gpuplots.moc"
