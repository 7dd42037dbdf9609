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
    // The time between the vertical grid lines drawn, for the plot's "ms/div"
    // label: the presenter's division, coarsened when the window would hold more
    // lines than a frame draws.
    Q_PROPERTY(double gridDivisionMs READ gridDivisionMs NOTIFY gridDivisionMsChanged)
public:
    explicit GpuTimePlot(QQuickItem *parent = nullptr);
    ~GpuTimePlot() override;

    double gridDivisionMs() const { return m_gridDivisionMs; }

signals:
    void gridDivisionMsChanged(double gridDivisionMs);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    QSGNode *updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *data) override;

private:
    void placeCursor(QPointF position);
    void followPresenter(DataLoggerPresenter *presenter);
    void updateGridDivision();

    TimePlotSettings m_settings;
    double m_gridDivisionMs = 0;
    // Touched only in updatePaintNode, while the GUI thread waits.
    PlotRenderer m_renderer;
};
