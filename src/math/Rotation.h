#pragma once

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

// m · R, where R turns right-handed by `angle` radians about `axis` (normalised here).
// Cosine and sine are taken in double precision, so results do not depend on the float maths library.
glm::mat4 rotate(const glm::mat4& m, float angle, glm::vec3 axis);
