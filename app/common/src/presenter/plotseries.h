#pragma once

#include <QColor>

#include <vector>

// Float buffers that the data sources fill for the plots. The caller owns them and
// passes them in; fillers replace the contents, so a buffer's capacity is reused.
using PlotSeries = std::vector<float>;

// A time series writes only `second`, as flat (time offset, value) pairs; an XY
// series writes x values into `first` and y values into `second`.
struct PlotSeriesPair
{
    PlotSeries first;
    PlotSeries second;
};

// A value range in displayed units.
struct PlotValueRange
{
    double min = 0.0;
    double max = 0.0;

    friend bool operator==(const PlotValueRange &, const PlotValueRange &) = default;
};

// Series colours of one data index: `first` on a dark background, `second` on a light one.
struct DataIndexColors
{
    QColor first;
    QColor second;
};
