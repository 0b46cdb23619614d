#pragma once

#include <cstdint>
#include <vector>

#include <glm/vec3.hpp>

#include "BakeScene.h"

// Answers "does this ray hit anything of the scene before that distance?" over every triangle of
// every object, through a bounding-volume hierarchy. Both faces of a triangle block a ray.
// Read-only after construction, so several threads may cast at once.
class BakeRayCaster {
public:
    explicit BakeRayCaster(const BakeScene& scene);

    // direction must be of unit length; hits closer than minDistance are ignored.
    bool blocked(const glm::vec3& origin, const glm::vec3& direction, float maxDistance) const;

    std::size_t triangleCount() const { return triangles.size(); }

    static constexpr float minDistance = 1e-4f;

private:
    struct Triangle {
        glm::vec3 corner;  // first corner
        glm::vec3 edge1;   // second corner - first
        glm::vec3 edge2;   // third corner - first
    };
    struct Node {
        glm::vec3 low{0.0f};
        glm::vec3 high{0.0f};
        // A leaf holds triangles [first, first + count); an inner node (count 0) has its children
        // at index + 1 and at first.
        std::uint32_t first = 0;
        std::uint32_t count = 0;
    };

    // Makes the node for triangles order[begin, end) and everything under it; returns its index.
    std::uint32_t build(std::uint32_t begin, std::uint32_t end, std::vector<std::uint32_t>& order,
                        const std::vector<glm::vec3>& centres);

    std::vector<Triangle> triangles;
    std::vector<Node> nodes;
};
