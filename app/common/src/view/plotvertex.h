#pragma once

#include <QColor>
#include <QtGlobal>

// One vertex of a GPU plot: a position in plot units and a colour 0xRRGGBBAA.
// The scene graph reads the colour as four normalised bytes; on a little-endian
// machine they arrive as (A, B, G, R) and the shaders swizzle them back.
struct PlotVertex
{
    float x;
    float y;
    quint32 color;

    friend bool operator==(const PlotVertex &, const PlotVertex &) = default;
};
static_assert(sizeof(PlotVertex) == 12);

namespace plotcolor {
constexpr quint32 transparent = 0;
constexpr quint32 white = 0xFFFFFFFFu;
constexpr quint32 yellow = 0xFFFF00FFu;
constexpr quint32 opaqueBlack = 0x000000FFu;

// red << 24 | green << 16 | blue << 8 | alpha; an invalid colour is opaque black.
quint32 pack(const QColor &color);
} // namespace plotcolor
