#pragma once

#include <glm/mat4x4.hpp>

// The shadow cascades of this frame, as the lit material hands them to the shader.
struct ShadowData {
    const glm::mat4* lightSpaceMatrices = nullptr;  // 3: bias x cascade projection x light view
    const unsigned* shadowMaps = nullptr;           // 3 texture names, depth in the red channel
    unsigned cascadeCount = 0;                      // 3 with shadows on, 0 with shadows off
    const float* cascadeEnds = nullptr;             // 3: where each cascade ends, camera clip-space z
};
