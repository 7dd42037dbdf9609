#pragma once

#include "plotmaterial.h"

#include <QSGMaterialShader>

// Loads a plot program's shader packages and fills its uniform block.
class PlotMaterialShader : public QSGMaterialShader
{
public:
    explicit PlotMaterialShader(PlotMaterial::Program program);

    bool updateUniformData(RenderState &state, QSGMaterial *newMaterial, QSGMaterial *oldMaterial) override;
};
