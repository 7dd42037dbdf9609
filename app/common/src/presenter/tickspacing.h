#pragma once

// A round tick step for a plot axis. `tickStep` 0 means that no spacing fits.
struct TickSpacing
{
    double firstTickValue = 0.0;  // the first tick at or above the range minimum
    double firstTickOffset = 0.0; // its distance from the minimum, in pixels
    double tickStep = 0.0;        // in data units
    double tickStepPixels = 0.0;
};

// Picks a step of 1, 2, 2.5 or 5 (up to 500) times a power of ten so that at most
// maxTicks steps span [min, max]; the first tick is aligned to a multiple of the step
// above the next decade below min.
TickSpacing calculateTickSpacing(double min, double max, double pixelsPerUnit, int maxTicks);
