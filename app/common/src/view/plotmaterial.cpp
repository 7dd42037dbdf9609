/*
 * Holds one plot layer's shader inputs and tells the scene graph which shader to use and that
 * nodes must stay separate.
 */
#include "plotmaterial.h"

#include "plotmaterialshader.h"

PlotMaterial::PlotMaterial(Program program) : m_program(program)
{
    setFlag(Blending | RequiresFullMatrix | NoBatching);
    // Lines and points share the xyplot shaders; mode tells them apart.
    if (program == Program::XyPoints)
        m_uniforms.mode = 1;
}

QSGMaterialType *PlotMaterial::type() const
{
    // Qt identifies a material type by its address and caches shaders by it, so these must be
    // static, one per program.
    static QSGMaterialType types[3];
    return &types[int(m_program)];
}

QSGMaterialShader *PlotMaterial::createShader(QSGRendererInterface::RenderMode) const
{
    return new PlotMaterialShader(m_program);
}

int PlotMaterial::compare(const QSGMaterial *other) const
{
    // Each plot draws with its own ranges: two materials are never the same.
    return this == other ? 0 : (this < other ? -1 : 1);
}

void PlotMaterial::setRanges(float rangeStart, float rangeEnd, float valueLow, float valueHigh)
{
    m_uniforms.rangeStart = rangeStart;
    m_uniforms.rangeEnd = rangeEnd;
    m_uniforms.valueLow = valueLow;
    m_uniforms.valueHigh = valueHigh;
}

void PlotMaterial::setItemSize(QSizeF size)
{
    m_uniforms.itemWidth = float(size.width());
    m_uniforms.itemHeight = float(size.height());
}
