/*
 * Copies one frame's samples out of the presenter in synchronize and turns them into coloured
 * vertices in buildVertices, which therefore runs second. Vertices stay in data units; the
 * uniforms carry the ranges they are to be seen through. Within synchronize the order matters:
 * fetchX supplies the sample times that placeCursor searches, and the value range must be settled
 * before the cursor line takes its two ends from it.
 */
#include "xyplotrenderer.h"

#include "dataloggerpresenter.h"

#include <algorithm>
#include <cmath>

void XYPlotRenderer::synchronize(const XyPlotSettings &settings, DataLoggerPresenter *presenter)
{
    m_settings = settings;
    // Without a presenter the new settings still apply, while samples, ranges and uniforms stay as
    // the last call left them.
    if (!presenter)
        return;

    fetchX(*presenter);
    double low = m_settings.valueMin;
    double high = m_settings.valueMax;
    const int autoscale = m_settings.autoscaleIndex;
    // An index outside the plotted list, such as -1, keeps the configured limits.
    if (autoscale >= 0 && autoscale < m_settings.plottedIds.size()) {
        const PlotValueRange range = presenter->getValueRange(PlotDataSource::INDEX_REALTIME_FIXED_WINDOW,
                                                              m_settings.plottedIds[autoscale]);
        low = range.min;
        high = range.max;
    }
    const PlotRange values = drawableRange(low, high);
    m_valueLow = values.low;
    m_valueHigh = values.high;
    m_uniforms = {m_xStart, m_xEnd, m_valueLow, m_valueHigh};

    fetchSeries(*presenter);
    placeCursor(*presenter);
}

void XYPlotRenderer::fetchX(DataLoggerPresenter &presenter)
{
    m_xValues.clear();
    m_xTimes.clear();
    double start = m_settings.xValueMin;
    double end = m_settings.xValueMax;
    // Channel 0 stands for no x channel: the configured limits give the range and m_xValues stays
    // empty, so drawable() refuses every series and only the grid is built.
    if (m_settings.xChannelId != 0) {
        m_fetch.second.clear();
        presenter.getTimeSeries(PlotDataSource::INDEX_REALTIME_FIXED_WINDOW, m_settings.xChannelId, m_fetch);
        // The list alternates time and value: {-20, 5, -10, 7} gives times -20, -10 and values 5,
        // 7. Testing k + 1 avoids an unsigned wrap on an empty list and skips an unpaired last
        // element.
        for (size_t k = 0; k + 1 < m_fetch.second.size(); k += 2) {
            m_xTimes.push_back(m_fetch.second[k]);
            m_xValues.push_back(m_fetch.second[k + 1]);
        }
        if (m_settings.autoScaleX && !m_xValues.empty()) {
            const auto [lo, hi] = std::minmax_element(m_xValues.begin(), m_xValues.end());
            start = *lo;
            end = *hi;
        }
    }
    // A single sample, or equal defaults, would make an empty x range.
    const PlotRange x = drawableRange(start, end);
    m_xStart = x.low;
    m_xEnd = x.high;
}

void XYPlotRenderer::fetchSeries(DataLoggerPresenter &presenter)
{
    const QList<uint> &ids = m_settings.plottedIds;
    // One slot per plotted id, in the same order, so a slot index also finds its id. An id of 0
    // keeps its place with an empty slot.
    m_slots.resize(size_t(ids.size()));
    for (qsizetype i = 0; i < ids.size(); ++i) {
        SeriesSlot &slot = m_slots[size_t(i)];
        slot.values.clear();
        if (ids[i] == 0)
            continue;
        m_fetch.second.clear();
        presenter.getTimeSeries(PlotDataSource::INDEX_REALTIME_FIXED_WINDOW, ids[i], m_fetch);
        if (m_fetch.second.size() >= 2) {
            for (size_t k = 1; k < m_fetch.second.size(); k += 2)
                slot.values.push_back(m_fetch.second[k]);
        }
        slot.color = i < m_settings.plottedColors.size() ? m_settings.plottedColors[i] : QColor(Qt::white);
    }
}

void XYPlotRenderer::placeCursor(DataLoggerPresenter &presenter)
{
    m_cursorPoints.clear();
    if (presenter.followNewData() || m_settings.xChannelId == 0 || m_xTimes.empty())
        return;
    // Sample times count from the window's end: a cursor at 9500 with the end at 10000 looks for
    // -500. Subtracting before the conversion matters, as a float cannot hold large millisecond
    // counts exactly.
    const float target = float(presenter.cursorTimeMs() - presenter.windowEndTimeMs());
    size_t best = 0;
    for (size_t k = 1; k < m_xTimes.size(); ++k) {
        // The strict comparison keeps the earlier of two equally near samples.
        if (std::abs(m_xTimes[k] - target) < std::abs(m_xTimes[best] - target))
            best = k;
    }
    const float xv = m_xValues[best];
    m_cursorPoints.insert(m_cursorPoints.end(), {xv, m_valueHigh, xv, m_valueLow});
}

// Draws nine lines each way at the tenths of the range; values from 0 to 50 put them at 5, 10, up
// to 45. Every second line runs backwards, so each starts on the side where the one before ended
// and the joining stretch lies 1000 units outside the range.
void XYPlotRenderer::appendGrid(quint32 grid)
{
    for (int i = 1; i <= 9; ++i) {
        const float y = (m_valueHigh - m_valueLow) * float(i) / 10 + m_valueLow;
        float a = m_xStart - 1000;
        float b = m_xEnd + 1000;
        if (i % 2 == 0)
            std::swap(a, b);
        m_lines.insert(m_lines.end(), {{a, y, grid}, {b, y, grid}, {b, y, plotcolor::transparent}});
    }
    // The first x line entered through a transparent copy of its foot: the jump
    // from the top value line's end would otherwise fade in across the picture.
    m_lines.push_back({(m_xEnd - m_xStart) / 10 + m_xStart, m_valueLow - 1000, plotcolor::transparent});
    for (int i = 1; i <= 9; ++i) {
        const float x = (m_xEnd - m_xStart) * float(i) / 10 + m_xStart;
        float a = m_valueLow - 1000;
        float b = m_valueHigh + 1000;
        if (i % 2 == 0)
            std::swap(a, b);
        m_lines.insert(m_lines.end(), {{x, a, grid}, {x, b, grid}, {x, b, plotcolor::transparent}});
    }
}

bool XYPlotRenderer::drawable(size_t slot) const
{
    // The x values are tested too, because buildVertices reads the first and last element of both
    // lists.
    return m_settings.plottedIds[qsizetype(slot)] != 0 && !m_slots[slot].values.empty() && !m_xValues.empty();
}

void XYPlotRenderer::buildVertices()
{
    m_lines.clear();
    m_points.clear();
    appendGrid(plotcolor::pack(m_settings.gridlineColor));
    // After a synchronize without a presenter the ids may be newer than the slots, so the shorter
    // count bounds the loop.
    const size_t slotCount = std::min(m_slots.size(), size_t(m_settings.plottedIds.size()));
    for (size_t i = 0; i < slotCount; ++i) {
        if (!drawable(i))
            continue;
        const std::vector<float> &values = m_slots[i].values;
        // Channels can deliver different numbers of samples; pairing stops at the shorter list.
        const size_t n = std::min(values.size(), m_xValues.size());
        const quint32 color = plotcolor::pack(m_slots[i].color);
        std::vector<PlotVertex> &out = m_settings.connectPoints ? m_lines : m_points;
        if (m_settings.connectPoints)
            out.push_back({m_xValues[0], values[0], plotcolor::transparent});
        for (size_t k = 0; k < n; ++k)
            out.push_back({m_xValues[k], values[k], color});
        if (m_settings.connectPoints)
            out.push_back({m_xValues.back(), values.back(), plotcolor::transparent});
    }
    // Four floats mean placeCursor found a sample; otherwise the list is empty.
    if (m_cursorPoints.size() == 4) {
        // Entered through a transparent copy of its top: the strip's jump from the
        // last series sample would otherwise fade in across the picture.
        const float xv = m_cursorPoints[0];
        m_lines.insert(m_lines.end(), {{xv, m_valueHigh, plotcolor::transparent},
                                       {xv, m_valueHigh, plotcolor::yellow},
                                       {xv, m_valueLow, plotcolor::yellow},
                                       {xv, m_valueLow, plotcolor::transparent}});
    }
}
