#pragma once

#include "plotlayer.h"

#include <QImage>
#include <QPen>
#include <QPointF>
#include <QSGRenderNode>

#include <utility>
#include <vector>

class QPainter;

// A plot's vertex list painted with the software scene graph's QPainter: the
// picture of the OpenGL line strip (runs of one colour as aliased one-pixel
// polylines, transparent vertices and vertices off the number line leaving gaps)
// or of its round points. The vertices are copied when set, in updatePaintNode;
// render() may run later on the render thread and reads only the copy.
class PlotPainterNode : public QSGRenderNode, public PlotLayer
{
public:
    PlotPainterNode(QQuickWindow *window, PlotMaterial::Program program);
    ~PlotPainterNode() override;

    void setVertices(const std::vector<PlotVertex> &vertices) override;
    void setRanges(float rangeStart, float rangeEnd, float valueLow, float valueHigh) override;
    void setItemSize(QSizeF size) override;

    void render(const RenderState *state) override;
    StateFlags changedStates() const override;
    RenderingFlags flags() const override;
    QRectF rect() const override;

private:
    QPointF toItem(const PlotVertex &vertex) const;
    void paintStrip(QPainter &painter);
    void paintPoints(QPainter &painter);
    void flushRun(QPainter &painter, quint32 color);
    void paint(QPainter &painter);
    void paintFade(QPainter &painter, QPointF from, quint32 fromColor, QPointF to, quint32 toColor);
    const QPen &penFor(quint32 color);
    const QImage &discFor(quint32 color);

    QQuickWindow *m_window;
    PlotMaterial::Program m_program;
    std::vector<PlotVertex> m_vertices;
    float m_rangeStart = 0;
    float m_rangeEnd = 1;
    float m_valueLow = 0;
    float m_valueHigh = 1;
    QSizeF m_size;
    // Kept from frame to frame, so that steady frames allocate nothing.
    std::vector<QPointF> m_run;
    std::vector<std::pair<quint32, QPen>> m_pens;
    std::vector<std::pair<quint32, QImage>> m_discs;
};
