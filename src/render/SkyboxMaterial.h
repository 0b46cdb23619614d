#pragma once

#include "render/Material.h"

// The sky: a cube map looked up by direction, drawn with the shared sky shader.
class SkyboxMaterial : public Material {
public:
    unsigned cubeMap = 0;

    explicit SkyboxMaterial(unsigned cubeMap) : cubeMap(cubeMap) {}

    // The view loses its translation, so the sky stays centred on the eye.
    void bindPlain(const glm::mat4& view, const glm::mat4& projection, const glm::mat4& model) const override;
};
