/*
 * Builds a bounding-volume hierarchy over the scene's triangles once, then answers occlusion
 * queries against it. The constructor turns every object's triangles into a corner plus two edges.
 * It builds nodes by recursive median splits over a permutation of triangle indices, then copies
 * the triangles into that permuted order so each leaf's range is contiguous. blocked walks the
 * tree with an explicit stack, tests each reached leaf's triangles and stops at the first hit;
 * nothing is written after construction.
 */
#include "BakeRayCaster.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <glm/geometric.hpp>

namespace {

// A range of this many triangles or fewer becomes a leaf; larger ranges are split in two.
constexpr std::uint32_t leafSize = 4;

} // namespace

BakeRayCaster::BakeRayCaster(const BakeScene& scene)
{
    for (const BakeObject& object : scene.objects)
        for (const BakeTriangle& t : object.triangles) {
            const glm::vec3 a = t.corners[0].position;
            // Edges are stored rather than the other two corners because the intersection test in
            // blocked works on edges directly.
            triangles.push_back({a, t.corners[1].position - a, t.corners[2].position - a});
        }
    // With no triangles no node is built, and blocked returns false through its nodes.empty()
    // check.
    if (triangles.empty())
        return;

    std::vector<glm::vec3> centres;
    centres.reserve(triangles.size());
    for (const Triangle& t : triangles)
        centres.push_back(t.corner + (t.edge1 + t.edge2) / 3.0f);
    std::vector<std::uint32_t> order(triangles.size());
    for (std::uint32_t i = 0; i < order.size(); ++i)
        order[i] = i;
    // Only a capacity hint: build's push_back still grows nodes if the tree needs more.
    nodes.reserve(2 * triangles.size() / leafSize + 1);
    build(0, static_cast<std::uint32_t>(order.size()), order, centres);

    // build leaves order permuted so that each leaf's [first, first + count) names positions in
    // order; copying the triangles in that order lets leaf ranges index triangles directly.
    std::vector<Triangle> inLeafOrder;
    inLeafOrder.reserve(triangles.size());
    for (std::uint32_t index : order)
        inLeafOrder.push_back(triangles[index]);
    triangles = std::move(inLeafOrder);
}

std::uint32_t BakeRayCaster::build(std::uint32_t begin, std::uint32_t end, std::vector<std::uint32_t>& order,
                                   const std::vector<glm::vec3>& centres)
{
    Node node;
    // Bounds start at plus and minus infinity so the first corner seen sets them.
    node.low = glm::vec3(INFINITY);
    node.high = glm::vec3(-INFINITY);
    glm::vec3 centreLow(INFINITY);
    glm::vec3 centreHigh(-INFINITY);
    // Two boxes are gathered: the node's box over all corners, used by the ray test, and a box
    // over centres only, used to choose the split axis.
    for (std::uint32_t i = begin; i < end; ++i) {
        const Triangle& t = triangles[order[i]];
        for (const glm::vec3& corner : {t.corner, t.corner + t.edge1, t.corner + t.edge2}) {
            node.low = glm::min(node.low, corner);
            node.high = glm::max(node.high, corner);
        }
        centreLow = glm::min(centreLow, centres[order[i]]);
        centreHigh = glm::max(centreHigh, centres[order[i]]);
    }

    // The index is taken before any child is pushed, so the left child, built next, lands at index
    // + 1.
    const auto index = static_cast<std::uint32_t>(nodes.size());
    nodes.push_back(node);
    // Example: 4 triangles make a leaf; 5 are split.
    if (end - begin <= leafSize) {
        nodes[index].first = begin;
        nodes[index].count = end - begin;
        return index;
    }

    // Halve the triangles at the median centre along the box's longest side.
    const glm::vec3 extent = centreHigh - centreLow;
    // Ties favour x, then y: extent (2, 2, 1) picks axis 0.
    const int axis = extent.x >= extent.y && extent.x >= extent.z ? 0 : (extent.y >= extent.z ? 1 : 2);
    // Example: begin 0, end 9 gives middle 4, so the left half gets 4 triangles and the right half
    // 5.
    const std::uint32_t middle = begin + (end - begin) / 2;
    // nth_element only partitions: every index before middle has a centre no greater on this axis
    // than every index after it, without a full sort.
    std::nth_element(order.begin() + begin, order.begin() + middle, order.begin() + end,
                     [&](std::uint32_t a, std::uint32_t b) { return centres[a][axis] < centres[b][axis]; });
    // The left child's index is not kept because it is always index + 1.
    build(begin, middle, order, centres);
    const std::uint32_t right = build(middle, end, order, centres);
    // An inner node keeps count 0, so first is free to hold the right child's index.
    nodes[index].first = right;
    return index;
}

bool BakeRayCaster::blocked(const glm::vec3& origin, const glm::vec3& direction, float maxDistance) const
{
    if (nodes.empty())
        return false;
    // The reciprocal is taken once per ray so the box test multiplies instead of dividing.
    const glm::vec3 inverse = 1.0f / direction;

    // Slab test: t0 and t1 are the ray distances to each pair of box planes; the ray meets the box
    // if the latest entry, clamped to at least 0, is no later than the earliest exit, clamped to
    // maxDistance.
    const auto entersBox = [&](const Node& node) {
        const glm::vec3 t0 = (node.low - origin) * inverse;
        const glm::vec3 t1 = (node.high - origin) * inverse;
        const glm::vec3 near = glm::min(t0, t1);
        const glm::vec3 far = glm::max(t0, t1);
        const float enter = std::max({near.x, near.y, near.z, 0.0f});
        const float leave = std::min({far.x, far.y, far.z, maxDistance});
        return enter <= leave;
    };

    // Möller–Trumbore test: u and v are barycentric coordinates of the hit, and the ray misses
    // when either falls outside the triangle.
    const auto hits = [&](const Triangle& t) {
        const glm::vec3 p = glm::cross(direction, t.edge2);
        const float determinant = glm::dot(t.edge1, p);
        // A determinant near zero means the ray runs parallel to the triangle's plane; its sign is
        // never checked, so both faces block.
        if (std::abs(determinant) < 1e-12f)
            return false;
        const float inverseDeterminant = 1.0f / determinant;
        const glm::vec3 s = origin - t.corner;
        const float u = glm::dot(s, p) * inverseDeterminant;
        if (u < 0.0f || u > 1.0f)
            return false;
        const glm::vec3 q = glm::cross(s, t.edge1);
        const float v = glm::dot(direction, q) * inverseDeterminant;
        if (v < 0.0f || u + v > 1.0f)
            return false;
        const float distance = glm::dot(t.edge2, q) * inverseDeterminant;
        // Both bounds are strict; minDistance skips a ray's own starting surface.
        return distance > minDistance && distance < maxDistance;
    };

    std::array<std::uint32_t, 64> stack;
    std::size_t depth = 0;
    stack[depth++] = 0;
    while (depth > 0) {
        const std::uint32_t index = stack[--depth];
        const Node& node = nodes[index];
        if (!entersBox(node))
            continue;
        if (node.count > 0) {
            for (std::uint32_t i = node.first; i < node.first + node.count; ++i)
                if (hits(triangles[i]))
                    return true;
        } else {
            // The right child (first) is pushed last, so it is popped first; the order changes
            // only which hit is found first, not the result.
            stack[depth++] = index + 1;
            stack[depth++] = node.first;
        }
    }
    return false;
}
