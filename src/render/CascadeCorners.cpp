/*
 * Finds the world-space corners of the camera frustum at the shadow split distances, then derives
 * the frustum's side planes from them. Corners come from unprojecting normalised device corners at
 * each split's depth. The planes are then fitted through corners of the first two splits.
 */
#include "render/CascadeCorners.h"

#include <cmath>

#include <glm/geometric.hpp>
#include <glm/matrix.hpp>

CascadeCorners computeCascadeCorners(const glm::mat4& view, const glm::mat4& projection,
                                     const std::array<float, 4>& splits)
{
    static constexpr float cornerXY[4][2] = {{-1.0f, 1.0f}, {1.0f, 1.0f}, {1.0f, -1.0f}, {-1.0f, -1.0f}};
    // The inverse of projection · view takes normalised device coordinates back to world space.
    const glm::mat4 inverse = glm::inverse(projection * view);
    CascadeCorners corners;
    for (int i = 0; i < 4; ++i) {
        // The camera looks down -z in view space, so a split distance d lies at z = -d. With the
        // camera projection, d = 6 gives clip z ≈ 5.981 and w = 6, so depth ≈ 0.997.
        const glm::vec4 onAxis = projection * glm::vec4(0.0f, 0.0f, -splits[i], 1.0f);
        const float depth = onAxis.z / onAxis.w;
        for (int j = 0; j < 4; ++j) {
            const glm::vec4 p = inverse * glm::vec4(cornerXY[j][0], cornerXY[j][1], depth, 1.0f);
            // The divide by w undoes the perspective. A point with negative w (behind the eye)
            // comes out mirrored.
            corners[4 * i + j] = glm::vec3(p) / p.w;
        }
    }
    return corners;
}

namespace {

// Unit normal of (a x b): the length's square root in double precision, inverted in single.
glm::vec3 unitCross(glm::vec3 a, glm::vec3 b)
{
    const glm::vec3 n = glm::cross(a, b);
    const float length = static_cast<float>(std::sqrt(static_cast<double>(glm::dot(n, n))));
    return n * (1.0f / length);
}

}  // namespace

FrustumPlanes frustumSidePlanes(const CascadeCorners& p)
{
    FrustumPlanes planes;
    const glm::vec3 normals[4] = {
        unitCross(p[0] - p[3], p[7] - p[3]),  // left
        unitCross(p[2] - p[1], p[5] - p[1]),  // right
        unitCross(p[1] - p[0], p[4] - p[0]),  // top
        unitCross(p[3] - p[2], p[6] - p[2]),  // bottom
    };
    const glm::vec3 anchors[4] = {p[3], p[1], p[0], p[2]};
    for (int i = 0; i < 4; ++i) {
        planes.normals[i] = normals[i];
        // The offset puts the anchor corner on the plane. dot(normal, x) + offset is then zero on
        // the plane and positive on the side the normal faces.
        planes.offsets[i] = -glm::dot(normals[i], anchors[i]);
    }
    return planes;
}
