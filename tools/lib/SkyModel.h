#pragma once

#include <glm/vec3.hpp>

// Unit direction towards the sun: opposite to the direction the shadow-casting light shines in.
glm::vec3 sunDirection();

// The sky seen along a direction (any length, Z up): haze at the horizon deepening to blue overhead,
// a few soft clouds, the sun with its glow, and a sea of clouds below. Components may exceed 1 in the sun.
glm::vec3 skyColour(glm::vec3 direction);
