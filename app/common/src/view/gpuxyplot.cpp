/*
 * Draws one channel against another through two sibling nodes, lines and points, under a
 * background rectangle. Setters only store a value and request a frame. The paint then
 * synchronizes the renderer, builds both vertex lists and hands them over with shared ranges.
 */
#include "gpuxyplot.h"

#include "plotlayer.h"

#include <QSGSimpleRectNode>

namespace {

// First line and point buffers of 120000 bytes each.
constexpr int initialVertexCapacity = 10000;

} // namespace

// The true makes a presenter change request a repaint by itself.
GpuXyPlot::GpuXyPlot(QQuickItem *parent) : GpuPlotItem(&m_settings, true, parent) {}

GpuXyPlot::~GpuXyPlot() = default;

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

bool GpuXyPlot::set_connectPoints(bool connectPoints)
{
    return change(this, m_settings.connectPoints, connectPoints, &GpuXyPlot::connectPointsChanged, true);
}

QSGNode *GpuXyPlot::updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *)
{
    auto *background = static_cast<QSGSimpleRectNode *>(oldNode);
    if (!background) {
        background = new QSGSimpleRectNode;
        // The order matters: the layers are found again by position below, lines first, and the
        // later sibling is drawn over the earlier one.
        for (auto program : {PlotMaterial::Program::XyLines, PlotMaterial::Program::XyPoints})
            background->appendChildNode(PlotLayer::create(window(), program, initialVertexCapacity));
    }
    PlotLayer *lines = PlotLayer::of(background->firstChild());
    PlotLayer *points = PlotLayer::of(background->firstChild()->nextSibling());

    m_renderer.synchronize(m_settings, m_presenter);
    m_renderer.buildVertices();
    const QColor clear = m_renderer.backgroundColor();
    background->setColor(clear.isValid() ? clear : QColor(Qt::black));
    background->setRect(boundingRect());

    const XyPlotUniforms &u = m_renderer.uniforms();
    for (PlotLayer *layer : {lines, points}) {
        // Both layers need the same ranges and size, or points would not sit on their lines.
        layer->setRanges(u.xStart, u.xEnd, u.valueLow, u.valueHigh);
        layer->setItemSize(size());
    }
    // Both lists are passed on at every paint, whatever connectPoints says.
    lines->setVertices(m_renderer.lineVertices());
    points->setVertices(m_renderer.pointVertices());
    return background;
}
