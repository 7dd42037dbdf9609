#include "gpuxyplot.h"

#include "plotinput.h"
#include "plotstripnode.h"

#include <QSGSimpleRectNode>

namespace {

// The Part's initial vertex buffers: 120000 bytes each.
constexpr int initialVertexCapacity = 10000;

template <typename T, typename Signal>
bool change(GpuXyPlot *plot, T &member, const T &value, Signal signal, bool repaint)
{
    if (member == value)
        return false;
    member = value;
    emit(plot->*signal)(member);
    if (repaint)
        plot->update();
    return true;
}

} // namespace

GpuXyPlot::GpuXyPlot(QQuickItem *parent) : QQuickItem(parent)
{
    registerPlotListTypes();
    setFlag(ItemHasContents);
    setFlag(ItemIsFocusScope);
    setAntialiasing(true);
    // The grid reaches past the plot's edges; the nodes draw in window coordinates.
    setClip(true);
}

GpuXyPlot::~GpuXyPlot() = default;

bool GpuXyPlot::set_presenter(DataLoggerPresenter *presenter)
{
    if (m_presenter == presenter)
        return false;
    m_presenter = presenter;
    if (presenter)
        connect(presenter, &PlotDataSource::updated, this, &QQuickItem::update);
    emit presenterChanged(presenter);
    update();
    return true;
}

bool GpuXyPlot::set_backgroundColor(const QColor &backgroundColor)
{
    return change(this, m_settings.backgroundColor, backgroundColor, &GpuXyPlot::backgroundColorChanged,
                  false);
}

bool GpuXyPlot::set_gridlineColor(const QColor &gridlineColor)
{
    return change(this, m_settings.gridlineColor, gridlineColor, &GpuXyPlot::gridlineColorChanged, false);
}

bool GpuXyPlot::set_plottedIds(const IdList &plottedIds)
{
    return change(this, m_settings.plottedIds, plottedIds, &GpuXyPlot::plottedIdsChanged, true);
}

bool GpuXyPlot::set_plottedColors(const ColorList &plottedColors)
{
    return change(this, m_settings.plottedColors, plottedColors, &GpuXyPlot::plottedColorsChanged, false);
}

bool GpuXyPlot::set_xChannelId(uint xChannelId)
{
    return change(this, m_settings.xChannelId, xChannelId, &GpuXyPlot::xChannelIdChanged, true);
}

bool GpuXyPlot::set_xValueMin(double xValueMin)
{
    return change(this, m_settings.xValueMin, xValueMin, &GpuXyPlot::xValueMinChanged, true);
}

bool GpuXyPlot::set_xValueMax(double xValueMax)
{
    return change(this, m_settings.xValueMax, xValueMax, &GpuXyPlot::xValueMaxChanged, true);
}

bool GpuXyPlot::set_autoScaleX(bool autoScaleX)
{
    return change(this, m_settings.autoScaleX, autoScaleX, &GpuXyPlot::autoScaleXChanged, true);
}

bool GpuXyPlot::set_valueMin(double valueMin)
{
    return change(this, m_settings.valueMin, valueMin, &GpuXyPlot::valueMinChanged, true);
}

bool GpuXyPlot::set_valueMax(double valueMax)
{
    return change(this, m_settings.valueMax, valueMax, &GpuXyPlot::valueMaxChanged, true);
}

bool GpuXyPlot::set_autoscaleIndex(int autoscaleIndex)
{
    return change(this, m_settings.autoscaleIndex, autoscaleIndex, &GpuXyPlot::autoscaleIndexChanged, true);
}

bool GpuXyPlot::set_connectPoints(bool connectPoints)
{
    return change(this, m_settings.connectPoints, connectPoints, &GpuXyPlot::connectPointsChanged, true);
}

bool GpuXyPlot::set_disableRendering(bool disableRendering)
{
    return change(this, m_disableRendering, disableRendering, &GpuXyPlot::disableRenderingChanged, false);
}

bool GpuXyPlot::event(QEvent *event)
{
    if (m_presenter)
        applyPlotNavigation(*m_presenter, *event);
    return QQuickItem::event(event);
}

void GpuXyPlot::itemChange(ItemChange change, const ItemChangeData &value)
{
    if (change == ItemVisibleHasChanged)
        update();
    QQuickItem::itemChange(change, value);
}

QSGNode *GpuXyPlot::updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *)
{
    auto *background = static_cast<QSGSimpleRectNode *>(oldNode);
    if (!background) {
        background = new QSGSimpleRectNode;
        for (auto program : {PlotMaterial::Program::XyLines, PlotMaterial::Program::XyPoints}) {
            auto *strip = new PlotStripNode(program, initialVertexCapacity);
            strip->setFlag(QSGNode::OwnedByParent);
            background->appendChildNode(strip);
        }
    }
    auto *lines = static_cast<PlotStripNode *>(background->firstChild());
    auto *points = static_cast<PlotStripNode *>(lines->nextSibling());

    m_renderer.synchronize(m_settings, m_presenter);
    m_renderer.buildVertices();
    const QColor clear = m_renderer.backgroundColor();
    background->setColor(clear.isValid() ? clear : QColor(Qt::black));
    background->setRect(boundingRect());

    const XyPlotUniforms &u = m_renderer.uniforms();
    for (PlotStripNode *strip : {lines, points}) {
        strip->plotMaterial().setRanges(u.xStart, u.xEnd, u.valueLow, u.valueHigh);
        strip->plotMaterial().setItemSize(size());
    }
    lines->setVertices(m_renderer.lineVertices());
    points->setVertices(m_renderer.pointVertices());
    return background;
}
