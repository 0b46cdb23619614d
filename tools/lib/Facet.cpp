#include "Facet.h"

#include <glm/geometric.hpp>


glm::vec3 facetNormal(const Facet& facet) {
    // Newell's sum: robust for any planar polygon, whatever corner is nearly collinear.
    glm::vec3 sum(0.0f);
    const std::size_t n = facet.corners.size();
    for (std::size_t i = 0; i < n; ++i) {
        const glm::vec3& a = facet.corners[i];
        const glm::vec3& b = facet.corners[(i + 1) % n];
        sum += glm::vec3((a.y - b.y) * (a.z + b.z), (a.z - b.z) * (a.x + b.x), (a.x - b.x) * (a.y + b.y));
    }
    return glm::normalize(sum);
}
