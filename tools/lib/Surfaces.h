#pragma once

#include "ShapeCatalogue.h"

#include <glm/vec3.hpp>

// A point on a shape's surface, as the texture painter hands it to a surface style.
struct SurfacePoint {
    glm::vec3 position;  // in the shape's own space, level units
    glm::vec3 normal;    // of the facet, outwards
    float edgeDistance;  // to the nearest edge of the facet, level units; negative outside it
    int facet;           // index of the facet within its shape
    float texelSize;     // level units covered by one texel here, so lines never get thinner than a texel
};

// What the two textures hold at that point: the surface colour and the brightness of its lines
// (edges and grooves, bright on black).
struct SurfaceSample {
    glm::vec3 colour;
    float line;
};

SurfaceSample sampleSurface(SurfaceStyle style, const SurfacePoint& point, glm::vec3 shapeSize);

// Paved stone: flagstones on top, block courses on the sides, rough rock below.
SurfaceSample stoneSurface(const SurfacePoint& point, glm::vec3 shapeSize);
// Brushed steel with an inset panel and a glowing pad on top, hazard stripes on the rim.
SurfaceSample metalPlateSurface(const SurfacePoint& point, glm::vec3 shapeSize);
// Pale ice-blue crystal with white veins; pale so that the trigger's green state colour shows.
SurfaceSample crystalSurface(const SurfacePoint& point, glm::vec3 shapeSize);
// Golden gem with facets of differing brightness and small sparkles.
SurfaceSample gemSurface(const SurfacePoint& point, glm::vec3 shapeSize);
// Swirling pale-blue energy for the projectile.
SurfaceSample energySurface(const SurfacePoint& point, glm::vec3 shapeSize);

// 1 on the facet itself, fading to 0 within a texel beyond its edges: patterns inside a facet (joints,
// veins) must not spill into the gap between charts, where they would bleed into distant mipmaps.
float insideFacet(const SurfacePoint& point);

// 1 on a line of the given half width centred on distance 0 (either side), fading to 0 beyond it over
// at least one texel.
float lineMask(float distance, float halfWidth, float texelSize);
