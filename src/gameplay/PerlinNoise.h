#pragma once

#include <glm/vec3.hpp>

// Classic three-dimensional Perlin gradient noise, computed in single precision the way a GLSL
// shader computes it: lattice hashing by a permutation polynomial modulo 289, gradients on a
// 7 x 7 lattice folded onto an octahedron, quintic fade, trilinear blend. The result lies roughly
// in [-1, 1] and is exactly 0 at every integer lattice point.
float perlinNoise(glm::vec3 point);
