#pragma once

#include "gpuplotitem.h"
#include "xyplotrenderer.h"

// Draws logged channels against another channel: sample k of each channel at the
// x channel's sample k, as connected lines or as round 6-pixel points, over a
// ten-by-ten grid, with a cursor line at the x value nearest the cursor time while
// the presenter is paused. Lines and points are two nodes; both are filled in
// updatePaintNode while the GUI thread waits. It takes no mouse input.
class GpuXyPlot : public GpuPlotItem
{
    Q_OBJECT
    Q_PROPERTY(uint xChannelId READ xChannelId WRITE set_xChannelId NOTIFY xChannelIdChanged)
    Q_PROPERTY(double xValueMin READ xValueMin WRITE set_xValueMin NOTIFY xValueMinChanged)
    Q_PROPERTY(double xValueMax READ xValueMax WRITE set_xValueMax NOTIFY xValueMaxChanged)
    Q_PROPERTY(bool autoScaleX READ autoScaleX WRITE set_autoScaleX NOTIFY autoScaleXChanged)
    Q_PROPERTY(bool connectPoints READ connectPoints WRITE set_connectPoints NOTIFY connectPointsChanged)
public:
    explicit GpuXyPlot(QQuickItem *parent = nullptr);
    ~GpuXyPlot() override;

    uint xChannelId() const { return m_settings.xChannelId; }
    double xValueMin() const { return m_settings.xValueMin; }
    double xValueMax() const { return m_settings.xValueMax; }
    bool autoScaleX() const { return m_settings.autoScaleX; }
    bool connectPoints() const { return m_settings.connectPoints; }

public slots:
    bool set_xChannelId(uint xChannelId);
    bool set_xValueMin(double xValueMin);
    bool set_xValueMax(double xValueMax);
    bool set_autoScaleX(bool autoScaleX);
    bool set_connectPoints(bool connectPoints);

signals:
    void xChannelIdChanged(uint xChannelId);
    void xValueMinChanged(double xValueMin);
    void xValueMaxChanged(double xValueMax);
    void autoScaleXChanged(bool autoScaleX);
    void connectPointsChanged(bool connectPoints);

protected:
    QSGNode *updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *data) override;

private:
    XyPlotSettings m_settings;
    // Touched only in updatePaintNode, while the GUI thread waits.
    XYPlotRenderer m_renderer;
};
