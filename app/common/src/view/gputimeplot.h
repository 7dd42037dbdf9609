#pragma once

#include "dataloggerpresenter.h"
#include "plotitemtypes.h"
#include "plotrenderer.h"

#include <QPointer>
#include <QQuickItem>

// Draws up to one line per plotted channel of the recorded history against time,
// with a grid and, while the presenter is paused on old data, the cursor. All of a
// frame goes into one vertex list drawn by one node; the points are pulled from
// the presenter in updatePaintNode, while the GUI thread waits, and the presenter's
// `updated` only asks for a repaint.
class GpuTimePlot : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(DataLoggerPresenter *presenter READ presenter WRITE set_presenter NOTIFY presenterChanged)
    Q_PROPERTY(
        QColor backgroundColor READ backgroundColor WRITE set_backgroundColor NOTIFY backgroundColorChanged)
    Q_PROPERTY(QColor gridlineColor READ gridlineColor WRITE set_gridlineColor NOTIFY gridlineColorChanged)
    Q_PROPERTY(IdList plottedIds READ plottedIds WRITE set_plottedIds NOTIFY plottedIdsChanged)
    Q_PROPERTY(ColorList plottedColors READ plottedColors WRITE set_plottedColors NOTIFY plottedColorsChanged)
    Q_PROPERTY(double valueMin READ valueMin WRITE set_valueMin NOTIFY valueMinChanged)
    Q_PROPERTY(double valueMax READ valueMax WRITE set_valueMax NOTIFY valueMaxChanged)
    Q_PROPERTY(int autoscaleIndex READ autoscaleIndex WRITE set_autoscaleIndex NOTIFY autoscaleIndexChanged)
    Q_PROPERTY(
        bool disableRendering READ disableRendering WRITE set_disableRendering NOTIFY disableRenderingChanged)
public:
    explicit GpuTimePlot(QQuickItem *parent = nullptr);
    ~GpuTimePlot() override;

    DataLoggerPresenter *presenter() const { return m_presenter; }
    QColor backgroundColor() const { return m_settings.backgroundColor; }
    QColor gridlineColor() const { return m_settings.gridlineColor; }
    IdList plottedIds() const { return m_settings.plottedIds; }
    ColorList plottedColors() const { return m_settings.plottedColors; }
    double valueMin() const { return m_settings.valueMin; }
    double valueMax() const { return m_settings.valueMax; }
    int autoscaleIndex() const { return m_settings.autoscaleIndex; }
    bool disableRendering() const { return m_disableRendering; }

public slots:
    bool set_presenter(DataLoggerPresenter *presenter);
    bool set_backgroundColor(const QColor &backgroundColor);
    bool set_gridlineColor(const QColor &gridlineColor);
    bool set_plottedIds(const IdList &plottedIds);
    bool set_plottedColors(const ColorList &plottedColors);
    bool set_valueMin(double valueMin);
    bool set_valueMax(double valueMax);
    bool set_autoscaleIndex(int autoscaleIndex);
    bool set_disableRendering(bool disableRendering);

signals:
    void presenterChanged(DataLoggerPresenter *presenter);
    void backgroundColorChanged(QColor backgroundColor);
    void gridlineColorChanged(QColor gridlineColor);
    void plottedIdsChanged(IdList plottedIds);
    void plottedColorsChanged(ColorList plottedColors);
    void valueMinChanged(double valueMin);
    void valueMaxChanged(double valueMax);
    void autoscaleIndexChanged(int autoscaleIndex);
    void disableRenderingChanged(bool disableRendering);

protected:
    bool event(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void itemChange(ItemChange change, const ItemChangeData &value) override;
    QSGNode *updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *data) override;

private:
    void placeCursor(QPointF position);

    QPointer<DataLoggerPresenter> m_presenter;
    TimePlotSettings m_settings;
    bool m_disableRendering = false;
    // Touched only in updatePaintNode, while the GUI thread waits.
    PlotRenderer m_renderer;
};
