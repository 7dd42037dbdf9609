#pragma once

#include <QByteArray>
#include <QString>

namespace corvak {

// What asking OpenGL for its renderer found.
struct OpenGlProbe
{
    enum class Result
    {
        Renderer,   // a context was made current; `renderer` holds GL_RENDERER
        NoContext,  // no context could be created
        NotCurrent, // a context was created but could not be made current
        NotProbed,  // the environment decided, so nothing was asked
    };
    Result result = Result::NotProbed;
    QString renderer;
};

// The scene graph the windows draw with, chosen once before the first window.
// Where OpenGL is a software rasteriser (or missing), Qt Quick's OpenGL scene
// graph redraws every pixel of a window through the rasteriser each frame; its
// software scene graph paints only what changed with QPainter, for a fraction of
// the CPU. A hardware driver keeps the OpenGL path. What the user or packager
// set in QT_QUICK_BACKEND or QSG_RHI_BACKEND wins over the probe; the software
// scene graph runs with its threaded render loop unless QSG_RENDER_LOOP says
// otherwise.
class SceneGraphChoice
{
public:
    enum class Path
    {
        OpenGl,      // today's path: nothing changed
        Software,    // the software scene graph, chosen here
        Environment, // as the variables ask
    };

    // The variables that take part, as the process has them; empty is unset.
    struct Environment
    {
        QByteArray quickBackend; // QT_QUICK_BACKEND, or its older name QMLSCENE_DEVICE
        QByteArray rhiBackend;   // QSG_RHI_BACKEND
        QByteArray renderLoop;   // QSG_RENDER_LOOP

        static Environment ofProcess();
    };

    struct Decision
    {
        Path path = Path::OpenGl;
        // The windows will draw on the software scene graph (chosen or asked for).
        bool softwareSceneGraph = false;
        // QSG_RENDER_LOOP is to be set to "threaded".
        bool threadedRenderLoop = false;
        QString logLine;

        friend bool operator==(const Decision &, const Decision &) = default;
    };

    // Mesa's llvmpipe, softpipe and swrast, SwiftShader, and the platforms' own
    // fallbacks: OpenGL that the CPU draws.
    static bool isSoftwareRasterizer(const QString &renderer);
    // Whether the environment leaves the choice to the probe.
    static bool needsProbe(const Environment &environment);
    static Decision decide(const Environment &environment, const OpenGlProbe &probe);

    // One context made current on an offscreen surface. Needs the application object.
    static OpenGlProbe probe();

    // Probes when needed, applies the decision and logs it in one line. Call after
    // the application object exists and before the first window.
    static Decision apply();
};

} // namespace corvak
