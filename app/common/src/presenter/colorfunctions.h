#pragma once

#include <QColor>
#include <QList>

// The colour of value on a gradient through colours spread evenly from
// minimum to maximum; black with no colours or for a value in no segment.
QColor gradientColorAt(const QList<QColor> &colours, double minimum, double maximum, double value);

// dark on a light background (luminance 0.5 or more), light otherwise.
QColor contrastingColor(const QColor &background, const QColor &dark, const QColor &light);
