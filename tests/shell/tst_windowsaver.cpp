/*
 * Checks restoreWindowGeometry(), which applies the position, size and state stored under a group
 * name to a window, and the WindowSaver it attaches to the window to write later changes back.
 * restore() runs over rows of stored values, many of them unusable, on a window that is not shown.
 * The second test shows a window, moves and maximises it, destroys it and opens another from the
 * same store.
 */
#include "testenvironment.h"

#include "windowsaver.h"

#include <QScreen>
#include <QSettings>
#include <QWindow>

namespace {
QVariant stored(const char *key)
{
    // A new QSettings sees at once what another one in this process has set, so no sync is needed.
    return QSettings().value(QStringLiteral("window0/") + key);
}
} // namespace

// On the offscreen platform the virtual desktop is one screen at (0, 0),
// smaller than 1000 x 1000.
class TestWindowSaver : public QObject
{
    Q_OBJECT

    static void store(const QVariantMap &values)
    {
        QSettings settings;
        for (auto it = values.cbegin(); it != values.cend(); ++it)
            settings.setValue(QStringLiteral("window0/") + it.key(), it.value());
    }

private slots:
    void init() { QSettings().clear(); }

    // The rows of restore_data() count on these bounds: a window of 500 x 400 fits, x = 3000 lies
    // outside, and 5000 x 4000 must be cut.
    void desktopIsKnown()
    {
        const QRect desktop = QGuiApplication::primaryScreen()->virtualGeometry();
        QCOMPARE(desktop.topLeft(), QPoint(0, 0));
        QVERIFY(desktop.width() > 500 && desktop.width() < 1000);
        QVERIFY(desktop.height() > 400 && desktop.height() < 1000);
    }

    void restore_data()
    {
        QTest::addColumn<QVariantMap>("values");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<int>("state");
        // The geometry restore() gives the window before restoring. Rows that expect it in full
        // are those whose stored position is refused.
        const QRect factory(30, 40, 500, 400);
        const QRect desktop = QGuiApplication::primaryScreen()->virtualGeometry();
        const int right = desktop.right();
        const int bottom = desktop.bottom();
        // Missing values are treated differently: the position becomes (0, 0), not (30, 40), while
        // the size stays the window's own.
        QTest::newRow("empty store") << QVariantMap{} << QRect(0, 0, 500, 400) << 0;
        QTest::newRow("all given")
            << QVariantMap{{"x", 10}, {"y", 20}, {"width", 300}, {"height", 200}, {"state", 0}}
            << QRect(10, 20, 300, 200) << 0;
        // The window draws its own title bar: a position is kept only where a
        // strip of it 100 x 40 at its top, wide enough to drag it by, is on a screen.
        QTest::newRow("edge of the desktop") << QVariantMap{{"x", right}, {"y", bottom}} << factory << 0;
        // QRect::right() is the last column inside, so x = right - 199 leaves 200 columns on the
        // screen, and bottom - 99 leaves 100 rows: enough for the strip.
        QTest::newRow("title strip in the corner") << QVariantMap{{"x", right - 199}, {"y", bottom - 99}}
                                                   << QRect(right - 199, bottom - 99, 500, 400) << 0;
        // Only 50 columns remain on the screen, half of the 100 needed.
        QTest::newRow("title strip too narrow") << QVariantMap{{"x", right - 49}, {"y", 0}} << factory << 0;
        QTest::newRow("just past the edge") << QVariantMap{{"x", right + 1}, {"y", 0}} << factory << 0;
        QTest::newRow("off the desktop") << QVariantMap{{"x", 3000}, {"y", 20}} << factory << 0;
        QTest::newRow("too large") << QVariantMap{{"width", 5000}, {"height", 4000}}
                                   << QRect(QPoint(0, 0), desktop.size()) << 0;
        // Text that is no number counts like a missing value.
        QTest::newRow("not numbers") << QVariantMap{{"x", "left"}, {"width", "wide"}} << QRect(0, 0, 500, 400)
                                     << 0;
        QTest::newRow("minimised") << QVariantMap{{"state", 1}} << QRect(0, 0, 500, 400) << 1;
        // A size of zero or less is dropped for the window's own, whereas a small positive one, as
        // in the next row, is raised to the minimum of 200 x 100.
        QTest::newRow("no size") << QVariantMap{{"width", -50}, {"height", 0}} << QRect(0, 0, 500, 400) << 0;
        QTest::newRow("below the minimum")
            << QVariantMap{{"width", 50}, {"height", 20}} << QRect(0, 0, 200, 100) << 0;
        // 2 is Qt::WindowMaximized; 8 is Qt::WindowActive, which is not a state to restore and
        // must be masked out.
        QTest::newRow("unknown state bits") << QVariantMap{{"state", 8 | 2}} << QRect(0, 0, 500, 400) << 2;
    }

    void restore()
    {
        QFETCH(QVariantMap, values);
        QFETCH(QRect, geometry);
        QFETCH(int, state);
        store(values);
        QWindow window;
        // Minimum size and geometry must be set before the restore, which falls back on them.
        window.setMinimumSize(QSize(200, 100));
        window.setGeometry(30, 40, 500, 400);
        // Any warning with text in it fails the row, so bad stored values must be handled quietly.
        QTest::failOnWarning(QRegularExpression("."));
        restoreWindowGeometry(&window, QStringLiteral("window0"));
        QCOMPARE(window.geometry(), geometry);
        QCOMPARE(int(window.windowStates()), state);
        QCOMPARE(window.findChildren<WindowSaver *>().size(), 1);
        // What restoring changed is written back, the cut size included.
        const int desktopWidth = QGuiApplication::primaryScreen()->virtualGeometry().width();
        // Holds only for the "too large" row, as the desktop is wider than the 500 of the others.
        if (geometry.width() == desktopWidth)
            QCOMPARE(stored("width").toInt(), desktopWidth);
    }

    // Geometry is stored only in the normal state: a window closed while
    // maximised comes back maximised, and un-maximising it finds the last
    // normal geometry.
    void maximisedKeepsTheNormalGeometry()
    {
        {
            store({{"x", 50}, {"y", 60}, {"width", 400}, {"height", 300}});
            QWindow window;
            window.resize(640, 480);
            restoreWindowGeometry(&window, QStringLiteral("window0"));
            QCOMPARE(window.geometry(), QRect(50, 60, 400, 300));
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            window.setPosition(70, 80);
            // The store may be written some time after the move, so y is awaited. x is then read
            // directly and must be stored no later than y.
            QTRY_COMPARE(stored("y").toInt(), 80);
            QCOMPARE(stored("x").toInt(), 70);
            window.showMaximized();
            QTRY_COMPARE(stored("state").toInt(), int(Qt::WindowMaximized));
            // The state may be stored before the window has grown. Only once it has is the
            // following move certain to be made at maximised size.
            QTRY_VERIFY(window.width() > 400);
            window.setPosition(5, 5);
            QCoreApplication::processEvents();
        }
        // Read after the window is destroyed, so a write made on closing would show here too. The
        // move to (5, 5) must have left no trace.
        QCOMPARE(stored("x").toInt(), 70);
        QCOMPARE(stored("y").toInt(), 80);
        QCOMPARE(stored("width").toInt(), 400);
        QCOMPARE(stored("height").toInt(), 300);

        QWindow again;
        again.resize(640, 480);
        restoreWindowGeometry(&again, QStringLiteral("window0"));
        QCOMPARE(again.windowStates(), Qt::WindowStates(Qt::WindowMaximized));
        // Maximised by state but still 400 wide: the normal size has to be in place before the
        // window is shown, so that showNormal() can return to it.
        QCOMPARE(again.width(), 400);
        again.show();
        QVERIFY(QTest::qWaitForWindowExposed(&again));
        again.showNormal();
        QTRY_COMPARE(stored("state").toInt(), int(Qt::WindowNoState));
        QCOMPARE(stored("width").toInt(), 400);
    }
};

CORVAK_TEST_MAIN(TestWindowSaver)
#include "tst_windowsaver.moc"
