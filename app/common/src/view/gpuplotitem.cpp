/*
 * Stores plot settings in a record owned by the derived item, announces real changes and asks for
 * a frame where a setter says the change needs one. Further frames come from the presenter's
 * updated signal and from a change of visibility. Key and wheel events drive the presenter first
 * and then take the item's normal route.
 */
#include "gpuplotitem.h"

#include "plotinput.h"

// Only the address of settings is kept: the derived item's record is constructed after this base,
// so nothing here may read through it.
GpuPlotItem::GpuPlotItem(PlotSettings *settings, bool presenterChangeRepaints, QQuickItem *parent)
    : QQuickItem(parent), m_settings(settings), m_presenterChangeRepaints(presenterChangeRepaints)
{
    registerPlotListTypes();
    // Without this flag the scene graph never calls updatePaintNode.
    setFlag(ItemHasContents);
    setFlag(ItemIsFocusScope);
    setAntialiasing(true);
    // The grid reaches past the plot's edges; the nodes draw in window coordinates.
    setClip(true);
}

GpuPlotItem::~GpuPlotItem() = default;

bool GpuPlotItem::set_presenter(DataLoggerPresenter *presenter)
{
    if (m_presenter == presenter)
        return false;
    // Stored before the signal, so slots such as GpuTimePlot::followPresenter already read the new
    // presenter.
    m_presenter = presenter;
    if (presenter)
        connect(presenter, &PlotDataSource::updated, this, &QQuickItem::update);
    emit presenterChanged(presenter);
    if (m_presenterChangeRepaints)
        update();
    return true;
}

bool GpuPlotItem::set_backgroundColor(const QColor &backgroundColor)
{
    // The false means no frame is requested: the new colour shows with the next repaint that
    // something else causes.
    return change(this, m_settings->backgroundColor, backgroundColor, &GpuPlotItem::backgroundColorChanged,
                  false);
}

bool GpuPlotItem::set_gridlineColor(const QColor &gridlineColor)
{
    return change(this, m_settings->gridlineColor, gridlineColor, &GpuPlotItem::gridlineColorChanged, false);
}

bool GpuPlotItem::set_plottedIds(const IdList &plottedIds)
{
    return change(this, m_settings->plottedIds, plottedIds, &GpuPlotItem::plottedIdsChanged, true);
}

bool GpuPlotItem::set_plottedColors(const ColorList &plottedColors)
{
    return change(this, m_settings->plottedColors, plottedColors, &GpuPlotItem::plottedColorsChanged, false);
}

bool GpuPlotItem::set_valueMin(double valueMin)
{
    return change(this, m_settings->valueMin, valueMin, &GpuPlotItem::valueMinChanged, true);
}

bool GpuPlotItem::set_valueMax(double valueMax)
{
    return change(this, m_settings->valueMax, valueMax, &GpuPlotItem::valueMaxChanged, true);
}

bool GpuPlotItem::set_autoscaleIndex(int autoscaleIndex)
{
    return change(this, m_settings->autoscaleIndex, autoscaleIndex, &GpuPlotItem::autoscaleIndexChanged,
                  true);
}

bool GpuPlotItem::set_disableRendering(bool disableRendering)
{
    return change(this, m_disableRendering, disableRendering, &GpuPlotItem::disableRenderingChanged, false);
}

bool GpuPlotItem::event(QEvent *event)
{
    // The QPointer becomes null when the presenter is destroyed; events then get only the default
    // handling.
    if (m_presenter)
        applyPlotNavigation(*m_presenter, *event);
    return QQuickItem::event(event);
}

void GpuPlotItem::itemChange(ItemChange change, const ItemChangeData &value)
{
    if (change == ItemVisibleHasChanged)
        update();
    QQuickItem::itemChange(change, value);
}
