#pragma once

#include <QPoint>
#include <QPointF>
#include <QRect>

#include <cmath>

// The value ranges of one XY mapping: x along the plot's width, y upwards along its height.
struct XYRanges
{
    double xMin = 0.0;
    double xMax = 0.0;
    double yMin = 0.0;
    double yMax = 0.0;
};

// Truncates toward zero. Values beyond what a painter coordinate can hold are
// clamped and NaN becomes 0, so a wild sample cannot overflow the conversion.
inline int truncatedCoordinate(double v)
{
    constexpr double limit = 1 << 30;
    if (std::isnan(v))
        return 0;
    if (v > limit)
        return int(limit);
    if (v < -limit)
        return -int(limit);
    return int(v);
}

// Data to framebuffer pixels inside `rect`; a zero-wide range maps to (0, 0).
inline QPoint dataToPixel(const XYRanges &ranges, double x, double y, const QRect &rect)
{
    const double dx = ranges.xMax - ranges.xMin;
    const double dy = ranges.yMax - ranges.yMin;
    if (dx == 0 || dy == 0)
        return {0, 0};
    const double px = rect.x() + rect.width() * (x - ranges.xMin) / dx;
    const double py = rect.y() + rect.height() - rect.height() * (y - ranges.yMin) / dy;
    return {truncatedCoordinate(px), truncatedCoordinate(py)};
}

// Pixels to data. It divides by right - left (width - 1) as QRect reports them,
// so the last pixel column is the range's maximum.
inline QPointF pixelToData(const XYRanges &ranges, QPoint pixel, const QRect &rect)
{
    if (rect.right() == rect.left() || rect.bottom() == rect.top())
        return {0, 0};
    const double x =
        double(pixel.x() - rect.left()) * (ranges.xMax - ranges.xMin) / (rect.right() - rect.left()) +
        ranges.xMin;
    const double y =
        double(rect.bottom() - pixel.y()) * (ranges.yMax - ranges.yMin) / (rect.bottom() - rect.top()) +
        ranges.yMin;
    return {x, y};
}
