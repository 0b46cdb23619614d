#pragma once

#include <array>

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include "render/ShadowData.h"

// The four side planes of the camera frustum; a point q is inside plane i when
// normals[i] . q + offsets[i] >= 0.
struct FrustumPlanes {
    std::array<glm::vec3, 4> normals{};
    std::array<float, 4> offsets{};
};

// What every object of the main pass is drawn with in one frame.
struct SceneView {
    glm::mat4 view{1.0f};
    glm::mat4 projection{1.0f};
    glm::vec3 cameraPosition{0.0f};
    FrustumPlanes planes;
    ShadowData shadow;
};
