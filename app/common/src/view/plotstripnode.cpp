/*
 * Holds a plot's vertices in a scene graph geometry node and rewrites the whole storage for each
 * new list. The constructor fills the initial storage with transparent vertices, so the node draws
 * nothing visible before the first setVertices.
 */
#include "plotstripnode.h"

#include <algorithm>

namespace {

const QSGGeometry::AttributeSet &plotVertexAttributes()
{
    static const QSGGeometry::Attribute attributes[] = {
        QSGGeometry::Attribute::createWithAttributeType(0, 2, QSGGeometry::FloatType,
                                                        QSGGeometry::PositionAttribute),
        QSGGeometry::Attribute::createWithAttributeType(1, 4, QSGGeometry::UnsignedByteType,
                                                        QSGGeometry::ColorAttribute),
    };
    // The stride is the 12 bytes of PlotVertex, two floats and then four colour bytes; a change to
    // the struct needs matching attributes.
    static const QSGGeometry::AttributeSet set = {2, sizeof(PlotVertex), attributes};
    return set;
}

} // namespace

PlotStripNode::PlotStripNode(PlotMaterial::Program program, int initialCapacity)
    : m_geometry(plotVertexAttributes(), initialCapacity), m_material(program)
{
    m_geometry.setDrawingMode(program == PlotMaterial::Program::XyPoints ? QSGGeometry::DrawPoints
                                                                         : QSGGeometry::DrawLineStrip);
    m_geometry.setVertexDataPattern(QSGGeometry::StreamPattern);
    std::fill_n(static_cast<PlotVertex *>(m_geometry.vertexData()), initialCapacity, PlotVertex{0, 0, 0});
    setGeometry(&m_geometry);
    setMaterial(&m_material);
}

void PlotStripNode::setVertices(const std::vector<PlotVertex> &vertices)
{
    const int needed = int(vertices.size());
    // allocate does not keep the old contents, which is fine because every vertex is written
    // below.
    if (needed > m_geometry.vertexCount())
        m_geometry.allocate(needed);
    auto *out = static_cast<PlotVertex *>(m_geometry.vertexData());
    std::copy(vertices.begin(), vertices.end(), out);
    // With room for 8 vertices and a list of 5, the last 3 become this padding.
    const PlotVertex pad =
        vertices.empty() ? PlotVertex{0, 0, 0} : PlotVertex{vertices.back().x, vertices.back().y, 0};
    std::fill(out + needed, out + m_geometry.vertexCount(), pad);
    markDirty(DirtyGeometry | DirtyMaterial);
}
