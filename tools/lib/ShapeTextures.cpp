/*
 * Paints a shape's colour and lines images by supersampling each texel. Every sample's texture
 * coordinate is matched to a chart from layoutCharts and turned into a point on that chart's
 * facet. That point goes to the shape's surface style together with the facet normal, edge
 * distance, chart index and texel footprint, and the weighted samples are summed into the two
 * images.
 */
#include "ShapeTextures.h"

#include "ChartLayout.h"
#include "Surfaces.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include <algorithm>
#include <limits>

namespace {

constexpr int samplesPerSide = 2; // 2 x 2 samples per texel smooth the lines and joints

// Zero inside or on the box; outside it, the straight distance to the box's closest point, so uv
// (1.2, 0.5) against (0,0)-(1,1) gives 0.2.
float distanceToRectangle(glm::vec2 uv, glm::vec2 low, glm::vec2 high) {
    const glm::vec2 outside = glm::max(glm::max(low - uv, uv - high), glm::vec2(0.0f));
    return glm::length(outside);
}

// Texels between charts take the nearest chart's surface, continued past its border, so that
// filtering and mipmaps never mix in a foreign colour.
const Chart& nearestChart(const std::vector<Chart>& charts, glm::vec2 uv) {
    // front() seeds the result, so charts must not be empty; the strict less-than keeps the
    // earlier chart when two boxes tie, as when a sample lies inside both.
    const Chart* nearest = &charts.front();
    float best = std::numeric_limits<float>::max();
    for (const Chart& chart : charts) {
        // A chart's uv box runs from uvCorner to the uv of its local extent.
        const float distance = distanceToRectangle(uv, chart.uvCorner, chart.uvAtLocal(chart.extent));
        if (distance < best) {
            best = distance;
            nearest = &chart;
        }
    }
    return *nearest;
}

// Distance to the nearest edge of a convex outline wound counter-clockwise; negative outside.
float edgeDistance(const std::vector<glm::vec2>& outline, glm::vec2 p) {
    float nearest = std::numeric_limits<float>::max();
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const glm::vec2 a = outline[i];
        // Turning the edge direction a quarter anticlockwise points into a counter-clockwise
        // outline, so the dot product is the signed distance from that edge's line, and the
        // smallest over all edges is the distance to the outline.
        const glm::vec2 edge = glm::normalize(outline[(i + 1) % outline.size()] - a);
        const glm::vec2 inward(-edge.y, edge.x);
        nearest = std::min(nearest, glm::dot(p - a, inward));
    }
    return nearest;
}

} // namespace

ShapeTextures paintShapeTextures(const ShapeDesign& shape) {
    const int size = shape.textureSize;
    ShapeTextures textures{PixelImage(size, size), PixelImage(size, size)};
    const std::vector<Chart> charts = layoutCharts(shape.facets);
    // With two samples per side, each sample weighs 0.25.
    const float sampleWeight = 1.0f / (samplesPerSide * samplesPerSide);

    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            glm::vec3 colour(0.0f);
            float line = 0.0f;
            for (int sy = 0; sy < samplesPerSide; ++sy) {
                for (int sx = 0; sx < samplesPerSide; ++sx) {
                    // Samples sit at 0.25 and 0.75 of the texel; at size 256, texel column 0
                    // samples u = 0.25/256 and 0.75/256.
                    const glm::vec2 uv((x + (sx + 0.5f) / samplesPerSide) / size,
                                       (y + (sy + 0.5f) / samplesPerSide) / size);
                    const Chart& chart = nearestChart(charts, uv);
                    const glm::vec2 local = chart.localAtUv(uv);
                    // Gives level units per texel along each local axis; the larger of the two
                    // becomes texelSize, so lines are sized for the coarser direction.
                    const glm::vec2 texel = 1.0f / (static_cast<float>(size) * chart.uvPerUnit);
                    const SurfacePoint point{chart.pointAtLocal(local), chart.normal, edgeDistance(chart.outline, local),
                                             static_cast<int>(&chart - charts.data()), std::max(texel.x, texel.y)};
                    const SurfaceSample sample = sampleSurface(shape.style, point, shape.size);
                    colour += sample.colour * sampleWeight;
                    line += sample.line * sampleWeight;
                }
            }
            textures.colour.set(x, y, colour);
            textures.lines.set(x, y, glm::vec3(line));
        }
    }
    return textures;
}
