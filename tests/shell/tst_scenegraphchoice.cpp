/*
 * Checks how the scene graph path is picked, first as a table of decisions and then against the
 * running process and its display. A table row gives three environment values and a probe result,
 * and the decision must match in path, flags and log line. The later tests read real environment
 * variables, probe the display's driver and finally apply the choice before a window is shown. Qt
 * Test runs the slots in declaration order, and the last one relies on that because its effect
 * stays for the rest of the process.
 */
#include "cvquickview.h"
#include "scenegraphchoice.h"
#include "testenvironment.h"

#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QSignalSpy>
#include <QTest>

using corvak::OpenGlProbe;
using corvak::SceneGraphChoice;

// Lets the test table and QFETCH carry these enums as column types. The macro has to stand at
// global scope, outside any namespace.
Q_DECLARE_METATYPE(OpenGlProbe::Result)
Q_DECLARE_METATYPE(SceneGraphChoice::Path)

class TestSceneGraphChoice : public QObject
{
    Q_OBJECT

private slots:
    // The first three columns make up the Environment, the next two the probe's answer, and the
    // rest is what decide() must return. The threaded flag is true only where the choice itself
    // asks for the threaded loop, so it stays false whenever QSG_RENDER_LOOP is set, even to
    // "threaded".
    void decision_data()
    {
        QTest::addColumn<QByteArray>("quickBackend");
        QTest::addColumn<QByteArray>("rhiBackend");
        QTest::addColumn<QByteArray>("renderLoop");
        QTest::addColumn<OpenGlProbe::Result>("probe");
        QTest::addColumn<QString>("renderer");
        QTest::addColumn<SceneGraphChoice::Path>("path");
        QTest::addColumn<bool>("software");
        QTest::addColumn<bool>("threaded");
        QTest::addColumn<QString>("logStart");

        using R = OpenGlProbe::Result;
        using P = SceneGraphChoice::Path;
        const QByteArray none;
        const QString soft = QStringLiteral("Scene graph: software, ");
        const QString gl = QStringLiteral("Scene graph: OpenGL, ");
        // No variable is set in these rows, so the renderer's name alone decides, and a software
        // path brings the threaded loop with it.
        const auto rasteriser = [&](const char *row, const char *renderer) {
            QTest::newRow(row) << none << none << none << R::Renderer << QString::fromLatin1(renderer)
                               << P::Software << true << true << soft;
        };
        rasteriser("llvmpipe", "llvmpipe (LLVM 15.0.6, 256 bits)");
        rasteriser("softpipe", "softpipe");
        rasteriser("swrast", "Gallium 0.4 on swrast");
        rasteriser("Software Rasterizer", "Software Rasterizer");
        rasteriser("SwiftShader", "Google SwiftShader");
        rasteriser("Windows' fallback", "GDI Generic");
        // A context whose driver gives no name counts as software, not as a GPU.
        rasteriser("no name", "");
        const auto gpu = [&](const char *row, const char *renderer) {
            QTest::newRow(row) << none << none << none << R::Renderer << QString::fromLatin1(renderer)
                               << P::OpenGl << false << false << gl;
        };
        gpu("Intel", "Mesa Intel(R) UHD Graphics 620 (KBL GT2)");
        // Mesa names the LLVM of a hardware driver too.
        gpu("AMD with LLVM", "AMD Radeon RX 6600 (navi23, LLVM 15.0.6, DRM 3.49, 6.1.0-13-amd64)");
        gpu("NVIDIA", "NVIDIA GeForce RTX 3060/PCIe/SSE2");

        // A probe that fails leads to software as well, and the log line has to tell the two
        // failures apart.
        QTest::newRow("no context") << none << none << none << R::NoContext << QString() << P::Software
                                    << true << true << soft + "no OpenGL context could be created";
        QTest::newRow("not current") << none << none << none << R::NotCurrent << QString() << P::Software
                                     << true << true << soft + "no OpenGL context could be made current";

        // A backend variable settles the path by itself, so these rows expect no probe. The path
        // is then Environment even when the outcome is software.
        QTest::newRow("QT_QUICK_BACKEND=software")
            << QByteArray("software") << none << none << R::NotProbed << QString() << P::Environment << true
            << true << soft + "as QT_QUICK_BACKEND=software asks, threaded render loop";
        QTest::newRow("older spelling") << QByteArray("softwarecontext") << none << none << R::NotProbed
                                        << QString() << P::Environment << true << true << soft;
        QTest::newRow("QT_QUICK_BACKEND=software, QSG_RENDER_LOOP=basic")
            << QByteArray("software") << none << QByteArray("basic") << R::NotProbed << QString()
            << P::Environment << true << false << soft + "as QT_QUICK_BACKEND=software asks, render loop as";
        QTest::newRow("QT_QUICK_BACKEND=rhi")
            << QByteArray("rhi") << none << none << R::NotProbed << QString() << P::Environment << false
            << false << QStringLiteral("Scene graph: as QT_QUICK_BACKEND=rhi asks");
        QTest::newRow("QSG_RHI_BACKEND=opengl")
            << none << QByteArray("opengl") << none << R::NotProbed << QString() << P::Environment << false
            << false << QStringLiteral("Scene graph: as QSG_RHI_BACKEND=opengl asks");
        // A render loop variable alone does not settle the path: the driver is still probed, and
        // only the loop is left to the user.
        QTest::newRow("QSG_RENDER_LOOP=basic on llvmpipe")
            << none << none << QByteArray("basic") << R::Renderer << QStringLiteral("llvmpipe") << P::Software
            << true << false << soft;
        QTest::newRow("QSG_RENDER_LOOP=threaded on a GPU")
            << none << none << QByteArray("threaded") << R::Renderer << QStringLiteral("Mali-G52")
            << P::OpenGl << false << false << gl;
    }
    void decision()
    {
        QFETCH(QByteArray, quickBackend);
        QFETCH(QByteArray, rhiBackend);
        QFETCH(QByteArray, renderLoop);
        QFETCH(OpenGlProbe::Result, probe);
        QFETCH(QString, renderer);
        QFETCH(SceneGraphChoice::Path, path);
        QFETCH(bool, software);
        QFETCH(bool, threaded);
        QFETCH(QString, logStart);

        const SceneGraphChoice::Environment environment{quickBackend, rhiBackend, renderLoop};
        // The probe column doubles as the expected answer here: a row marked NotProbed must be one
        // that needs no probe, and every other row must need one.
        QCOMPARE(SceneGraphChoice::needsProbe(environment), probe != OpenGlProbe::Result::NotProbed);
        const SceneGraphChoice::Decision d = SceneGraphChoice::decide(environment, {probe, renderer});
        QCOMPARE(d.path, path);
        QCOMPARE(d.softwareSceneGraph, software);
        QCOMPARE(d.threadedRenderLoop, threaded);
        QVERIFY2(d.logLine.startsWith(logStart), qPrintable(d.logLine));
        if (!renderer.isEmpty())
            QVERIFY2(d.logLine.contains(renderer), qPrintable(d.logLine));
        // The decision has to stay a single log line, whatever the renderer is called.
        QVERIFY(!d.logLine.contains(QLatin1Char('\n')));
    }

    void environmentOfProcess()
    {
        qputenv("QT_QUICK_BACKEND", "rhi");
        qputenv("QMLSCENE_DEVICE", "softwarecontext");
        qputenv("QSG_RHI_BACKEND", "opengl");
        qputenv("QSG_RENDER_LOOP", "basic");
        SceneGraphChoice::Environment e = SceneGraphChoice::Environment::ofProcess();
        // Qt reads the older name first.
        QCOMPARE(e.quickBackend, QByteArray("softwarecontext"));
        QCOMPARE(e.rhiBackend, QByteArray("opengl"));
        QCOMPARE(e.renderLoop, QByteArray("basic"));
        // With the older name gone, the value of QT_QUICK_BACKEND set above shows through.
        qunsetenv("QMLSCENE_DEVICE");
        QCOMPARE(SceneGraphChoice::Environment::ofProcess().quickBackend, QByteArray("rhi"));
        for (const char *name : {"QT_QUICK_BACKEND", "QSG_RHI_BACKEND", "QSG_RENDER_LOOP"})
            qunsetenv(name);
        e = SceneGraphChoice::Environment::ofProcess();
        QVERIFY(e.quickBackend.isEmpty() && e.rhiBackend.isEmpty() && e.renderLoop.isEmpty());
    }

    // The display's real driver names itself.
    void probeFindsTheRenderer()
    {
        const OpenGlProbe probe = SceneGraphChoice::probe();
        QCOMPARE(probe.result, OpenGlProbe::Result::Renderer);
        QVERIFY(!probe.renderer.isEmpty());
    }

    // Last: it sets the process's scene graph. The first window made after it draws
    // on the path chosen for this display's driver.
    void firstWindowDrawsOnTheChosenPath()
    {
        for (const char *name : {"QT_QUICK_BACKEND", "QMLSCENE_DEVICE", "QSG_RHI_BACKEND", "QSG_RENDER_LOOP"})
            qunsetenv(name);
        // The expectation comes from a probe of its own, so the test holds on machines with and
        // without a GPU.
        const bool cpu = SceneGraphChoice::isSoftwareRasterizer(SceneGraphChoice::probe().renderer);
        const SceneGraphChoice::Decision d = SceneGraphChoice::apply();
        QCOMPARE(d.softwareSceneGraph, cpu);
        // The variable was cleared above, so "threaded" can only come from apply(). On the OpenGL
        // path it must still be empty.
        QCOMPARE(qgetenv("QSG_RENDER_LOOP"), cpu ? QByteArray("threaded") : QByteArray());

        // The program's window class, which closes cleanly on either path.
        CvQuickView window;
        window.resize(200, 100);
        QSignalSpy swapped(&window, &QQuickWindow::frameSwapped);
        window.show();
        // The graphics API is compared only after a frame has been swapped, when the scene graph
        // is sure to be running.
        QVERIFY(swapped.wait(5000));
        QCOMPARE(window.rendererInterface()->graphicsApi(),
                 cpu ? QSGRendererInterface::Software : QSGRendererInterface::OpenGL);
    }
};

CORVAK_TEST_MAIN(TestSceneGraphChoice)
#include "tst_scenegraphchoice.moc"
