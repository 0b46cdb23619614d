#pragma once

#include "Facet.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <vector>

// Gap between two charts in texture coordinates: two texels of a 64 x 64 light-map tile, so that
// neither the light map nor the surface textures bleed from one facet into another.
constexpr float chartMargin = 1.0f / 32.0f;

// One facet flattened into its own rectangle of the unit texture square. Local coordinates are
// level units along axisU and axisV from `origin`, the corner of the facet's bounding rectangle.
struct Chart {
    Facet facet;
    glm::vec3 normal;
    glm::vec3 origin;
    glm::vec3 axisU;
    glm::vec3 axisV;
    glm::vec2 extent;              // rectangle size in level units
    std::vector<glm::vec2> outline; // the facet's corners in local coordinates
    glm::vec2 uvCorner;            // smallest texture coordinates of the rectangle
    glm::vec2 uvPerUnit;           // texture coordinates per level unit along axisU and axisV

    glm::vec2 localAt(glm::vec3 point) const;
    glm::vec2 uvAtLocal(glm::vec2 local) const;
    glm::vec2 localAtUv(glm::vec2 uv) const;
    glm::vec3 pointAtLocal(glm::vec2 local) const;
};

// One chart per facet, packed without overlap into [0, 1] x [0, 1]. Areas follow the facets' areas,
// except that faces looking down (seldom seen in a world of floating platforms) get a third of it.
std::vector<Chart> layoutCharts(const std::vector<Facet>& facets);
