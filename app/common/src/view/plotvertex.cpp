/*
 * Packs a QColor into the vertex format: opaque red becomes 0xFF0000FF.
 */
#include "plotvertex.h"

namespace plotcolor {

quint32 pack(const QColor &color)
{
    if (!color.isValid())
        return opaqueBlack;
    return quint32(color.red()) << 24 | quint32(color.green()) << 16 | quint32(color.blue()) << 8 |
           quint32(color.alpha());
}

} // namespace plotcolor
