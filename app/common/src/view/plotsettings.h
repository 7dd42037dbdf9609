#pragma once

#include <QColor>
#include <QList>

// What a GPU plot item hands its renderer each frame: the channel slots, their
// colours, the grid and background colours and the fixed or autoscaled range.
struct PlotSettings
{
    QList<uint> plottedIds;
    QList<QColor> plottedColors;
    QColor gridlineColor;
    QColor backgroundColor;
    double valueMin = 0;
    double valueMax = 0;
    int autoscaleIndex = 0;
};
