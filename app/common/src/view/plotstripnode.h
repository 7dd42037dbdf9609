#pragma once

#include "plotlayer.h"
#include "plotmaterial.h"
#include "plotvertex.h"

#include <QSGGeometry>
#include <QSGGeometryNode>

#include <vector>

// A geometry node that draws a plot's vertex list as one line strip or as points
// on the OpenGL scene graph. Its vertex storage only grows: a shorter list is
// padded with transparent copies of its last vertex, which draw nothing, so
// steady frames reallocate nothing.
class PlotStripNode : public QSGGeometryNode, public PlotLayer
{
public:
    PlotStripNode(PlotMaterial::Program program, int initialCapacity);

    void setVertices(const std::vector<PlotVertex> &vertices) override;
    void setRanges(float rangeStart, float rangeEnd, float valueLow, float valueHigh) override
    {
        m_material.setRanges(rangeStart, rangeEnd, valueLow, valueHigh);
    }
    void setItemSize(QSizeF size) override { m_material.setItemSize(size); }
    PlotMaterial &plotMaterial() { return m_material; }
    int capacity() const { return m_geometry.vertexCount(); }

private:
    QSGGeometry m_geometry;
    PlotMaterial m_material;
};
