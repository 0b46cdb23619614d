#pragma once

#include <array>

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include "render/SceneView.h"

// View-space distances that cut the camera frustum into three shadow cascades. The first lies
// 1.99 behind the eye, so cascade 0 also covers what stands just behind the player.
inline constexpr std::array<float, 4> cascadeSplits{-1.99f, 6.0f, 15.0f, 30.0f};

// World-space corners of the frustum at each split: for split i, corner 4i + j is the point at
// normalised device (x, y) = (-1, 1), (1, 1), (1, -1), (-1, -1) for j = 0..3. Corners of a split
// behind the eye come out mirrored through it.
using CascadeCorners = std::array<glm::vec3, 16>;
CascadeCorners computeCascadeCorners(const glm::mat4& view, const glm::mat4& projection,
                                     const std::array<float, 4>& splits);

// The four side planes of the camera frustum through those corners, normals pointing inwards.
// They point inwards only because the first split lies behind the eye (its corners are mirrored).
FrustumPlanes frustumSidePlanes(const CascadeCorners& corners);
