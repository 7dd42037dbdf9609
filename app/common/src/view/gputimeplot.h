#pragma once

#include "gpuplotitem.h"
#include "plotrenderer.h"

// Draws up to one line per plotted channel of the recorded history against time,
// with a grid and, while the presenter is paused on old data, the cursor. All of a
// frame goes into one vertex list drawn by one node; the points are pulled from
// the presenter in updatePaintNode, while the GUI thread waits, and the presenter's
// `updated` only asks for a repaint. A left press on a paused plot moves the cursor.
class GpuTimePlot : public GpuPlotItem
{
    Q_OBJECT
public:
    explicit GpuTimePlot(QQuickItem *parent = nullptr);
    ~GpuTimePlot() override;

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    QSGNode *updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *data) override;

private:
    void placeCursor(QPointF position);

    TimePlotSettings m_settings;
    // Touched only in updatePaintNode, while the GUI thread waits.
    PlotRenderer m_renderer;
};
