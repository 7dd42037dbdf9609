#pragma once

// A plot's visible range on one axis, as the shaders divide by it.
struct PlotRange
{
    float low = 0;
    float high = 0;

    friend bool operator==(const PlotRange &, const PlotRange &) = default;
};

// A range the shaders can divide by: finite, with low and high apart and their
// difference (and the grid's 1000-unit overreach) finite in float. An ordinary
// range comes back unchanged; a bound that is not finite in float falls back to
// the other one (to 0..1 when neither is),
// and an empty range widens around its value. An inverted finite range stays
// inverted (it draws upside down, which is what it says).
PlotRange drawableRange(double low, double high);
