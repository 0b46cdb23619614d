#pragma once

#include <glm/vec3.hpp>

#include "render/Material.h"

// Blinn-Phong surface lit by the sun, drawn with the shared lit shader.
class BlinnMaterial : public Material {
public:
    glm::vec3 diffuseColor{1.0f, 1.0f, 1.0f};
    glm::vec3 specularColor{1.0f, 1.0f, 0.5f};
    float glossiness = 64.0f;

    void bindLit(const SceneView& scene, const glm::mat4& model, float lightMapScale, glm::vec2 lightMapPosition,
                 unsigned lightMap) const override;
};
