/*
 * Connects a plot item's sources and configuration to its repaints. The constructor listens to the
 * item's own change signals and links each newly set object to an update slot, so the property
 * setters carry no connection code. Source updates pass through updateRequested, which filters
 * them by reason and visibility; configuration and focus changes skip that filter. Both routes end
 * in scheduleRepaint, the one place that calls update. Decimal places are refreshed on completion
 * and whenever a source reports changed series.
 */
#include "plotview.h"

#include "channelmanagercommon.h"
#include "logcategories.h"
#include "plotconfig.h"
#include "plotseriesconfig.h"
#include "propertyassign.h"

#include <QQuickWindow>
#include <QSGRendererInterface>

PlotView::PlotView(QQuickItem *parent) : QQuickFramebufferObject(parent)
{
    // OpenGL framebuffers have their origin at the bottom left and Qt Quick at the top left, so
    // the texture is flipped when shown.
    setMirrorVertically(true);
    setTextureFollowsItemSize(true);
    // UniqueConnection keeps a source that is set again, or that serves as both primary and
    // secondary data, from triggering updateRequested twice per update. It works only with a
    // member function as the slot, not with a lambda.
    connect(this, &PlotView::plotDataChanged, this, [this](PlotDataSource *source) {
        if (source)
            connect(source, &PlotDataSource::updated, this, &PlotView::updateRequested, Qt::UniqueConnection);
    });
    connect(this, &PlotView::plotDataSecondaryChanged, this, [this](PlotDataSource *source) {
        if (source)
            connect(source, &PlotDataSource::updated, this, &PlotView::updateRequested, Qt::UniqueConnection);
    });
    connect(this, &PlotView::plotConfigChanged, this, [this](PlotConfig *config) {
        if (config)
            connect(config, &PlotConfig::updated, this, &PlotView::updateRequestedNoReason,
                    Qt::UniqueConnection);
    });
    connect(this, &QQuickItem::focusChanged, this, &PlotView::updateRequestedNoReason);
}

PlotView::~PlotView() = default;

QSGNode *PlotView::updatePaintNode(QSGNode *node, UpdatePaintNodeData *data)
{
    // An item without a window has no graphics API to ask about and goes straight to the base
    // class.
    if (window() && window()->rendererInterface()->graphicsApi() != QSGRendererInterface::OpenGL) {
        // This runs again for later frames, so the flag limits the warning to one per item.
        if (!m_reportedNoOpenGl)
            qCWarning(lcPlots) << "The XY plot needs OpenGL and shows nothing on this scene graph";
        m_reportedNoOpenGl = true;
        return nullptr;
    }
    return QQuickFramebufferObject::updatePaintNode(node, data);
}

bool PlotView::set_plotConfig(PlotConfig *plotConfig)
{
    // The signal passed here is the one the constructor's handler listens to; writing m_plotConfig
    // directly would leave the new configuration unconnected.
    return assignProperty(this, m_plotConfig, plotConfig, &PlotView::plotConfigChanged);
}

bool PlotView::set_plotData(PlotDataSource *plotData)
{
    // As with the configuration, the source is connected through its change signal, not here.
    return assignProperty(this, m_plotData, plotData, &PlotView::plotDataChanged);
}

bool PlotView::set_plotDataSecondary(PlotDataSource *plotDataSecondary)
{
    return assignProperty(this, m_plotDataSecondary, plotDataSecondary, &PlotView::plotDataSecondaryChanged);
}

bool PlotView::set_font(const QFont &font)
{
    return assignProperty(this, m_font, font, &PlotView::fontChanged);
}

bool PlotView::set_backgroundColor(const QColor &backgroundColor)
{
    return assignProperty(this, m_backgroundColor, backgroundColor, &PlotView::backgroundColorChanged);
}

bool PlotView::set_foregroundColor(const QColor &foregroundColor)
{
    return assignProperty(this, m_foregroundColor, foregroundColor, &PlotView::foregroundColorChanged);
}

bool PlotView::set_cursorColor(const QColor &cursorColor)
{
    return assignProperty(this, m_cursorColor, cursorColor, &PlotView::cursorColorChanged);
}

bool PlotView::set_focusColor(const QColor &focusColor)
{
    return assignProperty(this, m_focusColor, focusColor, &PlotView::focusColorChanged);
}

bool PlotView::set_realTimeTracesVisible(bool realTimeTracesVisible)
{
    return assignProperty(this, m_realTimeTracesVisible, realTimeTracesVisible,
                          &PlotView::realTimeTracesVisibleChanged);
}

bool PlotView::set_referenceBestTracesVisible(bool referenceBestTracesVisible)
{
    return assignProperty(this, m_referenceBestTracesVisible, referenceBestTracesVisible,
                          &PlotView::referenceBestTracesVisibleChanged);
}

bool PlotView::set_showXAxisLabel(bool showXAxisLabel)
{
    return assignProperty(this, m_showXAxisLabel, showXAxisLabel, &PlotView::showXAxisLabelChanged);
}

bool PlotView::set_showYAxisLabel(bool showYAxisLabel)
{
    return assignProperty(this, m_showYAxisLabel, showYAxisLabel, &PlotView::showYAxisLabelChanged);
}

bool PlotView::set_showLegend(bool showLegend)
{
    return assignProperty(this, m_showLegend, showLegend, &PlotView::showLegendChanged);
}

bool PlotView::set_dataLineWidth(int dataLineWidth)
{
    return assignProperty(this, m_dataLineWidth, dataLineWidth, &PlotView::dataLineWidthChanged);
}

bool PlotView::set_legendDataIndex(int legendDataIndex)
{
    return assignProperty(this, m_legendDataIndex, legendDataIndex, &PlotView::legendDataIndexChanged);
}

bool PlotView::set_cursorDataIndex(int cursorDataIndex)
{
    return assignProperty(this, m_cursorDataIndex, cursorDataIndex, &PlotView::cursorDataIndexChanged);
}

bool PlotView::set_selectedDataIndex(int selectedDataIndex)
{
    return assignProperty(this, m_selectedDataIndex, selectedDataIndex, &PlotView::selectedDataIndexChanged);
}

void PlotView::classBegin()
{
    QQuickFramebufferObject::classBegin();
}

void PlotView::componentComplete()
{
    QQuickFramebufferObject::componentComplete();
    // QML has assigned the item's initial properties by now, so a configuration declared with the
    // item is already in place.
    refreshSeriesDecimalPlaces();
}

void PlotView::scheduleRepaint()
{
    // update only marks the item dirty, so several requests before the next frame cost one paint.
    update();
}

void PlotView::repaint()
{
    scheduleRepaint();
}

void PlotView::updateRequestedNoReason()
{
    // Unlike updateRequested, this asks for a repaint even while the item is hidden.
    scheduleRepaint();
}

void PlotView::updateRequested(PlotDataSource::PlotUpdateReason reason)
{
    // Done before the visibility test, so that a hidden item still has the right decimals when it
    // is shown again.
    if (reason == PlotDataSource::SeriesChanged)
        refreshSeriesDecimalPlaces();
    if (!isVisible())
        return;
    // These two reasons concern only the realtime window. With the realtime traces hidden and the
    // cursor, legend and selected indexes all on other data, nothing in view depends on it and the
    // repaint is saved.
    if (reason == PlotDataSource::WindowMoved || reason == PlotDataSource::NewData) {
        const int realtime = PlotDataSource::INDEX_REALTIME_FIXED_WINDOW;
        if (m_realTimeTracesVisible || m_cursorDataIndex == realtime || m_legendDataIndex == realtime ||
            m_selectedDataIndex == realtime)
            scheduleRepaint();
        return;
    }
    // The remaining reasons, SeriesChanged among them, repaint whatever the indexes are.
    scheduleRepaint();
}

void PlotView::refreshSeriesDecimalPlaces()
{
    // A lookup that finds nothing leaves the pointer null, so the next call tries again; a found
    // registry is kept.
    if (!m_channelManager)
        m_channelManager = ChannelManagerCommon::fromQmlContext(this);
    if (!m_plotConfig || !m_channelManager)
        return;
    for (PlotSeriesConfigs *list : {m_plotConfig->xSeries(), m_plotConfig->ySeries()}) {
        if (!list)
            continue;
        for (PlotSeriesConfig *series : list->records()) {
            // An overriding series keeps the decimal places set on it.
            if (series->overrideChannelManager())
                continue;
            const int places = m_channelManager->decPlaces(series->seriesId());
            series->set_decPlaces(quint32(places));
        }
    }
}
