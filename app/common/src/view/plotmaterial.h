#pragma once

#include <QSGMaterial>
#include <QSizeF>

// The scene-graph material of the GPU plots: the vertices are in plot units and
// the vertex shader maps them through the visible ranges and the item's size, so
// the renderer must neither merge the node with others nor pre-transform it.
class PlotMaterial : public QSGMaterial
{
public:
    enum class Program
    {
        TimePlot,
        XyLines,
        XyPoints
    };

    // The block after qt_Matrix and qt_Opacity, as the shaders declare it.
    struct Uniforms
    {
        float rangeStart = 0;
        float rangeEnd = 1;
        float valueLow = 0;
        float valueHigh = 1;
        float itemWidth = 0;
        float itemHeight = 0;
        float mode = 0;
    };

    explicit PlotMaterial(Program program);

    QSGMaterialType *type() const override;
    QSGMaterialShader *createShader(QSGRendererInterface::RenderMode renderMode) const override;
    int compare(const QSGMaterial *other) const override;

    Program program() const { return m_program; }
    const Uniforms &uniforms() const { return m_uniforms; }
    void setRanges(float rangeStart, float rangeEnd, float valueLow, float valueHigh);
    void setItemSize(QSizeF size);

private:
    Program m_program;
    Uniforms m_uniforms;
};
