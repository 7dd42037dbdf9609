#pragma once

// One row of the unit conversion table: x -> (x + offset_pre_multiply) * multiplier + offset_post_multiply.
struct UnitConversionFactor
{
    double offset_pre_multiply = 0.0;
    double multiplier = 1.0;
    double offset_post_multiply = 0.0;
    int precision_adjust = 0;

    double apply(double value) const
    {
        return (value + offset_pre_multiply) * multiplier + offset_post_multiply;
    }
};
