#include "plotrange.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Far enough inside float's range that high - low and the grid's reach stay finite.
constexpr double limit = double(std::numeric_limits<float>::max()) / 4;

// A bound that float cannot hold counts as missing.
bool usable(double v)
{
    return std::isfinite(v) && std::abs(v) <= double(std::numeric_limits<float>::max());
}

double clampedOr(double v, double fallback)
{
    return usable(v) ? std::clamp(v, -limit, limit) : fallback;
}

} // namespace

PlotRange drawableRange(double low, double high)
{
    if (!usable(low) && !usable(high)) {
        low = 0;
        high = 1;
    }
    low = clampedOr(low, clampedOr(high, 0));
    high = clampedOr(high, low);
    PlotRange range{float(low), float(high)};
    if (range.low == range.high) {
        const double spread = std::max(1.0, std::abs(double(range.low)) * 0.05);
        range = {float(double(range.low) - spread), float(double(range.high) + spread)};
    }
    return range;
}
