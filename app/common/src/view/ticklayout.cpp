#include "ticklayout.h"

#include "tickspacing.h"

void TickLayout::clear()
{
    majorTickPixelPositions.clear();
    minorTickPixelPositions.clear();
    majorTickValues.clear();
}

void computeAxisTicks(TickLayout &out, double start, double length, double minimum, double maximum,
                      int maxMajorTicks, int minorDivisions, bool inverted)
{
    out.clear();
    const double range = maximum - minimum;
    if (range == 0)
        return;
    const TickSpacing spacing = calculateTickSpacing(minimum, maximum, length / range, maxMajorTicks);
    if (!(spacing.tickStep > 0))
        return;

    auto coordinate = [&](double offset) { return inverted ? start + (length - offset) : start + offset; };
    double p = spacing.firstTickOffset;
    const double stepPixels = spacing.tickStepPixels;
    double v = spacing.firstTickValue;
    const int n = minorDivisions;

    for (int i = 0; i < n; ++i) {
        const double t = p - stepPixels + stepPixels / n * i;
        if (t > 0)
            out.minorTickPixelPositions.append(coordinate(t));
    }
    // The step always fits at most 100 times into the range; the bound only guards
    // against a value so large that adding the step no longer moves it.
    for (int count = 0; v < maximum && count <= 101; ++count) {
        out.majorTickPixelPositions.append(coordinate(p));
        out.majorTickValues.append(v);
        for (int i = 0; i < n; ++i)
            out.minorTickPixelPositions.append(coordinate(p + stepPixels / n * i));
        p += stepPixels;
        v += spacing.tickStep;
    }
}

TickLayout computeAxisTicks(double start, double length, double minimum, double maximum, int maxMajorTicks,
                            int minorDivisions, bool inverted)
{
    TickLayout layout;
    computeAxisTicks(layout, start, length, minimum, maximum, maxMajorTicks, minorDivisions, inverted);
    return layout;
}
