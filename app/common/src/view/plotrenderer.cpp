/*
 * Collects one time plot frame from the presenter and flattens it into a single line strip.
 * synchronize must run first: it fixes the value range before building the grid and cursor lists
 * that use it, and buildVertices then only joins those lists with the series. Grid and cursor
 * times are milliseconds relative to the window's end, so that end is x = 0 and earlier times are
 * negative. Transparent vertices between the pieces hide the strip's jumps.
 */
#include "plotrenderer.h"

#include "dataloggerpresenter.h"
#include "tickspacing.h"

#include <cmath>

void PlotRenderer::synchronize(const TimePlotSettings &settings, DataLoggerPresenter *presenter)
{
    m_plottedIds = settings.plottedIds;
    m_plottedColors = settings.plottedColors;
    m_gridlineColor = settings.gridlineColor;
    m_backgroundColor = settings.backgroundColor;
    m_autoscaleIndex = settings.autoscaleIndex;
    double low = settings.valueMin;
    double high = settings.valueMax;
    // Without a presenter the old series, grid and uniforms stay, while the ids and colours above
    // are already the new ones.
    if (!presenter)
        return;

    // An index outside the id list, such as -1, keeps the fixed range from the settings.
    if (m_autoscaleIndex >= 0 && m_autoscaleIndex < m_plottedIds.size()) {
        const PlotValueRange range = presenter->getValueRange(PlotDataSource::INDEX_REALTIME_FIXED_WINDOW,
                                                              m_plottedIds[m_autoscaleIndex]);
        low = range.min;
        high = range.max;
    }
    // A default (0, 0), a fresh channel's (y, y) or a column without a finite value
    // would divide by zero or overflow in the shader.
    const PlotRange values = drawableRange(low, high);
    m_valueLow = values.low;
    m_valueHigh = values.high;

    const double windowTotalMs = presenter->windowTotalTimeMs();
    // A 10000 ms window gives -10000..0; an empty window widens to -1..1, so the shader still has
    // a width to divide by.
    const PlotRange time = drawableRange(-windowTotalMs, 0);
    m_uniforms = {time.low, time.high, m_valueLow, m_valueHigh};

    fetchSeries(*presenter);
    buildVerticalGrid(windowTotalMs, presenter->timePerDivisionMs());
    buildHorizontalGrid(windowTotalMs);

    m_cursorPoints.clear();
    if (!presenter->followNewData()) {
        // A cursor at 12000 ms in a window ending at 15000 ms lands at x = -3000.
        const float c = float(presenter->cursorTimeMs() - presenter->windowEndTimeMs());
        m_cursorPoints.insert(m_cursorPoints.end(), {c, m_valueHigh, c, m_valueLow});
    }
}

void PlotRenderer::fetchSeries(DataLoggerPresenter &presenter)
{
    m_slots.resize(size_t(m_plottedIds.size()));
    for (qsizetype i = 0; i < m_plottedIds.size(); ++i) {
        SeriesSlot &slot = m_slots[size_t(i)];
        // Clearing keeps the capacity, and doing it before the id test leaves a slot with id 0
        // empty instead of holding an earlier channel's points.
        slot.series.second.clear();
        if (m_plottedIds[i] == 0)
            continue;
        presenter.getTimeSeries(PlotDataSource::INDEX_REALTIME_FIXED_WINDOW, m_plottedIds[i], slot.series);
        slot.color = i < m_plottedColors.size() ? m_plottedColors[i] : QColor(Qt::white);
    }
}

double PlotRenderer::gridDivisionMs(double windowTotalMs, double timePerDivisionMs)
{
    // The negated comparison also turns NaN away; past this test the truncated division is at
    // least 1.
    if (!(timePerDivisionMs >= 1) || !std::isfinite(timePerDivisionMs))
        return 0;
    const double division = std::trunc(timePerDivisionMs);
    // A 60000 ms window with 1000 ms divisions has 60 steps and keeps them; with 250 ms it would
    // have 240 and takes a round step instead.
    if (!(windowTotalMs / division > maxTimeGridLines))
        return division;
    // A window that is not finite gets no step, so no lines.
    return calculateTickSpacing(0, windowTotalMs, 1, maxTimeGridLines).tickStep;
}

void PlotRenderer::buildVerticalGrid(double windowTotalMs, double timePerDivisionMs)
{
    m_verticalGridPoints.clear();
    const double d = gridDivisionMs(windowTotalMs, timePerDivisionMs);
    if (!(d > 0) || !(windowTotalMs > 0))
        return;
    // A 10000 ms window at 1000 ms gives n = 10 and lines at -1000 to -9000; the window's two
    // edges get none.
    const qint64 n = qint64(windowTotalMs / d);
    const float bottom = m_valueLow - 1000;
    const float top = m_valueHigh + 1000;
    for (qint64 i = 1; i < n; ++i) {
        const float x = float(-double(i) * d);
        // Alternate lines run up and down, so the strip's joins lie outside an ordinary value
        // range instead of crossing the picture as diagonals.
        if (i % 2)
            m_verticalGridPoints.insert(m_verticalGridPoints.end(), {x, bottom, x, top});
        else
            m_verticalGridPoints.insert(m_verticalGridPoints.end(), {x, top, x, bottom});
    }
}

void PlotRenderer::buildHorizontalGrid(double windowTotalMs)
{
    m_horizontalGridPoints.clear();
    const float left = float(-windowTotalMs - 1000);
    const float right = 1000;
    for (int i = 1; i <= 9; ++i) {
        // Lines stand at the inner tenths: a range of 0..50 gives 5, 10 and so on up to 45.
        const float y = float(i) * (m_valueHigh - m_valueLow) / 10 + m_valueLow;
        if (i % 2)
            m_horizontalGridPoints.insert(m_horizontalGridPoints.end(), {left, y, right, y});
        else
            m_horizontalGridPoints.insert(m_horizontalGridPoints.end(), {right, y, left, y});
    }
}

void PlotRenderer::appendSeparator()
{
    // The copy sits on the last vertex, so the fade to transparent has no length.
    if (m_vertices.size() >= 2) {
        const PlotVertex last = m_vertices.back();
        m_vertices.push_back({last.x, last.y, plotcolor::transparent});
    }
}

// A run of points in one colour, entered through a transparent copy of its first
// point so that the strip's jump from the previous run stays invisible.
void PlotRenderer::appendStrip(const float *xy, size_t pointCount, quint32 color)
{
    if (pointCount == 0)
        return;
    if (!m_vertices.empty())
        m_vertices.push_back({xy[0], xy[1], plotcolor::transparent});
    const size_t first = m_vertices.size();
    m_vertices.resize(first + pointCount);
    PlotVertex *out = m_vertices.data() + first;
    for (size_t k = 0; k < pointCount; ++k)
        out[k] = {xy[2 * k], xy[2 * k + 1], color};
}

const std::vector<PlotVertex> &PlotRenderer::buildVertices()
{
    m_vertices.clear();
    const quint32 grid = plotcolor::pack(m_gridlineColor);
    for (size_t k = 0; k + 1 < m_horizontalGridPoints.size(); k += 2)
        m_vertices.push_back({m_horizontalGridPoints[k], m_horizontalGridPoints[k + 1], grid});
    appendSeparator();
    // Entered like a series: the jump from the top value line's end to the first
    // time line's foot would otherwise fade in across the picture.
    appendStrip(m_verticalGridPoints.data(), m_verticalGridPoints.size() / 2, grid);
    appendSeparator();
    // Both bounds matter: after a synchronize without a presenter the ids and the slots may differ
    // in number.
    for (size_t i = 0; i < m_slots.size() && qsizetype(i) < m_plottedIds.size(); ++i) {
        if (m_plottedIds[qsizetype(i)] == 0)
            continue;
        const PlotSeries &points = m_slots[i].series.second;
        appendStrip(points.data(), points.size() / 2, plotcolor::pack(m_slots[i].color));
        appendSeparator();
    }
    if (m_cursorPoints.size() == 4)
        appendStrip(m_cursorPoints.data(), 2, plotcolor::yellow);
    return m_vertices;
}
