/*
 * Finds the faces of a convex hull by brute force. Every triple of points spans a candidate plane,
 * which is kept only when all points lie on one side of it within a tolerance. The set of points
 * lying in such a plane is the key that removes duplicates, since every coplanar triple on one
 * face yields the same set. planarPolygon then orders those points into a convex polygon with a 2D
 * monotone chain in the plane. The four nested loops make this quartic in the point count.
 */
#include "ConvexHull.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

#include <algorithm>
#include <set>

namespace {

// Scales the tolerance in convexHull to the shape's size.
double largestExtent(const std::vector<glm::dvec3>& points) {
    glm::dvec3 low = points.front();
    glm::dvec3 high = points.front();
    for (const glm::dvec3& p : points) {
        low = glm::min(low, p);
        high = glm::max(high, p);
    }
    const glm::dvec3 extent = high - low;
    return std::max({extent.x, extent.y, extent.z});
}

double cross2(glm::dvec2 o, glm::dvec2 a, glm::dvec2 b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// Corners of the points lying in one supporting plane, counter-clockwise seen along -normal.
Facet planarPolygon(const std::vector<glm::dvec3>& points, const std::vector<std::size_t>& onPlane,
                    glm::dvec3 normal) {
    // e1 runs from the first on-plane point toward the second, and e2 = normal × e1 completes an
    // in-plane basis.
    const glm::dvec3 origin = points[onPlane[0]];
    const glm::dvec3 e1 = glm::normalize(points[onPlane[1]] - origin);
    const glm::dvec3 e2 = glm::cross(normal, e1);

    struct Projected {
        glm::dvec2 flat;
        std::size_t index;
    };
    std::vector<Projected> projected;
    for (std::size_t index : onPlane) {
        const glm::dvec3 d = points[index] - origin;
        projected.push_back({{glm::dot(d, e1), glm::dot(d, e2)}, index});
    }
    // The monotone chain needs the points sorted by x, then by y.
    std::sort(projected.begin(), projected.end(), [](const Projected& a, const Projected& b) {
        return a.flat.x < b.flat.x || (a.flat.x == b.flat.x && a.flat.y < b.flat.y);
    });

    // Andrew's monotone chain; e1 x e2 = normal, so its counter-clockwise order is the outside view.
    std::vector<Projected> hull;
    // floor stops a chain from popping points that belong to the chain before it. The <= 0 test
    // also drops collinear points, so only true corners remain. The final pop_back removes each
    // chain's last point, which is the first point of the next chain.
    const auto addChain = [&](auto first, auto last, std::size_t floor) {
        for (auto it = first; it != last; ++it) {
            while (hull.size() >= floor + 2 &&
                   cross2(hull[hull.size() - 2].flat, hull.back().flat, it->flat) <= 0.0) {
                hull.pop_back();
            }
            hull.push_back(*it);
        }
        hull.pop_back();
    };
    addChain(projected.begin(), projected.end(), 0);
    // The reversed pass builds the upper chain, starting its floor at the lower chain's size.
    addChain(projected.rbegin(), projected.rend(), hull.size());

    Facet facet;
    for (const Projected& corner : hull) {
        facet.corners.push_back(glm::vec3(points[corner.index]));
    }
    return facet;
}

} // namespace

std::vector<Facet> convexHull(const std::vector<glm::dvec3>& points) {
    std::vector<Facet> facets;
    // Fewer than four points cannot enclose a solid, so no facets are returned.
    if (points.size() < 4) {
        return facets;
    }
    // A relative tolerance: a shape 10 units across gets 1e-6.
    const double tolerance = largestExtent(points) * 1e-7;
    std::set<std::vector<std::size_t>> planesSeen;

    for (std::size_t i = 0; i < points.size(); ++i) {
        for (std::size_t j = i + 1; j < points.size(); ++j) {
            for (std::size_t k = j + 1; k < points.size(); ++k) {
                glm::dvec3 normal = glm::cross(points[j] - points[i], points[k] - points[i]);
                const double length = glm::length(normal);
                // A cross product this short means the three points are nearly collinear and span
                // no plane.
                if (length <= tolerance * tolerance) {
                    continue;
                }
                normal /= length;

                bool above = false;
                bool below = false;
                std::vector<std::size_t> onPlane;
                for (std::size_t p = 0; p < points.size(); ++p) {
                    const double distance = glm::dot(normal, points[p] - points[i]);
                    above = above || distance > tolerance;
                    below = below || distance < -tolerance;
                    if (std::abs(distance) <= tolerance) {
                        onPlane.push_back(p);
                    }
                }
                // Points on both sides mean the plane cuts through the solid, so it is not a face.
                if (above && below) {
                    continue;
                }
                // onPlane is filled in ascending index order, so every triple on one face gives
                // the same vector; for a box face's four corners, four triples yield a single
                // facet.
                if (planesSeen.insert(onPlane).second) {
                    // The normal is flipped when the other points lie above it, so it points out
                    // of the solid.
                    facets.push_back(planarPolygon(points, onPlane, above ? -normal : normal));
                }
            }
        }
    }
    return facets;
}
