#include "gputimeplot.h"

#include "dataloggerpresenter.h"
#include "plotinput.h"
#include "plotstripnode.h"

#include <QSGSimpleRectNode>

namespace {

// The Part's initial vertex buffer: 40000 bytes.
constexpr int initialVertexCapacity = 3333;

template <typename T, typename Signal>
bool change(GpuTimePlot *plot, T &member, const T &value, Signal signal, bool repaint)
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

GpuTimePlot::GpuTimePlot(QQuickItem *parent) : QQuickItem(parent)
{
    registerPlotListTypes();
    setFlag(ItemHasContents);
    setFlag(ItemIsFocusScope);
    setAcceptedMouseButtons(Qt::LeftButton | Qt::RightButton);
    setAntialiasing(true);
    // The grid reaches past the plot's edges; the node draws in window coordinates.
    setClip(true);
}

GpuTimePlot::~GpuTimePlot() = default;

bool GpuTimePlot::set_presenter(DataLoggerPresenter *presenter)
{
    if (m_presenter == presenter)
        return false;
    m_presenter = presenter;
    if (presenter)
        connect(presenter, &PlotDataSource::updated, this, &QQuickItem::update);
    emit presenterChanged(presenter);
    return true;
}

bool GpuTimePlot::set_backgroundColor(const QColor &backgroundColor)
{
    return change(this, m_settings.backgroundColor, backgroundColor, &GpuTimePlot::backgroundColorChanged,
                  false);
}

bool GpuTimePlot::set_gridlineColor(const QColor &gridlineColor)
{
    return change(this, m_settings.gridlineColor, gridlineColor, &GpuTimePlot::gridlineColorChanged, false);
}

bool GpuTimePlot::set_plottedIds(const IdList &plottedIds)
{
    return change(this, m_settings.plottedIds, plottedIds, &GpuTimePlot::plottedIdsChanged, true);
}

bool GpuTimePlot::set_plottedColors(const ColorList &plottedColors)
{
    return change(this, m_settings.plottedColors, plottedColors, &GpuTimePlot::plottedColorsChanged, false);
}

bool GpuTimePlot::set_valueMin(double valueMin)
{
    return change(this, m_settings.valueMin, valueMin, &GpuTimePlot::valueMinChanged, true);
}

bool GpuTimePlot::set_valueMax(double valueMax)
{
    return change(this, m_settings.valueMax, valueMax, &GpuTimePlot::valueMaxChanged, true);
}

bool GpuTimePlot::set_autoscaleIndex(int autoscaleIndex)
{
    return change(this, m_settings.autoscaleIndex, autoscaleIndex, &GpuTimePlot::autoscaleIndexChanged, true);
}

bool GpuTimePlot::set_disableRendering(bool disableRendering)
{
    return change(this, m_disableRendering, disableRendering, &GpuTimePlot::disableRenderingChanged, false);
}

bool GpuTimePlot::event(QEvent *event)
{
    if (m_presenter)
        applyPlotNavigation(*m_presenter, *event);
    return QQuickItem::event(event);
}

void GpuTimePlot::placeCursor(QPointF position)
{
    if (!m_presenter || !m_presenter->paused() || width() <= 0)
        return;
    const double time =
        position.x() / width() * m_presenter->windowTotalTimeMs() + m_presenter->windowStartTimeMs();
    m_presenter->setCursorFromTimeValue(PlotDataSource::INDEX_REALTIME_FIXED_WINDOW, time);
    forceActiveFocus(Qt::MouseFocusReason);
}

void GpuTimePlot::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        placeCursor(event->position());
    event->accept();
}

void GpuTimePlot::mouseMoveEvent(QMouseEvent *event)
{
    if (event->buttons() & Qt::LeftButton)
        placeCursor(event->position());
    event->accept();
}

void GpuTimePlot::mouseReleaseEvent(QMouseEvent *) {}

void GpuTimePlot::itemChange(ItemChange change, const ItemChangeData &value)
{
    if (change == ItemVisibleHasChanged)
        update();
    QQuickItem::itemChange(change, value);
}

QSGNode *GpuTimePlot::updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *)
{
    auto *background = static_cast<QSGSimpleRectNode *>(oldNode);
    PlotStripNode *strip = nullptr;
    if (!background) {
        background = new QSGSimpleRectNode;
        strip = new PlotStripNode(PlotMaterial::Program::TimePlot, initialVertexCapacity);
        strip->setFlag(QSGNode::OwnedByParent);
        background->appendChildNode(strip);
    } else {
        strip = static_cast<PlotStripNode *>(background->firstChild());
    }

    m_renderer.synchronize(m_settings, m_presenter);
    const QColor clear = m_renderer.backgroundColor();
    background->setColor(clear.isValid() ? clear : QColor(Qt::black));
    background->setRect(boundingRect());

    strip->setVertices(m_renderer.buildVertices());
    const TimePlotUniforms &u = m_renderer.uniforms();
    strip->plotMaterial().setRanges(u.timeStart, u.timeEnd, u.valueLow, u.valueHigh);
    strip->plotMaterial().setItemSize(size());
    return background;
}
