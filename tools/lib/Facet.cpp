#include "Facet.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include <limits>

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

glm::vec3 facetExtents(const std::vector<Facet>& facets) {
    glm::vec3 low(std::numeric_limits<float>::max());
    glm::vec3 high(-std::numeric_limits<float>::max());
    for (const Facet& facet : facets) {
        for (const glm::vec3& corner : facet.corners) {
            low = glm::min(low, corner);
            high = glm::max(high, corner);
        }
    }
    return high - low;
}
