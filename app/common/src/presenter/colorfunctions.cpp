#include "colorfunctions.h"

QColor gradientColorAt(const QList<QColor> &colours, double minimum, double maximum, double value)
{
    const qsizetype n = colours.size();
    if (n == 0)
        return QColor("black");
    if (n == 1)
        return colours.first();
    const double w = (maximum - minimum) / double(n - 1);
    for (qsizetype i = 1; i < n; ++i) {
        const double upper = minimum + double(i) * w;
        if (!(upper >= value))
            continue;
        const QColor &from = colours.at(i - 1);
        if (w == 0)
            return from;
        const QColor &to = colours.at(i);
        const double t = (value - (upper - w)) / w;
        auto mix = [t](double a, double b) { return a + (b - a) * t; };
        return QColor::fromRgbF(float(mix(from.redF(), to.redF())), float(mix(from.greenF(), to.greenF())),
                                float(mix(from.blueF(), to.blueF())), 1.0f);
    }
    return QColor("black");
}

QColor contrastingColor(const QColor &background, const QColor &dark, const QColor &light)
{
    const double luminance = 0.2126 * double(background.redF()) + 0.7152 * double(background.greenF()) +
                             0.0722 * double(background.blueF());
    return luminance >= 0.5 ? dark : light;
}
