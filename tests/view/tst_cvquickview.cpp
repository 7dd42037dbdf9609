/*
 * Checks how a CvQuickView tracks its window visibility and what it does with an Escape press.
 * Both tests take their cases from data tables and build a new view for each row. The first
 * minimises and restores the view, comparing the resulting visibility and the recorded history.
 * The second loads a small QML root item, sends it one key press and checks both the event's
 * accepted flag and the unhandledEscape count.
 */
#include "cvquickview.h"
#include "testenvironment.h"

#include <QKeyEvent>
#include <QQuickItem>
#include <QSignalSpy>

// Offscreen, so that every state change is the one asked for; a virtual X
// display without a window manager would report none back.
class TestCvQuickView : public QObject
{
    Q_OBJECT

private slots:
    void restoreAfterMinimise_data()
    {
        QTest::addColumn<QWindow::Visibility>("before");
        QTest::addColumn<QWindow::Visibility>("restored");
        QTest::newRow("maximised comes back maximised") << QWindow::Maximized << QWindow::Maximized;
        QTest::newRow("windowed stays windowed") << QWindow::Windowed << QWindow::Windowed;
        QTest::newRow("full screen comes back windowed") << QWindow::FullScreen << QWindow::Windowed;
    }

    void restoreAfterMinimise()
    {
        QFETCH(QWindow::Visibility, before);
        QFETCH(QWindow::Visibility, restored);
        CvQuickView view;
        QCOMPARE(view.visibilityHistory(), QList<QWindow::Visibility>{QWindow::Hidden});
        view.show();
        view.setVisibility(before);
        view.setVisibility(QWindow::Minimized);
        // The history is expected to hold just the latest two states, oldest first, so the initial
        // Hidden has dropped out by now.
        QCOMPARE(view.visibilityHistory(), QList<QWindow::Visibility>({before, QWindow::Minimized}));

        view.setVisibility(QWindow::Windowed); // as the system restores it
        QCOMPARE(view.visibility(), restored);
        // A maximised view passes through Windowed first: the request above lands, then the view
        // maximises itself, giving {Windowed, Maximized}.
        if (restored == QWindow::Maximized)
            QCOMPARE(view.visibilityHistory(),
                     QList<QWindow::Visibility>({QWindow::Windowed, QWindow::Maximized}));
    }

    void onlyAnEscapeThatNothingTookIsReported_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("itemTakesEscape");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<int>("reported");
        // The item declines the key here, yet the press must end up accepted, as the view consumes
        // the Escape it reports.
        QTest::newRow("escape nobody takes") << int(Qt::Key_Escape) << false << true << 1;
        QTest::newRow("escape the item takes") << int(Qt::Key_Escape) << true << true << 0;
        QTest::newRow("another key nobody takes") << int(Qt::Key_A) << false << false << 0;
    }

    void onlyAnEscapeThatNothingTookIsReported()
    {
        QFETCH(int, key);
        QFETCH(bool, itemTakesEscape);
        QFETCH(bool, accepted);
        QFETCH(int, reported);
        QTemporaryDir dir;
        QFile file(dir.filePath("Root.qml"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(
            "import QtQuick\n"
            "Item { focus: true; property bool takesEscape\n"
            "  Keys.onPressed: event => event.accepted = takesEscape && event.key === Qt.Key_Escape }\n");
        // Closing flushes the buffered QML to disk before setSource reads it.
        file.close();

        CvQuickView view;
        view.setSource(QUrl::fromLocalFile(file.fileName()));
        QVERIFY(view.rootObject());
        view.rootObject()->setProperty("takesEscape", itemTakesEscape);
        view.show();
        view.requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(&view));
        QSignalSpy escapes(&view, &CvQuickView::unhandledEscape);

        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        // sendEvent delivers synchronously, so the flag and the spy can be read straight
        // afterwards.
        QCoreApplication::sendEvent(&view, &press);
        QCOMPARE(press.isAccepted(), accepted);
        QCOMPARE(escapes.size(), reported);
    }
};

CORVAK_TEST_MAIN(TestCvQuickView)
#include "tst_cvquickview.moc"
