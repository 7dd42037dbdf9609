/*
 * Collects points one at a time and hands the whole list to an XY plot on request. Adding or
 * clearing changes the list first and then emits updated(), so a listener that reads the series
 * from its handler sees the new state. The remaining overrides give neutral answers, as there are
 * no channels or cursor behind the points.
 */
#include "staticplotpresenter.h"

StaticPlotPresenter::StaticPlotPresenter(QObject *parent) : PlotDataSource(parent) {}

void StaticPlotPresenter::appendToSeries(double xVal, double yVal)
{
    m_points.append(QPointF(xVal, yVal));
    emit updated(SeriesChanged);
}

void StaticPlotPresenter::clearSeries()
{
    m_points.clear();
    emit updated(SeriesChanged);
}

void StaticPlotPresenter::getXYSeries(DataIndex, CorvakId::Raw, CorvakId::Raw, PlotSeriesPair &out)
{
    // Both vectors are resized to the point count, so earlier contents of out are replaced and x
    // and y stay paired by position. Values are narrowed from double to float.
    const size_t count = size_t(m_points.size());
    out.first.resize(count);
    out.second.resize(count);
    for (size_t i = 0; i < count; ++i) {
        out.first[i] = float(m_points[qsizetype(i)].x());
        out.second[i] = float(m_points[qsizetype(i)].y());
    }
}

PlotDataSource::AvailableDataIndexes StaticPlotPresenter::availableDataIndexes()
{
    // The braces set the flags to false before the single supported index is switched on.
    AvailableDataIndexes flags{};
    flags[INDEX_REALTIME_FIXED_WINDOW] = true;
    return flags;
}

// Leaves the output pair as the caller passed it.
void StaticPlotPresenter::getTimeSeries(DataIndex, CorvakId::Raw, PlotSeriesPair &) {}

PlotValueRange StaticPlotPresenter::getValueRange(DataIndex, CorvakId::Raw)
{
    return {};
}

double StaticPlotPresenter::getValueAtTime(DataIndex, CorvakId::Raw, TimestampMs)
{
    return 0.0;
}

double StaticPlotPresenter::getValueAtValue(DataIndex, CorvakId::Raw, CorvakId::Raw, double)
{
    return 0.0;
}

double StaticPlotPresenter::getCursorValue(DataIndex, CorvakId::Raw)
{
    return 0.0;
}

void StaticPlotPresenter::setCursorFromTimeValue(DataIndex, double) {}

void StaticPlotPresenter::setCursorFromValue(DataIndex, CorvakId::Raw, double) {}

void StaticPlotPresenter::offsetCursorLogPosition(DataIndex, CorvakId::Raw, int) {}

QString StaticPlotPresenter::channelName(CorvakId::Raw)
{
    return {};
}

QString StaticPlotPresenter::channelUnits(CorvakId::Raw)
{
    return {};
}

int StaticPlotPresenter::decPlaces(CorvakId::Raw)
{
    return 0;
}
