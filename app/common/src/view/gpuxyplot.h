#pragma once

#include "dataloggerpresenter.h"
#include "plotitemtypes.h"
#include "xyplotrenderer.h"

#include <QPointer>
#include <QQuickItem>

// Draws logged channels against another channel: sample k of each channel at the
// x channel's sample k, as connected lines or as round 6-pixel points, over a
// ten-by-ten grid, with a cursor line at the x value nearest the cursor time while
// the presenter is paused. Lines and points are two nodes; both are filled in
// updatePaintNode while the GUI thread waits.
class GpuXyPlot : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(DataLoggerPresenter *presenter READ presenter WRITE set_presenter NOTIFY presenterChanged)
    Q_PROPERTY(
        QColor backgroundColor READ backgroundColor WRITE set_backgroundColor NOTIFY backgroundColorChanged)
    Q_PROPERTY(QColor gridlineColor READ gridlineColor WRITE set_gridlineColor NOTIFY gridlineColorChanged)
    Q_PROPERTY(IdList plottedIds READ plottedIds WRITE set_plottedIds NOTIFY plottedIdsChanged)
    Q_PROPERTY(ColorList plottedColors READ plottedColors WRITE set_plottedColors NOTIFY plottedColorsChanged)
    Q_PROPERTY(uint xChannelId READ xChannelId WRITE set_xChannelId NOTIFY xChannelIdChanged)
    Q_PROPERTY(double xValueMin READ xValueMin WRITE set_xValueMin NOTIFY xValueMinChanged)
    Q_PROPERTY(double xValueMax READ xValueMax WRITE set_xValueMax NOTIFY xValueMaxChanged)
    Q_PROPERTY(bool autoScaleX READ autoScaleX WRITE set_autoScaleX NOTIFY autoScaleXChanged)
    Q_PROPERTY(double valueMin READ valueMin WRITE set_valueMin NOTIFY valueMinChanged)
    Q_PROPERTY(double valueMax READ valueMax WRITE set_valueMax NOTIFY valueMaxChanged)
    Q_PROPERTY(int autoscaleIndex READ autoscaleIndex WRITE set_autoscaleIndex NOTIFY autoscaleIndexChanged)
    Q_PROPERTY(bool connectPoints READ connectPoints WRITE set_connectPoints NOTIFY connectPointsChanged)
    Q_PROPERTY(
        bool disableRendering READ disableRendering WRITE set_disableRendering NOTIFY disableRenderingChanged)
public:
    explicit GpuXyPlot(QQuickItem *parent = nullptr);
    ~GpuXyPlot() override;

    DataLoggerPresenter *presenter() const { return m_presenter; }
    QColor backgroundColor() const { return m_settings.backgroundColor; }
    QColor gridlineColor() const { return m_settings.gridlineColor; }
    IdList plottedIds() const { return m_settings.plottedIds; }
    ColorList plottedColors() const { return m_settings.plottedColors; }
    uint xChannelId() const { return m_settings.xChannelId; }
    double xValueMin() const { return m_settings.xValueMin; }
    double xValueMax() const { return m_settings.xValueMax; }
    bool autoScaleX() const { return m_settings.autoScaleX; }
    double valueMin() const { return m_settings.valueMin; }
    double valueMax() const { return m_settings.valueMax; }
    int autoscaleIndex() const { return m_settings.autoscaleIndex; }
    bool connectPoints() const { return m_settings.connectPoints; }
    bool disableRendering() const { return m_disableRendering; }

public slots:
    bool set_presenter(DataLoggerPresenter *presenter);
    bool set_backgroundColor(const QColor &backgroundColor);
    bool set_gridlineColor(const QColor &gridlineColor);
    bool set_plottedIds(const IdList &plottedIds);
    bool set_plottedColors(const ColorList &plottedColors);
    bool set_xChannelId(uint xChannelId);
    bool set_xValueMin(double xValueMin);
    bool set_xValueMax(double xValueMax);
    bool set_autoScaleX(bool autoScaleX);
    bool set_valueMin(double valueMin);
    bool set_valueMax(double valueMax);
    bool set_autoscaleIndex(int autoscaleIndex);
    bool set_connectPoints(bool connectPoints);
    bool set_disableRendering(bool disableRendering);

signals:
    void presenterChanged(DataLoggerPresenter *presenter);
    void backgroundColorChanged(QColor backgroundColor);
    void gridlineColorChanged(QColor gridlineColor);
    void plottedIdsChanged(IdList plottedIds);
    void plottedColorsChanged(ColorList plottedColors);
    void xChannelIdChanged(uint xChannelId);
    void xValueMinChanged(double xValueMin);
    void xValueMaxChanged(double xValueMax);
    void autoScaleXChanged(bool autoScaleX);
    void valueMinChanged(double valueMin);
    void valueMaxChanged(double valueMax);
    void autoscaleIndexChanged(int autoscaleIndex);
    void connectPointsChanged(bool connectPoints);
    void disableRenderingChanged(bool disableRendering);

protected:
    bool event(QEvent *event) override;
    void itemChange(ItemChange change, const ItemChangeData &value) override;
    QSGNode *updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *data) override;

private:
    QPointer<DataLoggerPresenter> m_presenter;
    XyPlotSettings m_settings;
    bool m_disableRendering = false;
    // Touched only in updatePaintNode, while the GUI thread waits.
    XYPlotRenderer m_renderer;
};
