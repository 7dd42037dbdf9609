#pragma once

#include <QColor>
#include <QList>

// y on the line through (x0, y0) and (x1, y1); y0 when x0 equals x1.
double linearInterpolate(double x0, double x1, double y0, double y1, double x);

// The colour of value on a gradient through colours spread evenly from
// minimum to maximum: the first colour at or below the minimum, black above
// the maximum or with no colours.
QColor gradientColorAt(double maximum, double minimum, const QList<QColor> &colours, double value);

// onLight on a light background (luminance 0.5 or more), onDark otherwise.
QColor contrastingColor(const QColor &background, const QColor &onLight, const QColor &onDark);
