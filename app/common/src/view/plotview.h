#pragma once

#include <QColor>
#include <QFont>
#include <QPointer>
#include <QQuickFramebufferObject>

#include "plotdatasource.h"

class ChannelManagerCommon;
class PlotConfig;

// The base of the plot items that paint into an offscreen OpenGL framebuffer: the
// configuration, two data sources, colours, visibility and the three data indexes
// shared with QML. It decides when to repaint in answer to its sources and its
// configuration, and keeps its series' decimal places in step with the channel
// registry. Concrete items supply the renderer.
//
// A QQmlParserStatus through QQuickItem: componentComplete refreshes the decimals.
//
// Sources and configurations are connected once each and never disconnected: one
// that is replaced keeps scheduling repaints of this item.
class PlotView : public QQuickFramebufferObject
{
    Q_OBJECT
    Q_PROPERTY(PlotConfig *plotConfig READ plotConfig WRITE set_plotConfig NOTIFY plotConfigChanged)
    Q_PROPERTY(PlotDataSource *plotData READ plotData WRITE set_plotData NOTIFY plotDataChanged)
    Q_PROPERTY(PlotDataSource *plotDataSecondary READ plotDataSecondary WRITE set_plotDataSecondary NOTIFY
                   plotDataSecondaryChanged)
    Q_PROPERTY(QFont font READ font WRITE set_font NOTIFY fontChanged)
    Q_PROPERTY(
        QColor backgroundColor READ backgroundColor WRITE set_backgroundColor NOTIFY backgroundColorChanged)
    Q_PROPERTY(
        QColor foregroundColor READ foregroundColor WRITE set_foregroundColor NOTIFY foregroundColorChanged)
    Q_PROPERTY(QColor cursorColor READ cursorColor WRITE set_cursorColor NOTIFY cursorColorChanged)
    Q_PROPERTY(QColor focusColor READ focusColor WRITE set_focusColor NOTIFY focusColorChanged)
    Q_PROPERTY(bool realTimeTracesVisible READ realTimeTracesVisible WRITE set_realTimeTracesVisible NOTIFY
                   realTimeTracesVisibleChanged)
    Q_PROPERTY(bool referenceBestTracesVisible READ referenceBestTracesVisible WRITE
                   set_referenceBestTracesVisible NOTIFY referenceBestTracesVisibleChanged)
    Q_PROPERTY(bool showXAxisLabel READ showXAxisLabel WRITE set_showXAxisLabel NOTIFY showXAxisLabelChanged)
    Q_PROPERTY(bool showYAxisLabel READ showYAxisLabel WRITE set_showYAxisLabel NOTIFY showYAxisLabelChanged)
    Q_PROPERTY(bool showLegend READ showLegend WRITE set_showLegend NOTIFY showLegendChanged)
    Q_PROPERTY(int dataLineWidth READ dataLineWidth WRITE set_dataLineWidth NOTIFY dataLineWidthChanged)
    Q_PROPERTY(
        int legendDataIndex READ legendDataIndex WRITE set_legendDataIndex NOTIFY legendDataIndexChanged)
    Q_PROPERTY(
        int cursorDataIndex READ cursorDataIndex WRITE set_cursorDataIndex NOTIFY cursorDataIndexChanged)
    Q_PROPERTY(int selectedDataIndex READ selectedDataIndex WRITE set_selectedDataIndex NOTIFY
                   selectedDataIndexChanged)
public:
    explicit PlotView(QQuickItem *parent = nullptr);
    ~PlotView() override;

    PlotConfig *plotConfig() const { return m_plotConfig; }
    PlotDataSource *plotData() const { return m_plotData; }
    PlotDataSource *plotDataSecondary() const { return m_plotDataSecondary; }
    QFont font() const { return m_font; }
    QColor backgroundColor() const { return m_backgroundColor; }
    QColor foregroundColor() const { return m_foregroundColor; }
    QColor cursorColor() const { return m_cursorColor; }
    QColor focusColor() const { return m_focusColor; }
    bool realTimeTracesVisible() const { return m_realTimeTracesVisible; }
    bool referenceBestTracesVisible() const { return m_referenceBestTracesVisible; }
    bool showXAxisLabel() const { return m_showXAxisLabel; }
    bool showYAxisLabel() const { return m_showYAxisLabel; }
    bool showLegend() const { return m_showLegend; }
    int dataLineWidth() const { return m_dataLineWidth; }
    int legendDataIndex() const { return m_legendDataIndex; }
    int cursorDataIndex() const { return m_cursorDataIndex; }
    int selectedDataIndex() const { return m_selectedDataIndex; }

    void classBegin() override;
    void componentComplete() override;

public slots:
    bool set_plotConfig(PlotConfig *plotConfig);
    bool set_plotData(PlotDataSource *plotData);
    bool set_plotDataSecondary(PlotDataSource *plotDataSecondary);
    bool set_font(const QFont &font);
    bool set_backgroundColor(const QColor &backgroundColor);
    bool set_foregroundColor(const QColor &foregroundColor);
    bool set_cursorColor(const QColor &cursorColor);
    bool set_focusColor(const QColor &focusColor);
    bool set_realTimeTracesVisible(bool realTimeTracesVisible);
    bool set_referenceBestTracesVisible(bool referenceBestTracesVisible);
    bool set_showXAxisLabel(bool showXAxisLabel);
    bool set_showYAxisLabel(bool showYAxisLabel);
    bool set_showLegend(bool showLegend);
    bool set_dataLineWidth(int dataLineWidth);
    bool set_legendDataIndex(int legendDataIndex);
    bool set_cursorDataIndex(int cursorDataIndex);
    bool set_selectedDataIndex(int selectedDataIndex);
    void repaint();
    void updateRequested(PlotDataSource::PlotUpdateReason reason);
    void updateRequestedNoReason();

signals:
    void plotConfigChanged(PlotConfig *plotConfig);
    void plotDataChanged(PlotDataSource *plotData);
    void plotDataSecondaryChanged(PlotDataSource *plotDataSecondary);
    void fontChanged(QFont font);
    void backgroundColorChanged(QColor backgroundColor);
    void foregroundColorChanged(QColor foregroundColor);
    void cursorColorChanged(QColor cursorColor);
    void focusColorChanged(QColor focusColor);
    void realTimeTracesVisibleChanged(bool realTimeTracesVisible);
    void referenceBestTracesVisibleChanged(bool referenceBestTracesVisible);
    void showXAxisLabelChanged(bool showXAxisLabel);
    void showYAxisLabelChanged(bool showYAxisLabel);
    void showLegendChanged(bool showLegend);
    void dataLineWidthChanged(int dataLineWidth);
    void legendDataIndexChanged(int legendDataIndex);
    void cursorDataIndexChanged(int cursorDataIndex);
    void selectedDataIndexChanged(int selectedDataIndex);

protected:
    // Without OpenGL (the software scene graph) there is no framebuffer to paint
    // into: the item shows nothing and says so once.
    QSGNode *updatePaintNode(QSGNode *node, UpdatePaintNodeData *data) override;

    // Every repaint the item asks for goes through here.
    virtual void scheduleRepaint();

    // Takes the registry's decimal places into every x and y series that does not
    // override them. Resolves the registry from the QML context on first use.
    void refreshSeriesDecimalPlaces();

private:
    // Not owned; guarded, so a configuration or source that QML destroys first
    // reads as null instead of leaving the renderer a dangling pointer.
    QPointer<PlotConfig> m_plotConfig;
    QPointer<PlotDataSource> m_plotData;
    QPointer<PlotDataSource> m_plotDataSecondary;
    QFont m_font;
    QColor m_backgroundColor = Qt::black;
    QColor m_foregroundColor = Qt::white;
    QColor m_cursorColor = Qt::yellow;
    QColor m_focusColor = Qt::blue;
    bool m_realTimeTracesVisible = true;
    bool m_referenceBestTracesVisible = false;
    bool m_showXAxisLabel = true;
    bool m_showYAxisLabel = true;
    bool m_showLegend = true;
    int m_dataLineWidth = 1;
    int m_legendDataIndex = 0;
    int m_cursorDataIndex = 0;
    int m_selectedDataIndex = 0;
    ChannelManagerCommon *m_channelManager = nullptr;
    // Touched only in updatePaintNode.
    bool m_reportedNoOpenGl = false;
};
