/*
 * Turns keyboard, mouse and hover input into the small state that XYRenderer copies when it
 * synchronizes. The handlers only store rounded item pixels or flags and call update(); a clicked
 * position becomes a data value later, in the renderer. Arrow keys take the shorter way and move
 * the source's cursor directly through stepCursor.
 */
#include "plotxyview.h"

#include "plotconfig.h"
#include "plotseriesconfig.h"
#include "propertyassign.h"
#include "xyrenderer.h"

#include <QKeyEvent>
#include <QMouseEvent>

PlotXYView::PlotXYView(QQuickItem *parent) : PlotView(parent)
{
    setAcceptedMouseButtons(Qt::LeftButton | Qt::RightButton);
    setAcceptHoverEvents(true);
}

PlotXYView::~PlotXYView() = default;

bool PlotXYView::set_plottingSurfaceRect(QRect plottingSurfaceRect)
{
    return assignProperty(this, m_plottingSurfaceRect, plottingSurfaceRect,
                          &PlotXYView::plottingSurfaceRectChanged);
}

QQuickFramebufferObject::Renderer *PlotXYView::createRenderer() const
{
    return new XYRenderer;
}

QPoint PlotXYView::roundedPosition(QPointF position)
{
    // The int conversion truncates toward zero, so the half must carry the value's sign: 2.5
    // becomes 3 and -2.5 becomes -3.
    auto round = [](double v) { return v >= 0 ? int(v + 0.5) : int(v - 0.5); };
    return {round(position.x()), round(position.y())};
}

bool PlotXYView::event(QEvent *event)
{
    return PlotView::event(event);
}

void PlotXYView::keyPressEvent(QKeyEvent *event)
{
    // A plain arrow moves 3 samples, with Shift 10; left is negative.
    const bool shift = event->modifiers() & Qt::ShiftModifier;
    if (event->key() == Qt::Key_Left)
        stepCursor(shift ? -10 : -3);
    else if (event->key() == Qt::Key_Right)
        stepCursor(shift ? 10 : 3);
    else {
        // An ignored key travels on to the parent item, and nothing here needs a repaint.
        event->ignore();
        return;
    }
    update();
}

void PlotXYView::keyReleaseEvent(QKeyEvent *) {}

void PlotXYView::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        m_cursorPosition = roundedPosition(event->position());
        // Arrow keys reach keyPressEvent only while the item has active focus, so a click claims
        // it.
        forceActiveFocus();
    } else if (event->button() == Qt::RightButton) {
        m_crosshairEnabled = !m_crosshairEnabled;
        // With the crosshair off, hover moves return early, so the flag has to be dropped here for
        // the crosshair to vanish at once. Switching it on shows nothing until the next hover
        // event.
        if (!m_crosshairEnabled)
            m_hovering = false;
    } else {
        return;
    }
    update();
}

void PlotXYView::mouseMoveEvent(QMouseEvent *event)
{
    // A move event names no single button; the held ones are in buttons().
    if (!(event->buttons() & Qt::LeftButton))
        return;
    m_cursorPosition = roundedPosition(event->position());
    update();
}

void PlotXYView::mouseReleaseEvent(QMouseEvent *) {}

void PlotXYView::mouseDoubleClickEvent(QMouseEvent *) {}

void PlotXYView::hoverEnterEvent(QHoverEvent *)
{
    if (!m_crosshairEnabled)
        return;
    m_hovering = true;
    update();
}

void PlotXYView::hoverMoveEvent(QHoverEvent *event)
{
    if (!m_crosshairEnabled)
        return;
    // Set here as well as on enter, because the crosshair can be switched on while the pointer is
    // already inside.
    m_hovering = true;
    m_hoverPosition = roundedPosition(event->position());
    update();
}

void PlotXYView::hoverLeaveEvent(QHoverEvent *)
{
    m_hovering = false;
    update();
}

void PlotXYView::stepCursor(int step)
{
    PlotDataSource *source = plotData();
    PlotConfig *config = plotConfig();
    if (!source || !config || !config->xSeries())
        return;
    const PlotSeriesConfig *xSeries = config->xSeries()->recordAt(0);
    if (!xSeries)
        return;
    source->offsetCursorLogPosition(firstNonZeroIndex(*source), xSeries->seriesId(), step);
}
