#pragma once

#include "plotrange.h"
#include "plotseries.h"
#include "plotsettings.h"
#include "plotvertex.h"

#include <QColor>
#include <QList>

#include <vector>

class DataLoggerPresenter;

// What the XY plot item hands its renderer each frame beyond the shared settings.
struct XyPlotSettings : PlotSettings
{
    uint xChannelId = 0;
    double xValueMin = 0;
    double xValueMax = 0;
    bool autoScaleX = false;
    bool connectPoints = false;
};

// The uniforms of one XY-plot frame; `mode` is 0 for lines, 1 for points.
struct XyPlotUniforms
{
    float xStart = 0;
    float xEnd = 0;
    float valueLow = 0;
    float valueHigh = 0;

    friend bool operator==(const XyPlotUniforms &, const XyPlotUniforms &) = default;
};

// The XY plot's frame without the GPU: each channel's sample k placed at the x
// channel's sample k, as a line list (grid, connected channels, cursor) and a
// point list (unconnected channels). Lists keep their capacity between frames.
class XYPlotRenderer
{
public:
    struct SeriesSlot
    {
        QColor color;
        std::vector<float> values;
    };

    void synchronize(const XyPlotSettings &settings, DataLoggerPresenter *presenter);
    void buildVertices();

    const std::vector<PlotVertex> &lineVertices() const { return m_lines; }
    const std::vector<PlotVertex> &pointVertices() const { return m_points; }
    const XyPlotUniforms &uniforms() const { return m_uniforms; }
    QColor backgroundColor() const { return m_settings.backgroundColor; }

private:
    void fetchX(DataLoggerPresenter &presenter);
    void fetchSeries(DataLoggerPresenter &presenter);
    void placeCursor(DataLoggerPresenter &presenter);
    void appendGrid(quint32 grid);
    bool drawable(size_t slot) const;

    XyPlotSettings m_settings;
    PlotSeriesPair m_fetch;
    std::vector<float> m_xValues;
    std::vector<float> m_xTimes;
    std::vector<SeriesSlot> m_slots;
    std::vector<float> m_cursorPoints;
    float m_xStart = 0;
    float m_xEnd = 0;
    float m_valueLow = 0;
    float m_valueHigh = 0;
    XyPlotUniforms m_uniforms;
    std::vector<PlotVertex> m_lines;
    std::vector<PlotVertex> m_points;
};
