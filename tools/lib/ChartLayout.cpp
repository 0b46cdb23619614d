/*
 * Flattens each facet into a 2D chart and packs the charts into the unit texture square. flatten
 * picks an in-plane basis along the facet's longest edge and measures the facet's bounding
 * rectangle in it. layoutCharts shrinks downward-facing rectangles, passes them all to packRects,
 * and stores the returned corner and a scale per chart. The Chart methods then convert between
 * level points, local units and texture coordinates.
 */
#include "ChartLayout.h"

#include "RectPacking.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include <limits>

namespace {

// Applied to both sides, so the area becomes 0.6 × 0.6 = 0.36 of the original.
constexpr float downwardShrink = 0.6f; // linear, so about a third of the area

// Flattens a facet along its longest edge, which also keeps a box face's rectangle tight.
Chart flatten(const Facet& facet) {
    Chart chart;
    chart.facet = facet;
    chart.normal = facetNormal(facet);
    const std::size_t n = facet.corners.size();
    std::size_t longest = 0;
    // Edge i runs from corner i to corner i + 1, wrapping to corner 0; the loop starts at 1
    // because longest starts as edge 0.
    for (std::size_t i = 1; i < n; ++i) {
        if (glm::distance(facet.corners[i], facet.corners[(i + 1) % n]) >
            glm::distance(facet.corners[longest], facet.corners[(longest + 1) % n])) {
            longest = i;
        }
    }
    chart.axisU = glm::normalize(facet.corners[(longest + 1) % n] - facet.corners[longest]);
    // normal × axisU lies in the facet plane, perpendicular to axisU, giving a right-handed basis.
    chart.axisV = glm::normalize(glm::cross(chart.normal, chart.axisU));

    glm::vec2 low(std::numeric_limits<float>::max());
    glm::vec2 high(-std::numeric_limits<float>::max());
    for (const glm::vec3& corner : facet.corners) {
        const glm::vec2 flat(glm::dot(corner, chart.axisU), glm::dot(corner, chart.axisV));
        low = glm::min(low, flat);
        high = glm::max(high, flat);
    }
    // Put the origin in the facet plane at the rectangle's smallest corner.
    const float depth = glm::dot(facet.corners.front(), chart.normal);
    // All corners of a planar facet share the same dot product with the normal, so this origin
    // lies in the facet plane.
    chart.origin = low.x * chart.axisU + low.y * chart.axisV + depth * chart.normal;
    chart.extent = high - low;
    for (const glm::vec3& corner : facet.corners) {
        // Every outline point lies within [0, extent] on each axis because the origin is the
        // rectangle's smallest corner.
        chart.outline.push_back(chart.localAt(corner));
    }
    return chart;
}

} // namespace

glm::vec2 Chart::localAt(glm::vec3 point) const {
    const glm::vec3 d = point - origin;
    return {glm::dot(d, axisU), glm::dot(d, axisV)};
}

glm::vec2 Chart::uvAtLocal(glm::vec2 local) const {
    return uvCorner + local * uvPerUnit;
}

glm::vec2 Chart::localAtUv(glm::vec2 uv) const {
    // Inverse of uvAtLocal, dividing component by component.
    return (uv - uvCorner) / uvPerUnit;
}

glm::vec3 Chart::pointAtLocal(glm::vec2 local) const {
    return origin + local.x * axisU + local.y * axisV;
}

std::vector<Chart> layoutCharts(const std::vector<Facet>& facets) {
    std::vector<Chart> charts;
    std::vector<glm::vec2> rectangles;
    std::vector<float> shrinks;
    for (const Facet& facet : facets) {
        charts.push_back(flatten(facet));
        // normal.z below -0.7 means the face looks within about 46 degrees of straight down.
        const float shrink = charts.back().normal.z < -0.7f ? downwardShrink : 1.0f;
        shrinks.push_back(shrink);
        rectangles.push_back(charts.back().extent * shrink);
    }
    const RectPacking packing = packRects(rectangles, chartMargin);
    for (std::size_t i = 0; i < charts.size(); ++i) {
        charts[i].uvCorner = packing.corners[i];
        // The shrink goes into uvPerUnit as well, so a side of 2 units packed as 1.2 units maps
        // local 2 to 1.2 × scale in texture space.
        charts[i].uvPerUnit = packing.scale * shrinks[i];
    }
    return charts;
}
