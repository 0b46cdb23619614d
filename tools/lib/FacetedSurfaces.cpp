/*
 * Procedural surface samples for three faceted materials: crystal, gem and energy. Each function
 * reads a surface point's position, normal, facet index, distance to the facet edge and texel
 * size. It returns a colour and a second value built from edge lines and vein or sparkle masks.
 * Lattice and fractal noise from Noise.h, keyed by fixed seeds, keep each pattern repeatable.
 */
#include "Noise.h"
#include "Surfaces.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

namespace {

// Separate seeds keep the three materials' patterns apart; each function adds 1, 2 or 3 to its
// seed for further noise channels.
constexpr std::uint32_t crystalSeed = 9201;
constexpr std::uint32_t gemSeed = 9301;
constexpr std::uint32_t energySeed = 9401;

// The texel size goes to lineMask along with the edge distance and half width.
float edgeLine(const SurfacePoint& point, float halfWidth) {
    return lineMask(point.edgeDistance, halfWidth, point.texelSize);
}

// Bright points scattered through the volume, about `cell` apart.
float sparkle(glm::vec3 p, float cell, float rarity, std::uint32_t seed) {
    // Space is cut into cubes of side cell; each cube may hold one bright point.
    const glm::vec3 scaled = p / cell;
    const glm::vec3 base = glm::floor(scaled);
    const int x = static_cast<int>(base.x);
    const int y = static_cast<int>(base.y);
    const int z = static_cast<int>(base.z);
    // Cubes whose random value falls below rarity get no point, so a higher rarity means fewer
    // sparkles.
    if (latticeRandom(x, y, z, seed) < rarity) {
        return 0.0f;
    }
    // The point stays between 0.2 and 0.8 of its cube along each axis, away from the cube's faces.
    const glm::vec3 centre(0.2f + 0.6f * latticeRandom(x, y, z, seed + 1), 0.2f + 0.6f * latticeRandom(x, y, z, seed + 2),
                           0.2f + 0.6f * latticeRandom(x, y, z, seed + 3));
    const float distance = glm::length(scaled - base - centre);
    // Brightness falls from 1 at the point to 0 at 0.35 cell widths from it.
    return 1.0f - glm::smoothstep(0.0f, 0.35f, distance);
}

} // namespace

SurfaceSample crystalSurface(const SurfacePoint& point, glm::vec3 shapeSize) {
    const glm::vec3 p = point.position;
    // Maps z from -size.z / 2 .. size.z / 2 onto 0 .. 1, clamped: z = size.z / 4 gives 0.75,
    // toward the paler colour.
    const float height = glm::clamp(p.z / shapeSize.z + 0.5f, 0.0f, 1.0f);
    glm::vec3 colour = glm::mix(glm::vec3(0.58f, 0.74f, 0.90f), glm::vec3(0.90f, 0.96f, 1.0f), height);
    // Keyed only by the facet index, so a whole facet gets one tint and neighbouring facets
    // differ.
    colour *= 0.9f + 0.16f * latticeRandom(point.facet, 0, 0, crystalSeed);
    const float cloud = fractalNoise(p * 7.0f, 4, crystalSeed + 1);
    colour *= 0.92f + 0.14f * cloud;
    // 1 - |2n - 1| peaks where the noise is 0.5, and the smoothstep keeps only the crests, giving
    // thin veins.
    const float ridge = 1.0f - std::abs(2.0f * fractalNoise(p * 5.0f, 5, crystalSeed + 2) - 1.0f);
    const float vein = glm::smoothstep(0.94f, 0.99f, ridge);
    colour = glm::mix(colour, glm::vec3(1.0f), 0.55f * vein);
    const float edge = edgeLine(point, 0.006f);
    colour = glm::mix(colour, glm::vec3(1.0f), 0.35f * edge);
    // Edge lines count fully in the second value; veins count only as far as insideFacet allows.
    return {colour, std::max(edge, 0.45f * vein * insideFacet(point))};
}

SurfaceSample gemSurface(const SurfacePoint& point, glm::vec3) {
    const glm::vec3 p = point.position;
    glm::vec3 colour(0.98f, 0.74f, 0.22f);
    // The normal's z decides the region: near-vertical upward faces, downward faces, and the rest
    // in between.
    if (point.normal.z > 0.95f) {
        colour = glm::vec3(1.0f, 0.86f, 0.45f); // the table, where the light comes out
    } else if (point.normal.z < 0.0f) {
        colour = glm::vec3(0.86f, 0.50f, 0.12f); // the pavilion, deeper in colour
    }
    colour *= 0.72f + 0.4f * latticeRandom(point.facet, 0, 0, gemSeed);
    colour *= 0.9f + 0.15f * fractalNoise(p * 9.0f, 4, gemSeed + 1);
    const float glint = sparkle(p, 0.07f, 0.8f, gemSeed + 2);
    colour = glm::mix(colour, glm::vec3(1.0f, 0.98f, 0.9f), glint);
    const float edge = edgeLine(point, 0.006f);
    colour = glm::mix(colour, glm::vec3(1.0f, 0.93f, 0.7f), 0.5f * edge);
    return {colour, std::max(edge, 0.8f * glint * insideFacet(point))};
}

SurfaceSample energySurface(const SurfacePoint& point, glm::vec3 shapeSize) {
    // Dividing by the orb's width keeps the swirl the same size relative to the orb.
    const glm::vec3 p = point.position / shapeSize.x; // the swirl is sized to the orb
    // Adding 2·p.x to the z input shears the noise along x, which bends the pattern into a swirl.
    const float swirl = fractalNoise(p * 4.0f + glm::vec3(0.0f, 0.0f, 2.0f * p.x), 4, energySeed);
    const glm::vec3 colour = glm::mix(glm::vec3(0.62f, 0.80f, 1.0f), glm::vec3(1.0f), glm::smoothstep(0.35f, 0.7f, swirl));
    return {colour, 0.7f * edgeLine(point, 0.0025f)};
}
