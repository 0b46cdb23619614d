#pragma once

#include <array>

#include <glm/mat4x4.hpp>

#include "render/CascadeCorners.h"

// The sun is one directional light: its view looks from (-3.5, -5.3, 7) at the origin, z up.
glm::mat4 lightView();
// Maps clip coordinates in [-1, 1] to shadow-map texture coordinates and depth in [0, 1].
glm::mat4 shadowBias();

// One orthographic light projection per cascade, fitted around the light-space x and y extent
// of the cascade's eight corners; every cascade keeps the depth range -10 to 20 along the light.
std::array<glm::mat4, 3> fitCascadeProjections(const CascadeCorners& corners, const glm::mat4& lightView);

// Where each cascade ends in the camera's clip space: z of projection · (0, 0, -farSplit, 1).
std::array<float, 3> cascadeEndsClipSpace(const glm::mat4& projection, const std::array<float, 4>& splits);

inline constexpr int shadowMapSize = 1024;

// One framebuffer and three 1024 x 1024 depth textures, one per cascade.
struct ShadowMapResources {
    unsigned framebuffer = 0;
    std::array<unsigned, 3> depthTextures{};
};
ShadowMapResources createShadowMaps();

// Binds the shadow framebuffer with cascade k's depth texture, cleared, with the depth offset on.
void beginCascade(const ShadowMapResources& maps, int cascade);
// Back to framebuffer 0 with the depth offset off.
void endCascade();
