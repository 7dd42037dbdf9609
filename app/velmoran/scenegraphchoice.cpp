/*
 * Picks the scene graph that Qt Quick draws with, from environment variables first and otherwise
 * from the name of the OpenGL renderer. apply() runs the whole path: it reads the variables,
 * probes OpenGL only when no backend is named, has decide() turn both results into a Decision,
 * then acts on it and logs it. decide() changes nothing outside its return value, so each case can
 * be worked out from its two arguments.
 */
#include "scenegraphchoice.h"

#include "logcategories.h"

#include <QElapsedTimer>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QQuickWindow>
#include <QtDebug>

namespace corvak {

namespace {

bool asksForSoftware(const QByteArray &quickBackend)
{
    return quickBackend == "software" || quickBackend == "softwarecontext";
}

QString renderLoopText(const SceneGraphChoice::Environment &environment, bool software)
{
    // Checked first, because decide() leaves a render loop that is already set alone; the log then
    // names the one in force.
    if (!environment.renderLoop.isEmpty())
        return QStringLiteral(", render loop as QSG_RENDER_LOOP=%1 asks")
            .arg(QString::fromLocal8Bit(environment.renderLoop));
    return software ? QStringLiteral(", threaded render loop") : QString();
}

QString probeText(const OpenGlProbe &probe)
{
    switch (probe.result) {
    case OpenGlProbe::Result::Renderer:
        return QStringLiteral("OpenGL renderer \"%1\"").arg(probe.renderer);
    case OpenGlProbe::Result::NoContext:
        return QStringLiteral("no OpenGL context could be created");
    case OpenGlProbe::Result::NotCurrent:
        return QStringLiteral("no OpenGL context could be made current");
    case OpenGlProbe::Result::NotProbed:
        break;
    }
    return QStringLiteral("OpenGL not asked");
}

} // namespace

SceneGraphChoice::Environment SceneGraphChoice::Environment::ofProcess()
{
    Environment environment;
    // Qt reads the older name first.
    environment.quickBackend = qgetenv("QMLSCENE_DEVICE");
    // Unset and empty look the same here, so an empty QMLSCENE_DEVICE falls through to
    // QT_QUICK_BACKEND.
    if (environment.quickBackend.isEmpty())
        environment.quickBackend = qgetenv("QT_QUICK_BACKEND");
    environment.rhiBackend = qgetenv("QSG_RHI_BACKEND");
    environment.renderLoop = qgetenv("QSG_RENDER_LOOP");
    return environment;
}

bool SceneGraphChoice::isSoftwareRasterizer(const QString &renderer)
{
    static const char *const names[] = {
        "llvmpipe", "softpipe", "swrast", "software rasterizer", "swiftshader", "lavapipe",
        // Windows' and macOS's own.
        "gdi generic", "microsoft basic render driver", "apple software renderer"};
    // Matches a part of the name in any case, since drivers add details around it: "LLVMpipe (256
    // bits)" is caught by "llvmpipe". An empty name matches nothing and gives false, so decide()
    // tests for that separately.
    for (const char *name : names) {
        if (renderer.contains(QLatin1String(name), Qt::CaseInsensitive))
            return true;
    }
    return false;
}

bool SceneGraphChoice::needsProbe(const Environment &environment)
{
    // The render loop does not count: with only QSG_RENDER_LOOP set, OpenGL is still probed.
    return environment.quickBackend.isEmpty() && environment.rhiBackend.isEmpty();
}

SceneGraphChoice::Decision SceneGraphChoice::decide(const Environment &environment, const OpenGlProbe &probe)
{
    Decision decision;
    // Fills in all but the path, which the caller sets, as software can be asked for by the
    // environment or chosen from the probe.
    const auto software = [&](const QString &reason) {
        decision.softwareSceneGraph = true;
        decision.threadedRenderLoop = environment.renderLoop.isEmpty();
        decision.logLine =
            QStringLiteral("Scene graph: software, %1%2").arg(reason, renderLoopText(environment, true));
    };

    // Comes before the RHI variable, so it wins when both are set. With "software" here and no
    // render loop set, the path is Environment and threadedRenderLoop is true: apply() then leaves
    // the graphics API alone but still sets the loop.
    if (!environment.quickBackend.isEmpty()) {
        decision.path = Path::Environment;
        const QString asked = QStringLiteral("as QT_QUICK_BACKEND=%1 asks")
                                  .arg(QString::fromLocal8Bit(environment.quickBackend));
        if (asksForSoftware(environment.quickBackend))
            software(asked);
        else
            decision.logLine = QStringLiteral("Scene graph: %1").arg(asked);
        return decision;
    }
    if (!environment.rhiBackend.isEmpty()) {
        decision.path = Path::Environment;
        decision.logLine = QStringLiteral("Scene graph: as QSG_RHI_BACKEND=%1 asks")
                               .arg(QString::fromLocal8Bit(environment.rhiBackend));
        return decision;
    }

    // A driver that names no renderer is not taken for a GPU either.
    const bool hardware = probe.result == OpenGlProbe::Result::Renderer && !probe.renderer.isEmpty() &&
                          !isSoftwareRasterizer(probe.renderer);
    if (hardware) {
        decision.path = Path::OpenGl;
        decision.logLine = QStringLiteral("Scene graph: OpenGL, %1").arg(probeText(probe));
        return decision;
    }
    decision.path = Path::Software;
    // A renderer "llvmpipe" logs as: Scene graph: software, OpenGL renderer "llvmpipe" draws on
    // the CPU, threaded render loop.
    software(probe.result == OpenGlProbe::Result::Renderer
                 ? probeText(probe) + QStringLiteral(" draws on the CPU")
                 : probeText(probe));
    return decision;
}

OpenGlProbe SceneGraphChoice::probe()
{
    QOpenGLContext context;
    if (!context.create())
        return {OpenGlProbe::Result::NoContext, {}};
    QOffscreenSurface surface;
    // The surface takes the format the context really got, as makeCurrent() needs the two to be
    // compatible.
    surface.setFormat(context.format());
    surface.create();
    if (!surface.isValid() || !context.makeCurrent(&surface))
        return {OpenGlProbe::Result::NotCurrent, {}};
    // The string belongs to the driver and may be asked for only while the context is current, so
    // it is copied before doneCurrent(). A null answer becomes an empty name, which decide() does
    // not count as hardware.
    const auto *name = reinterpret_cast<const char *>(context.functions()->glGetString(GL_RENDERER));
    OpenGlProbe found{OpenGlProbe::Result::Renderer, QString::fromLatin1(name ? name : "")};
    context.doneCurrent();
    return found;
}

SceneGraphChoice::Decision SceneGraphChoice::apply()
{
    const Environment environment = Environment::ofProcess();
    OpenGlProbe found;
    QElapsedTimer probeTime;
    if (needsProbe(environment)) {
        probeTime.start();
        found = probe();
    }
    const Decision decision = decide(environment, found);
    // On Path::Environment nothing is set here, because Qt reads the backend variables itself.
    if (decision.path == Path::Software)
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    // Qt 6.4 takes the software scene graph's threaded loop only from this
    // variable, read when the first window is made.
    if (decision.threadedRenderLoop)
        qputenv("QSG_RENDER_LOOP", "threaded");
    // The timer is valid only if it was started, that is, if the probe ran.
    if (probeTime.isValid())
        qCInfo(lcShell).noquote() << decision.logLine
                                  << QStringLiteral("(asked in %1 ms)").arg(probeTime.elapsed());
    else
        qCInfo(lcShell).noquote() << decision.logLine;
    return decision;
}

} // namespace corvak
