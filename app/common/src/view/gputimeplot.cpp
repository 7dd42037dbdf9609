/*
 * Draws the history as one strip node under a background rectangle, and turns left presses and
 * drags on a paused plot into a cursor time. A new presenter, or a change of its window length or
 * division, recomputes the grid division behind the label. Each paint synchronizes the renderer
 * with the settings and presenter before building vertices and reading the ranges.
 */
#include "gputimeplot.h"

#include "plotlayer.h"

#include <QSGSimpleRectNode>

namespace {

// A first vertex buffer of 40000 bytes.
constexpr int initialVertexCapacity = 3333;

} // namespace

// The false leaves a presenter change without a repaint of its own.
GpuTimePlot::GpuTimePlot(QQuickItem *parent) : GpuPlotItem(&m_settings, false, parent)
{
    setAcceptedMouseButtons(Qt::LeftButton | Qt::RightButton);
    connect(this, &GpuPlotItem::presenterChanged, this, &GpuTimePlot::followPresenter);
}

GpuTimePlot::~GpuTimePlot() = default;

// An earlier presenter stays connected, as for repaints; the division is always
// read from the current one.
void GpuTimePlot::followPresenter(DataLoggerPresenter *presenter)
{
    if (presenter) {
        // UniqueConnection keeps a presenter that is set again after another one from calling the
        // slot twice per change.
        connect(presenter, &DataLoggerPresenter::windowTotalTimeMsChanged, this,
                &GpuTimePlot::updateGridDivision, Qt::UniqueConnection);
        connect(presenter, &DataLoggerPresenter::timePerDivisionMsChanged, this,
                &GpuTimePlot::updateGridDivision, Qt::UniqueConnection);
    }
    updateGridDivision();
}

void GpuTimePlot::updateGridDivision()
{
    // Without a presenter the division is 0.
    const double division = m_presenter ? PlotRenderer::gridDivisionMs(m_presenter->windowTotalTimeMs(),
                                                                       m_presenter->timePerDivisionMs())
                                        : 0;
    if (division == m_gridDivisionMs)
        return;
    m_gridDivisionMs = division;
    emit gridDivisionMsChanged(division);
}

void GpuTimePlot::placeCursor(QPointF position)
{
    // The width test also guards the division below.
    if (!m_presenter || !m_presenter->paused() || width() <= 0)
        return;
    // At x = 200 in an 800 wide item, a 10000 ms window starting at 5000 ms gives 0.25 * 10000 +
    // 5000 = 7500 ms. A drag past an edge is not clamped.
    const double time =
        position.x() / width() * m_presenter->windowTotalTimeMs() + m_presenter->windowStartTimeMs();
    m_presenter->setCursorFromTimeValue(PlotDataSource::INDEX_REALTIME_FIXED_WINDOW, time);
    // Focus brings the arrow keys to this item, so the cursor can then be stepped from the
    // keyboard.
    forceActiveFocus(Qt::MouseFocusReason);
}

void GpuTimePlot::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        placeCursor(event->position());
    event->accept();
}

void GpuTimePlot::mouseMoveEvent(QMouseEvent *event)
{
    // A move event's button() is NoButton, so the held buttons are tested instead.
    if (event->buttons() & Qt::LeftButton)
        placeCursor(event->position());
    event->accept();
}

void GpuTimePlot::mouseReleaseEvent(QMouseEvent *) {}

QSGNode *GpuTimePlot::updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *)
{
    auto *background = static_cast<QSGSimpleRectNode *>(oldNode);
    // There is no old node on the first paint or after the scene graph has dropped its nodes.
    if (!background) {
        background = new QSGSimpleRectNode;
        background->appendChildNode(
            PlotLayer::create(window(), PlotMaterial::Program::TimePlot, initialVertexCapacity));
    }
    PlotLayer *strip = PlotLayer::of(background->firstChild());

    m_renderer.synchronize(m_settings, m_presenter);
    const QColor clear = m_renderer.backgroundColor();
    background->setColor(clear.isValid() ? clear : QColor(Qt::black));
    background->setRect(boundingRect());

    strip->setVertices(m_renderer.buildVertices());
    const TimePlotUniforms &u = m_renderer.uniforms();
    strip->setRanges(u.timeStart, u.timeEnd, u.valueLow, u.valueHigh);
    strip->setItemSize(size());
    return background;
}
