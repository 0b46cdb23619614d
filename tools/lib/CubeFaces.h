#pragma once

#include <glm/vec3.hpp>

// The sky's six faces in the order the game uploads them: +X, -X, +Y, -Y, +Z (up), -Z.
constexpr int cubeFaceCount = 6;

// File name under textures/skybox/: "right.jpg", "left.jpg", "front.jpg", "back.jpg", "top.jpg", "bottom.jpg".
const char* cubeFaceFileName(int face);

// The world direction (not normalised) that a cube-map lookup maps to texture coordinates (s, t) of
// the face. The face image's first row is t = 0, and the sky is looked up with world directions, Z up.
glm::vec3 cubeFaceDirection(int face, float s, float t);
