#include "plotdatasource.h"

PlotDataSource::PlotDataSource(QObject *parent) : QObject(parent) {}

PlotDataSource::~PlotDataSource() = default;

std::optional<DataIndexColors> PlotDataSource::dataIndexColors(DataIndex)
{
    return std::nullopt;
}

bool PlotDataSource::set_cursorTimeMs(double cursorTimeMs)
{
    if (m_cursorTimeMs == cursorTimeMs)
        return false;
    m_cursorTimeMs = cursorTimeMs;
    emit cursorTimeMsChanged(m_cursorTimeMs);
    return true;
}

PlotDataSource::DataIndex firstNonZeroIndex(PlotDataSource &source)
{
    const PlotDataSource::AvailableDataIndexes flags = source.availableDataIndexes();
    for (int i = 0; i < PlotDataSource::INDEX_UNKNOWN; ++i) {
        if (flags[i])
            return PlotDataSource::DataIndex(i);
    }
    return PlotDataSource::INDEX_UNKNOWN;
}
