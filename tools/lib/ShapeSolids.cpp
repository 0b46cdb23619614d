/*
 * Builds each solid as a cloud of points in a convenient frame, then stretches the cloud so its
 * bounding box matches the requested size and hands it to convexHull for the facets. Rings of
 * points around the Z axis and single apex points shape the crystal and gem, and the sphere is an
 * icosahedron with its edge midpoints added.
 */
#include "ShapeSolids.h"

#include "ConvexHull.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

#include <algorithm>
#include <cmath>

namespace {

// Stretches the points along each axis so that their box has exactly the given extents about the origin.
std::vector<Facet> hullFittedTo(std::vector<glm::dvec3> points, glm::vec3 size) {
    // Both bounds start from the first point, so the list must not be empty; points must also
    // spread along every axis, because each axis is divided by its range.
    glm::dvec3 low = points.front();
    glm::dvec3 high = points.front();
    for (const glm::dvec3& p : points) {
        low = glm::min(low, p);
        high = glm::max(high, p);
    }
    const glm::dvec3 half = glm::dvec3(size) * 0.5;
    for (glm::dvec3& p : points) {
        // Maps low to −half and high to +half on each axis; a range of −1..1 fitted to size 0.5
        // sends 0 to 0 and 1 to 0.25.
        p = -half + (p - low) / (high - low) * (2.0 * half);
    }
    return convexHull(points);
}

// Places count points evenly on a circle of the given radius at height z, starting at startAngle;
// count 6 puts them every 60 degrees.
void addRing(std::vector<glm::dvec3>& points, int count, double radius, double z, double startAngle) {
    for (int k = 0; k < count; ++k) {
        const double angle = startAngle + 2.0 * glm::pi<double>() * k / count;
        points.push_back({radius * std::cos(angle), radius * std::sin(angle), z});
    }
}

} // namespace

// The eight corners of the ±1 cube; fitting scales them straight to the box.
std::vector<Facet> boxSolid(glm::vec3 size) {
    std::vector<glm::dvec3> corners;
    for (double x : {-1.0, 1.0}) {
        for (double y : {-1.0, 1.0}) {
            for (double z : {-1.0, 1.0}) {
                corners.push_back({x, y, z});
            }
        }
    }
    return hullFittedTo(corners, size);
}

// Base corners sit at the full half extents and top corners are pulled in by topInset on X and Y.
// The points already span the box, so fitting leaves them where they are: size 1 × 1 × 0.1 with
// inset 0.07 gives a top spanning ±0.43.
std::vector<Facet> bevelledSlabSolid(glm::vec3 size, float topInset) {
    const double hx = size.x * 0.5;
    const double hy = size.y * 0.5;
    const double hz = size.z * 0.5;
    const double ix = hx - topInset;
    const double iy = hy - topInset;
    return hullFittedTo({{-hx, -hy, -hz}, {hx, -hy, -hz}, {hx, hy, -hz}, {-hx, hy, -hz},
                         {-ix, -iy, hz}, {ix, -iy, hz}, {ix, iy, hz}, {-ix, iy, hz}},
                        size);
}

// Hexagons at z −0.35 and 0.55 form the prism, with apexes 0.9 above the upper ring and 0.65 below
// the lower one; fitting then stretches the whole cloud to the box.
std::vector<Facet> crystalSolid(glm::vec3 size) {
    std::vector<glm::dvec3> points;
    addRing(points, 6, 1.0, -0.35, 0.0);
    addRing(points, 6, 1.0, 0.55, 0.0);
    points.push_back({0.0, 0.0, 1.45});
    points.push_back({0.0, 0.0, -1.0});
    return hullFittedTo(points, size);
}

std::vector<Facet> gemSolid(glm::vec3 size) {
    std::vector<glm::dvec3> points;
    // The table ring starts at pi/8, so its eight points line up with every other girdle point, at
    // the odd multiples of pi/8.
    addRing(points, 8, 0.56, 0.32, glm::pi<double>() / 8.0);
    // Two equal sixteen-point rings 0.08 apart give the girdle a thin vertical band.
    addRing(points, 16, 1.0, 0.08, 0.0);
    addRing(points, 16, 1.0, 0.0, 0.0);
    points.push_back({0.0, 0.0, -0.86});
    return hullFittedTo(points, size);
}

std::vector<Facet> facetedSphereSolid(glm::vec3 size) {
    // The twelve icosahedron vertices are the cyclic permutations of (0, ±1, ±phi), normalised
    // onto the unit sphere.
    const double phi = (1.0 + std::sqrt(5.0)) * 0.5;
    std::vector<glm::dvec3> points;
    for (double a : {-1.0, 1.0}) {
        for (double b : {-phi, phi}) {
            points.push_back(glm::normalize(glm::dvec3(0.0, a, b)));
            points.push_back(glm::normalize(glm::dvec3(a, b, 0.0)));
            points.push_back(glm::normalize(glm::dvec3(b, 0.0, a)));
        }
    }
    // Every edge of the icosahedron joins two vertices at the shortest distance; its midpoint,
    // pushed out to the sphere, splits each triangle into four.
    double edge = 4.0;
    // Measures only from point 0, which is enough because each vertex's nearest neighbours lie at
    // the edge length. The start value of 4 exceeds any distance between unit points, which is at
    // most 2.
    for (std::size_t j = 1; j < points.size(); ++j) {
        edge = std::min(edge, glm::distance(points[0], points[j]));
    }
    // The bound is fixed before midpoints are pushed, so new points are never paired with each
    // other. The 1% tolerance admits only edge pairs, 30 of them, giving 42 points.
    const std::size_t vertexCount = points.size();
    for (std::size_t i = 0; i < vertexCount; ++i) {
        for (std::size_t j = i + 1; j < vertexCount; ++j) {
            if (glm::distance(points[i], points[j]) < edge * 1.01) {
                points.push_back(glm::normalize(points[i] + points[j]));
            }
        }
    }
    return hullFittedTo(points, size);
}
