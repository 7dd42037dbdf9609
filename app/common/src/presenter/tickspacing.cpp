/*
 * Finds the decade of the range first, then a multiplier that brings the step count within
 * maxTicks.
 */
#include "tickspacing.h"

#include <array>
#include <cmath>

TickSpacing calculateTickSpacing(double min, double max, double pixelsPerUnit, int maxTicks)
{
    const double range = max - min;
    // A range that is not finite would make the decade below undefined.
    if (!(range > 0) || !std::isfinite(range) || !std::isfinite(min) || !(pixelsPerUnit > 0) ||
        maxTicks > 100)
        return {};

    int power = int(std::floor(std::log10(range)));
    double t = range / std::pow(10.0, power);
    // For min 3, max 98 and maxTicks 10, t goes from 9.5 to 95 as power drops to 0. Multiplier 10
    // is the first to fit (9.5 steps), so the step is 10 and the first tick is 10.
    while (maxTicks > t) {
        --power;
        t = range / std::pow(10.0, power);
    }

    double unit = 1.0;
    if (t > maxTicks) {
        static constexpr std::array<double, 10> multipliers{2, 2.5, 5, 10, 20, 25, 50, 100, 200, 500};
        unit = 0.0;
        for (double candidate : multipliers) {
            if (t / candidate <= maxTicks) {
                unit = candidate;
                break;
            }
        }
        // Reached when maxTicks is 0 or negative, as no multiplier can fit then.
        if (unit == 0.0)
            return {};
    }

    const double step = unit * std::pow(10.0, power);
    const double scale = std::pow(10.0, -(power + 1));
    const double base = std::floor(min * scale) / scale;

    TickSpacing spacing;
    spacing.firstTickValue = std::ceil((min - base) / step) * step + base;
    spacing.firstTickOffset = (spacing.firstTickValue - min) * pixelsPerUnit;
    spacing.tickStep = step;
    spacing.tickStepPixels = step * pixelsPerUnit;
    return spacing;
}
