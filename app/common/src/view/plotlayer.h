#pragma once

#include "plotmaterial.h"
#include "plotvertex.h"

#include <QSizeF>

#include <vector>

class QQuickWindow;
class QSGNode;

// One drawing of a plot's vertex list (a line strip, or points), in plot units
// mapped through the visible ranges onto the item's size. On the OpenGL scene
// graph it is a geometry node with the plot material; on the software scene
// graph a render node that paints the same vertices with QPainter. Filled in
// updatePaintNode, while the GUI thread waits.
class PlotLayer
{
public:
    virtual ~PlotLayer();

    virtual void setVertices(const std::vector<PlotVertex> &vertices) = 0;
    virtual void setRanges(float rangeStart, float rangeEnd, float valueLow, float valueHigh) = 0;
    virtual void setItemSize(QSizeF size) = 0;

    // A node for the scene graph `window` draws with, owned by its parent node.
    static QSGNode *create(QQuickWindow *window, PlotMaterial::Program program, int initialCapacity);
    // The layer of a node that create() made.
    static PlotLayer *of(QSGNode *node);
};
