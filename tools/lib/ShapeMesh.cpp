/*
 * Turns laid-out charts into a flat triangle list. Each chart's facet is fanned from its first
 * corner, and every vertex takes the chart's normal and the texture coordinate of its matching
 * outline point.
 */
#include "ShapeMesh.h"

std::vector<MeshVertex> shapeMesh(const std::vector<Chart>& charts) {
    std::vector<MeshVertex> vertices;
    for (const Chart& chart : charts) {
        const std::vector<glm::vec3>& corners = chart.facet.corners;
        const auto vertexAt = [&](std::size_t i) {
            // Uses the same index i for corners and outline, so a chart's outline must list its
            // points in the same order as the facet's corners.
            return MeshVertex{corners[i], chart.uvAtLocal(chart.outline[i]), chart.normal};
        };
        // A facet of n corners gives n − 2 triangles; a quad gives (0,1,2) and (0,2,3).
        for (std::size_t i = 1; i + 1 < corners.size(); ++i) {
            vertices.push_back(vertexAt(0));
            vertices.push_back(vertexAt(i));
            vertices.push_back(vertexAt(i + 1));
        }
    }
    return vertices;
}
