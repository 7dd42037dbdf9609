#pragma once

#include "plotrange.h"
#include "plotseries.h"
#include "plotsettings.h"
#include "plotvertex.h"

#include <QColor>
#include <QList>

#include <vector>

class DataLoggerPresenter;

// The time plot needs nothing beyond the shared settings.
using TimePlotSettings = PlotSettings;

// The uniforms of one time-plot frame.
struct TimePlotUniforms
{
    float timeStart = 0;
    float timeEnd = 0;
    float valueLow = 0;
    float valueHigh = 0;

    friend bool operator==(const TimePlotUniforms &, const TimePlotUniforms &) = default;
};

// The time plot's frame without the GPU: `synchronize` pulls one frame's data from
// the presenter (render thread, GUI thread blocked), `buildVertices` turns it into
// the single line strip of grid, channels and cursor. Every list keeps its
// capacity, so a steady stream of frames allocates nothing.
class PlotRenderer
{
public:
    struct SeriesSlot
    {
        QColor color;
        PlotSeriesPair series;
    };

    // At most this many vertical grid lines in a frame, whatever the window.
    static constexpr int maxTimeGridLines = 100;

    // The time between the vertical grid lines drawn: the presenter's division in
    // whole milliseconds while at most maxTimeGridLines of it fit into the window,
    // else the round step (as the axes pick theirs) that fits them. 0: no lines.
    static double gridDivisionMs(double windowTotalMs, double timePerDivisionMs);

    void synchronize(const TimePlotSettings &settings, DataLoggerPresenter *presenter);
    const std::vector<PlotVertex> &buildVertices();

    const std::vector<PlotVertex> &vertices() const { return m_vertices; }
    const TimePlotUniforms &uniforms() const { return m_uniforms; }
    QColor backgroundColor() const { return m_backgroundColor; }
    std::vector<SeriesSlot> &seriesSlots() { return m_slots; }

private:
    void fetchSeries(DataLoggerPresenter &presenter);
    void buildVerticalGrid(double windowTotalMs, double timePerDivisionMs);
    void buildHorizontalGrid(double windowTotalMs);
    void appendSeparator();
    void appendStrip(const float *xy, size_t pointCount, quint32 color);

    std::vector<SeriesSlot> m_slots;
    QList<uint> m_plottedIds;
    QList<QColor> m_plottedColors;
    QColor m_gridlineColor;
    QColor m_backgroundColor;
    int m_autoscaleIndex = 0;
    float m_valueLow = 0;
    float m_valueHigh = 0;
    std::vector<float> m_cursorPoints;
    std::vector<float> m_verticalGridPoints;
    std::vector<float> m_horizontalGridPoints;
    TimePlotUniforms m_uniforms;
    std::vector<PlotVertex> m_vertices;
};
