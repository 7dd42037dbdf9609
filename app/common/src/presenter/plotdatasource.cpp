/*
 * Supplies the parts of a plot source that implementations share: the cursor time, a default for
 * colors, and a search for the first index with data.
 */
#include "plotdatasource.h"
#include "propertyassign.h"

PlotDataSource::PlotDataSource(QObject *parent) : QObject(parent) {}

PlotDataSource::~PlotDataSource() = default;

std::optional<DataIndexColors> PlotDataSource::dataIndexColors(DataIndex)
{
    return std::nullopt;
}

bool PlotDataSource::set_cursorTimeMs(double cursorTimeMs)
{
    return assignProperty(this, m_cursorTimeMs, cursorTimeMs, &PlotDataSource::cursorTimeMsChanged);
}

PlotDataSource::DataIndex firstNonZeroIndex(PlotDataSource &source)
{
    const PlotDataSource::AvailableDataIndexes flags = source.availableDataIndexes();
    // Stops before INDEX_UNKNOWN, so its flag is not read. With flags 1 and 3 set, the result is
    // 1.
    for (int i = 0; i < PlotDataSource::INDEX_UNKNOWN; ++i) {
        if (flags[i])
            return PlotDataSource::DataIndex(i);
    }
    return PlotDataSource::INDEX_UNKNOWN;
}
