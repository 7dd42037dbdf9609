#include "plotpainternode.h"

#include <QLinearGradient>
#include <QPainter>
#include <QQuickWindow>

#include <cmath>

namespace {

// As many colours as a plot has slots, and then some.
constexpr size_t maxCachedColors = 32;
// The OpenGL path's points are 6 pixels across.
constexpr int discSize = 6;
// Far less than a pixel, enough to move a line off a pixel edge.
constexpr qreal aliasedEdgeShift = 1.0 / 256;

bool visible(quint32 color)
{
    return (color & 0xFFu) != 0;
}

QColor unpack(quint32 color)
{
    return QColor(int(color >> 24), int(color >> 16 & 0xFFu), int(color >> 8 & 0xFFu), int(color & 0xFFu));
}

bool finite(QPointF p)
{
    return std::isfinite(p.x()) && std::isfinite(p.y());
}

// What a colour needs to be drawn, made once and kept for the frames after.
template <typename T, typename Make>
const T &cachedFor(std::vector<std::pair<quint32, T>> &cache, quint32 color, Make make)
{
    for (const auto &[packed, value] : cache) {
        if (packed == color)
            return value;
    }
    if (cache.size() >= maxCachedColors)
        cache.clear();
    cache.emplace_back(color, make());
    return cache.back().second;
}

} // namespace

PlotPainterNode::PlotPainterNode(QQuickWindow *window, PlotMaterial::Program program)
    : m_window(window), m_program(program)
{}

PlotPainterNode::~PlotPainterNode() = default;

void PlotPainterNode::setVertices(const std::vector<PlotVertex> &vertices)
{
    m_vertices.assign(vertices.begin(), vertices.end());
    markDirty(DirtyMaterial);
}

void PlotPainterNode::setRanges(float rangeStart, float rangeEnd, float valueLow, float valueHigh)
{
    m_rangeStart = rangeStart;
    m_rangeEnd = rangeEnd;
    m_valueLow = valueLow;
    m_valueHigh = valueHigh;
}

void PlotPainterNode::setItemSize(QSizeF size)
{
    m_size = size;
}

QSGRenderNode::StateFlags PlotPainterNode::changedStates() const
{
    return {};
}

QSGRenderNode::RenderingFlags PlotPainterNode::flags() const
{
    // Nothing is painted outside rect(), so only the plot's area is redrawn.
    return BoundedRectRendering;
}

QRectF PlotPainterNode::rect() const
{
    return QRectF(QPointF(0, 0), m_size);
}

// As the vertex shaders map: the range across the item's width, values upwards.
QPointF PlotPainterNode::toItem(const PlotVertex &vertex) const
{
    const double u = (double(vertex.x) - m_rangeStart) / (double(m_rangeEnd) - m_rangeStart);
    const double v = (double(vertex.y) - m_valueLow) / (double(m_valueHigh) - m_valueLow);
    return {u * m_size.width(), (1 - v) * m_size.height()};
}

void PlotPainterNode::render(const RenderState *state)
{
    auto *painter = static_cast<QPainter *>(
        m_window->rendererInterface()->getResource(m_window, QSGRendererInterface::PainterResource));
    if (!painter || m_vertices.empty() || m_size.isEmpty())
        return;
    // What needs repainting, in window coordinates: set before the transform.
    const QRegion *dirty = state->clipRegion();
    if (dirty && dirty->isEmpty())
        return;
    const QTransform transform = matrix()->toTransform();
    if (transform.type() > QTransform::TxTranslate) {
        if (dirty)
            painter->setClipRegion(*dirty, Qt::ReplaceClip);
        painter->setTransform(transform);
        // The grid reaches 1000 units past the plot's edges.
        painter->setClipRect(rect(), Qt::IntersectClip);
        paint(*painter);
        return;
    }
    // A clip of many rectangles makes the raster engine clip every span of
    // every line on its own: the plot is painted once per rectangle instead.
    const QRect bounds = transform.mapRect(rect()).toAlignedRect();
    const QRegion area = dirty ? *dirty & bounds : QRegion(bounds);
    for (const QRect &part : area) {
        painter->resetTransform();
        painter->setClipRect(part, Qt::ReplaceClip);
        painter->setTransform(transform);
        paint(*painter);
    }
}

void PlotPainterNode::paint(QPainter &painter)
{
    painter.setOpacity(inheritedOpacity());
    // The OpenGL path draws aliased lines and points.
    painter.setRenderHint(QPainter::Antialiasing, false);
    if (m_program == PlotMaterial::Program::XyPoints)
        paintPoints(painter);
    else
        paintStrip(painter);
}

// The strip's segments: between two vertices of one colour a line of that colour,
// continued as one polyline; between two colours the fade the OpenGL strip
// interpolates (zero-length at the joins the renderers make); nothing between two
// transparent vertices or next to a vertex off the number line.
void PlotPainterNode::paintStrip(QPainter &painter)
{
    // An aliased QPainter line lights the pixel right of a line on a pixel edge,
    // OpenGL the one left of it (and the one below a horizontal line, as here).
    painter.translate(-aliasedEdgeShift, 0);
    m_run.clear();
    bool havePrevious = false;
    QPointF previous;
    quint32 previousColor = 0;
    const qreal bottom = m_size.height();
    for (const PlotVertex &vertex : m_vertices) {
        QPointF p = toItem(vertex);
        // A value at the bottom of the range lies on the plot's lower edge, whose
        // line would light the row below the plot: kept on the last row, as the
        // vertex shaders keep it.
        if (std::abs(p.y() - bottom) < aliasedEdgeShift)
            p.setY(bottom - aliasedEdgeShift);
        if (!finite(p)) {
            flushRun(painter, previousColor);
            havePrevious = false;
            continue;
        }
        if (havePrevious && vertex.color == previousColor) {
            if (visible(vertex.color))
                m_run.push_back(p);
        } else {
            flushRun(painter, previousColor);
            if (havePrevious && p != previous && (visible(previousColor) || visible(vertex.color)))
                paintFade(painter, previous, previousColor, p, vertex.color);
            if (visible(vertex.color))
                m_run.push_back(p);
        }
        previous = p;
        previousColor = vertex.color;
        havePrevious = true;
    }
    flushRun(painter, previousColor);
}

void PlotPainterNode::flushRun(QPainter &painter, quint32 color)
{
    if (m_run.size() >= 2) {
        painter.setPen(penFor(color));
        painter.drawPolyline(m_run.data(), int(m_run.size()));
    }
    m_run.clear();
}

void PlotPainterNode::paintFade(QPainter &painter, QPointF from, quint32 fromColor, QPointF to,
                                quint32 toColor)
{
    QLinearGradient gradient(from, to);
    gradient.setColorAt(0, unpack(fromColor));
    gradient.setColorAt(1, unpack(toColor));
    QPen pen(QBrush(gradient), 0);
    painter.setPen(pen);
    painter.drawLine(from, to);
}

// Round discs fading towards the rim, as the point shader draws them.
void PlotPainterNode::paintPoints(QPainter &painter)
{
    const QRectF shown = rect().adjusted(-discSize, -discSize, discSize, discSize);
    for (const PlotVertex &vertex : m_vertices) {
        const QPointF p = toItem(vertex);
        if (!visible(vertex.color) || !finite(p) || !shown.contains(p))
            continue;
        // The pixels whose centres lie within 3 px of the point on either axis.
        const QPointF corner(std::ceil(p.x() - discSize / 2.0 - 0.5),
                             std::ceil(p.y() - discSize / 2.0 - 0.5));
        painter.drawImage(corner, discFor(vertex.color));
    }
}

const QPen &PlotPainterNode::penFor(quint32 color)
{
    // Width 0: one device pixel whatever the transform, as an OpenGL line.
    return cachedFor(m_pens, color, [color] { return QPen(unpack(color), 0); });
}

const QImage &PlotPainterNode::discFor(quint32 color)
{
    return cachedFor(m_discs, color, [color] {
        QImage disc(discSize, discSize, QImage::Format_ARGB32_Premultiplied);
        const QColor c = unpack(color);
        for (int y = 0; y < discSize; ++y) {
            for (int x = 0; x < discSize; ++x) {
                const double d = std::hypot((x + 0.5) / discSize - 0.5, (y + 0.5) / discSize - 0.5);
                const double alpha = d > 0.5 ? 0 : c.alphaF() * (1 - 2 * d);
                disc.setPixel(
                    x, y, qPremultiply(qRgba(c.red(), c.green(), c.blue(), int(std::lround(alpha * 255)))));
            }
        }
        return disc;
    });
}
