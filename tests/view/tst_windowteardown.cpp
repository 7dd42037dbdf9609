#include "cvquickview.h"
#include "testenvironment.h"

#include <QQuickItem>
#include <QSGRendererInterface>
#include <QSignalSpy>
#include <QTest>

#include <memory>

// Windows destroyed on the software scene graph's threaded render loop right
// after a frame, as a smaller window count or quitting destroys them.
class TestWindowTeardown : public QObject
{
    Q_OBJECT

private slots:
    void windowsDestroyedAfterAFrame()
    {
        for (int i = 0; i < 30; ++i) {
            auto view = std::make_unique<CvQuickView>();
            view->resize(400, 300);
            view->setColor(Qt::black);
            QSignalSpy swapped(view.get(), &QQuickWindow::frameSwapped);
            view->show();
            QVERIFY(swapped.wait(5000));
            QCOMPARE(view->rendererInterface()->graphicsApi(), QSGRendererInterface::Software);
            view->contentItem()->update();
            view.reset();
        }
    }
};

CORVAK_TEST_MAIN(TestWindowTeardown)
#include "tst_windowteardown.moc"
