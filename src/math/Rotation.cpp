/*
 * Builds an axis-angle rotation and applies it after an existing transform.
 */
#include "math/Rotation.h"

#include <cmath>

#include <glm/geometric.hpp>

glm::mat4 rotate(const glm::mat4& m, float angle, glm::vec3 axis)
{
    const glm::vec3 a = glm::normalize(axis);
    const float c = static_cast<float>(std::cos(static_cast<double>(angle)));
    const float s = static_cast<float>(std::sin(static_cast<double>(angle)));
    const float t = 1.0f - c;

    glm::mat4 r(1.0f);
    // Each assignment fills one column of the axis-angle matrix, written column-major.
    r[0] = glm::vec4(c + t * a.x * a.x, t * a.x * a.y + s * a.z, t * a.x * a.z - s * a.y, 0.0f);
    r[1] = glm::vec4(t * a.x * a.y - s * a.z, c + t * a.y * a.y, t * a.y * a.z + s * a.x, 0.0f);
    r[2] = glm::vec4(t * a.x * a.z + s * a.y, t * a.y * a.z - s * a.x, c + t * a.z * a.z, 0.0f);
    // Because the product is m · r, a vector is rotated first and then transformed by m.
    return m * r;
}
