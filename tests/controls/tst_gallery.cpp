/*
 * Loads the gallery QML in a window, grabs it, and checks that it is drawn without warnings. It
 * then opens the popups and requires the second grab to differ. While g_warnings is set,
 * recordMessage collects warnings and still forwards every message to the earlier handler.
 */
#include "applicationfonts.h"
#include "cursorpositionprovider.h"
#include "qmltypes.h"
#include "testenvironment.h"

#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>

namespace {
QStringList *g_warnings = nullptr;
QtMessageHandler g_previous = nullptr;

void recordMessage(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (g_warnings && type == QtWarningMsg)
        g_warnings->append(text);
    if (g_previous)
        g_previous(type, context, text);
}
} // namespace

// Shows every reachable control in its states on a real display and checks the
// picture is drawn; with CORVAK_GALLERY_PNG set, the grab is saved there to look at.
class GalleryTest : public QObject
{
    Q_OBJECT

private slots:
    void galleryRenders()
    {
        QStringList warnings;
        g_warnings = &warnings;
        g_previous = qInstallMessageHandler(recordMessage);
        QQuickView view;
        CursorPositionProvider cursor;
        view.engine()->addImportPath("qrc:/modules");
        view.rootContext()->setContextProperty("quickView", &view);
        view.rootContext()->setContextProperty("screenMousePosition", &cursor);
        view.setSource(QUrl::fromLocalFile(QStringLiteral(GALLERY_SOURCE)));
        QVERIFY2(view.status() == QQuickView::Ready,
                 qPrintable(view.errors().isEmpty() ? QString() : view.errors().first().toString()));
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QTest::qWait(300);
        const QImage image = view.grabWindow();
        // The grab is in device pixels: at a ratio of 2 the expected size is 2560 by 1720.
        QCOMPARE(image.size(), QSize(1280, 860) * view.devicePixelRatio());
        // A blank window is one colour.
        QSet<QRgb> colours;
        // Sampling every 7th pixel in both directions is enough to count colours: at ratio 1 that
        // is 183 by 123 samples.
        for (int y = 0; y < image.height(); y += 7)
            for (int x = 0; x < image.width(); x += 7)
                colours.insert(image.pixel(x, y));
        QVERIFY(colours.size() > 20);
        // Collection ends here, so the list covers loading and the first picture but not the
        // popups.
        qInstallMessageHandler(g_previous);
        g_warnings = nullptr;
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join('\n')));
        QMetaObject::invokeMethod(view.rootObject(), "openPopups");
        QTest::qWait(300);
        const QImage withPopups = view.grabWindow();
        // Equal pictures would mean that no popup was drawn.
        QVERIFY(withPopups != image);
        const QString out = qEnvironmentVariable("CORVAK_GALLERY_PNG");
        if (!out.isEmpty()) {
            QVERIFY(image.save(out));
            // The path is expected to contain ".png": "a.png" gives "a-popups.png" for the second
            // picture.
            QVERIFY(withPopups.save(QString(out).replace(".png", "-popups.png")));
        }
    }
};

int main(int argc, char **argv)
{
    corvak::test::isolateEnvironment();
    QApplication app(argc, argv);
    // Fonts can only be loaded and set once the application object exists.
    QApplication::setFont(corvak::ApplicationFonts::load());
    corvak::registerQmlTypes();
    GalleryTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_gallery.moc"
