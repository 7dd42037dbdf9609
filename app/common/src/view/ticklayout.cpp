#include "ticklayout.h"

#include "tickspacing.h"

#include <cmath>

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
    const double firstOffset = spacing.firstTickOffset;
    const double stepPixels = spacing.tickStepPixels;
    const double step = spacing.tickStep;
    const int n = minorDivisions;

    for (int i = 0; i < n; ++i) {
        const double t = firstOffset - stepPixels + stepPixels / n * i;
        if (t > 0)
            out.minorTickPixelPositions.append(coordinate(t));
    }
    // Each tick from its index, as repeated addition of a decimal step drifts; a
    // tick within rounding of zero is zero, or its label would read 2.77556e-17.
    // The step always fits at most 100 times into the range; the bound only guards
    // against a value so large that adding the step no longer moves it.
    for (int i = 0; i <= 101; ++i) {
        double v = spacing.firstTickValue + i * step;
        if (!(v < maximum))
            break;
        if (std::abs(v) < step * 1e-9)
            v = 0;
        const double p = firstOffset + i * stepPixels;
        out.majorTickPixelPositions.append(coordinate(p));
        out.majorTickValues.append(v);
        for (int k = 0; k < n; ++k)
            out.minorTickPixelPositions.append(coordinate(p + stepPixels / n * k));
    }
}

TickLayout computeAxisTicks(double start, double length, double minimum, double maximum, int maxMajorTicks,
                            int minorDivisions, bool inverted)
{
    TickLayout layout;
    computeAxisTicks(layout, start, length, minimum, maximum, maxMajorTicks, minorDivisions, inverted);
    return layout;
}
