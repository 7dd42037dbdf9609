#pragma once

#include <QList>

// The ticks of one plot axis. Major positions and values always have the same length.
struct TickLayout
{
    QList<double> majorTickPixelPositions;
    QList<double> minorTickPixelPositions;
    QList<double> majorTickValues;

    void clear();
};

// Lays out major and minor ticks over [minimum, maximum] drawn along `length`
// pixels from `start`; an inverted axis (y) grows from the far end. No tick is
// made at the maximum itself. Fills `out` in place so its lists keep their
// capacity from frame to frame.
void computeAxisTicks(TickLayout &out, double start, double length, double minimum, double maximum,
                      int maxMajorTicks, int minorDivisions, bool inverted);

TickLayout computeAxisTicks(double start, double length, double minimum, double maximum, int maxMajorTicks,
                            int minorDivisions, bool inverted);
