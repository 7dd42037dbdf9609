/*
 * Selects the compiled shaders for a program and copies matrix, opacity and plot uniforms into the
 * block at fixed byte offsets, which must match the shaders' declaration.
 */
#include "plotmaterialshader.h"

#include <cstring>

namespace {

// Sixteen floats of matrix take bytes 0 to 63, opacity 64 to 67, and the seven uniform floats 68
// to 95, so the block needs 96 bytes.
constexpr qsizetype matrixBytes = 64;
constexpr qsizetype opacityOffset = 64;
constexpr qsizetype uniformsOffset = 68;
constexpr qsizetype blockBytes = uniformsOffset + qsizetype(sizeof(PlotMaterial::Uniforms));

} // namespace

PlotMaterialShader::PlotMaterialShader(PlotMaterial::Program program)
{
    const QString name =
        program == PlotMaterial::Program::TimePlot ? QStringLiteral("timeplot") : QStringLiteral("xyplot");
    setShaderFileName(VertexStage, QStringLiteral(":/shaders/%1.vert.qsb").arg(name));
    setShaderFileName(FragmentStage, QStringLiteral(":/shaders/%1.frag.qsb").arg(name));
}

bool PlotMaterialShader::updateUniformData(RenderState &state, QSGMaterial *newMaterial, QSGMaterial *)
{
    QByteArray *buf = state.uniformData();
    Q_ASSERT(buf->size() >= blockBytes);
    char *data = buf->data();
    // The plot's own ranges and size change every frame; the block is small.
    const QMatrix4x4 m = state.combinedMatrix();
    // QMatrix4x4 stores its floats column by column, as the shader block expects.
    std::memcpy(data, m.constData(), matrixBytes);
    const float opacity = state.opacity();
    std::memcpy(data + opacityOffset, &opacity, sizeof(float));
    const auto &uniforms = static_cast<PlotMaterial *>(newMaterial)->uniforms();
    std::memcpy(data + uniformsOffset, &uniforms, sizeof(uniforms));
    // True tells the renderer that the block changed and must be uploaded.
    return true;
}
