#pragma once

#include "plotview.h"

#include <QPoint>
#include <QRect>

// The framebuffer XY plot: the y channels of its configuration against one x
// channel, for every data index its sources offer, with axes, grid, reference
// lines, a cursor, a legend and a hover crosshair. The item handles input and
// publishes its plotting surface; XYRenderer does all the drawing.
//
// It needs Qt Quick's OpenGL scene-graph backend, the default on Linux; the
// program selects none, so on a platform whose default is not OpenGL the plot
// stays blank.
class PlotXYView : public PlotView
{
    Q_OBJECT
    Q_PROPERTY(QRect plottingSurfaceRect READ plottingSurfaceRect NOTIFY plottingSurfaceRectChanged)
public:
    explicit PlotXYView(QQuickItem *parent = nullptr);
    ~PlotXYView() override;

    QRect plottingSurfaceRect() const { return m_plottingSurfaceRect; }
    // What the renderer reads in its synchronize step, in item pixels.
    bool hovering() const { return m_hovering; }
    bool crosshairEnabled() const { return m_crosshairEnabled; }
    QPoint hoverPosition() const { return m_hoverPosition; }
    QPoint cursorPosition() const { return m_cursorPosition; }

    // Set by the renderer from the rectangle of its previous frame.
    bool set_plottingSurfaceRect(QRect plottingSurfaceRect);

    Renderer *createRenderer() const override;

    // Rounds half away from zero.
    static QPoint roundedPosition(QPointF position);

signals:
    void plottingSurfaceRectChanged(QRect plottingSurfaceRect);

protected:
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void hoverEnterEvent(QHoverEvent *event) override;
    void hoverMoveEvent(QHoverEvent *event) override;
    void hoverLeaveEvent(QHoverEvent *event) override;

private:
    // Moves the primary source's cursor by `step` samples of the first x channel.
    void stepCursor(int step);

    QRect m_plottingSurfaceRect;
    bool m_hovering = false;
    bool m_crosshairEnabled = false;
    QPoint m_hoverPosition;
    QPoint m_cursorPosition;
};
