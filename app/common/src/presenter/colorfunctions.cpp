/*
 * Colour arithmetic for display: a straight-line interpolation, applied to each colour component,
 * places a value on a gradient of several stops, and a weighted luminance chooses between two
 * colours for a given background. The functions keep no state and work on their arguments alone.
 */
#include "colorfunctions.h"

namespace {

// Red, green and blue are blended separately; the result is opaque whatever the alpha of a and b.
QColor interpolateColor(const QColor &a, double x0, const QColor &b, double x1, double x)
{
    if (x0 == x1)
        return a;
    auto component = [&](float from, float to) {
        return float(linearInterpolate(x0, x1, double(from), double(to), x));
    };
    return QColor::fromRgbF(component(a.redF(), b.redF()), component(a.greenF(), b.greenF()),
                            component(a.blueF(), b.blueF()), 1.0f);
}

} // namespace

double linearInterpolate(double x0, double x1, double y0, double y1, double x)
{
    if (x0 == x1)
        return y0;
    return ((y1 - y0) / (x1 - x0)) * (x - x0) + y0;
}

QColor gradientColorAt(double maximum, double minimum, const QList<QColor> &colours, double value)
{
    const qsizetype n = colours.size();
    if (n == 0)
        return QColor("black");
    if (n == 1)
        return colours.first();
    if (value <= minimum)
        return colours.first();
    // n colours leave n - 1 equal gaps: three colours from 0 to 100 stand at 0, 50 and 100, so 75
    // is blended halfway between the second and third.
    const double step = (maximum - minimum) / double(n - 1);
    for (qsizetype i = 1; i < n; ++i) {
        const double position = minimum + double(i) * step;
        if (position >= value)
            return interpolateColor(colours.at(i - 1), minimum + double(i - 1) * step, colours.at(i),
                                    position, value);
    }
    return QColor("black");
}

QColor contrastingColor(const QColor &background, const QColor &onLight, const QColor &onDark)
{
    // Summed in this order: it decides the exact 0.5 ties.
    const double luminance = (0.7152 * double(background.greenF()) + 0.2126 * double(background.redF())) +
                             0.0722 * double(background.blueF());
    return luminance >= 0.5 ? onLight : onDark;
}
