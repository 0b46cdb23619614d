#pragma once

#include <glm/mat4x4.hpp>

// Conventions of all our maths: z is up, angles are radians, matrices are column-major
// (m[column][row]) and multiply column vectors, exactly as OpenGL takes them untransposed.

// The camera's perspective: 70 degrees vertical field of view, 1280 x 720, near 0.01, far 100.
// Written out element by element so every machine gets the same single-precision values.
glm::mat4 cameraProjection();
