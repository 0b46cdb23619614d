#pragma once

#include <glm/vec3.hpp>

#include "render/BlinnMaterial.h"

// The material of everything solid in the world: Blinn-Phong plus a colour texture, an
// optional lines texture laid over it, a constant ambient light, and the ghost switch.
class PlatformMaterial : public BlinnMaterial {
public:
    unsigned colorTexture = 0;
    unsigned linesTexture = 0;  // 0: none
    bool visible = true;        // false draws the object as a ghost ("invisibility" 1)
    glm::vec3 ambientColor{0.0f};

    PlatformMaterial() = default;
    PlatformMaterial(unsigned colorTexture, unsigned linesTexture, glm::vec3 ambientColor);

    void bindLit(const SceneView& scene, const glm::mat4& model, float lightMapScale, glm::vec2 lightMapPosition,
                 unsigned lightMap) const override;
};
