/*
 * Colours a plate surface from its position and normal, chosen by the normal's z. Upward faces get
 * a brushed, smudged panel with a darker rim, a ring groove, a teal diamond pad and four corner
 * rivets; downward faces a noisy dark grey; all other faces diagonal yellow and black bands that
 * wear to grey. Every face also gets a line near its facet edge, taken as the stronger of that
 * edge line and any face line.
 */
#include "Noise.h"
#include "Surfaces.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

#include <algorithm>
#include <cmath>

namespace {

constexpr std::uint32_t metalSeed = 8101;
constexpr float panelInset = 0.07f;
constexpr float rivetRadius = 0.022f;

SurfaceSample plateTop(const SurfacePoint& point) {
    const glm::vec3 p = point.position;
    // Scaling y by 150 against x by 3 makes the noise change mostly along y, giving fine streaks.
    const float brushed = valueNoise(glm::vec3(p.x * 3.0f, p.y * 150.0f, 0.5f), metalSeed);
    const float smudge = fractalNoise(p * 5.0f, 4, metalSeed + 1);
    glm::vec3 colour = glm::vec3(0.44f, 0.47f, 0.51f) * (0.9f + 0.12f * brushed) * (0.9f + 0.2f * smudge);

    // A raised rim around an inset panel.
    if (point.edgeDistance < panelInset) {
        colour *= 0.82f;
    }
    const float panelGroove = lineMask(point.edgeDistance - panelInset, 0.006f, point.texelSize);

    // The pad in the middle: a ring around a diamond that glows teal (twice as bright when pressed).
    const float radius = glm::length(glm::vec2(p.x, p.y));
    const float ringGroove = lineMask(radius - 0.24f, 0.006f, point.texelSize);
    const float diamond = std::abs(p.x) + std::abs(p.y);
    if (radius < 0.24f) {
        colour = glm::mix(colour, glm::vec3(0.52f, 0.54f, 0.56f), 0.5f);
    }
    // pad is 1 inside the diamond |x| + |y| < 0.15 and 0 outside, ramping over texelSize on each
    // side of the edge.
    const float pad = 1.0f - glm::smoothstep(0.15f - point.texelSize, 0.15f + point.texelSize, diamond);
    colour = glm::mix(colour, glm::vec3(0.20f, 0.62f, 0.66f) * (0.9f + 0.2f * smudge), pad);
    const float padOutline = lineMask(diamond - 0.15f, 0.005f, point.texelSize);

    // Four rivets in the corners of the panel.
    const float rivetSpot = panelInset + 0.06f;
    // abs folds all four quadrants onto one, so one distance serves all four rivets, centred at
    // 0.5 - 0.13 = 0.37 on each axis.
    const glm::vec2 toRivet(std::abs(p.x) - (0.5f - rivetSpot), std::abs(p.y) - (0.5f - rivetSpot));
    const float rivetDistance = glm::length(toRivet);
    const float rivet = 1.0f - glm::smoothstep(rivetRadius - point.texelSize, rivetRadius, rivetDistance);
    // The factor brightens the rivet's side toward the plate's centre and darkens the far side.
    colour = glm::mix(colour, glm::vec3(0.66f, 0.67f, 0.68f) * (1.0f - 2.0f * toRivet.x - 2.0f * toRivet.y), rivet);
    const float rivetOutline = lineMask(rivetDistance - rivetRadius, 0.004f, point.texelSize);

    // Only the strongest groove darkens the colour, by up to 60%.
    colour *= 1.0f - 0.6f * std::max({panelGroove, ringGroove, rivetOutline});
    const float line =
        insideFacet(point) * std::max({0.8f * panelGroove, 0.8f * ringGroove, padOutline, 0.6f * rivetOutline});
    return {colour, line};
}

SurfaceSample plateRim(const SurfacePoint& point) {
    const glm::vec3 p = point.position;
    const glm::vec3 across = glm::normalize(glm::cross(glm::vec3(0.0f, 0.0f, 1.0f), point.normal));
    // across is horizontal and perpendicular to the normal, so adding z gives diagonal stripes;
    // each 0.09 of (dot + z) holds one yellow and one black band.
    const float band = glm::fract((glm::dot(p, across) + p.z) / 0.09f);
    const float wear = fractalNoise(p * 12.0f, 4, metalSeed + 2);
    const glm::vec3 yellow(0.86f, 0.66f, 0.14f);
    const glm::vec3 black(0.10f, 0.10f, 0.11f);
    glm::vec3 colour = band < 0.5f ? yellow : black;
    colour = glm::mix(colour, glm::vec3(0.42f, 0.43f, 0.45f), glm::smoothstep(0.7f, 0.85f, wear));
    return {colour, 0.0f};
}

} // namespace

SurfaceSample metalPlateSurface(const SurfacePoint& point, glm::vec3) {
    SurfaceSample sample;
    // A normal z beyond 0.7 either way marks a top or a bottom; everything else is a side.
    if (point.normal.z > 0.7f) {
        sample = plateTop(point);
    } else if (point.normal.z < -0.7f) {
        const float grime = fractalNoise(point.position * 8.0f, 4, metalSeed + 3);
        sample = {glm::vec3(0.24f, 0.25f, 0.27f) * (0.8f + 0.4f * grime), 0.0f};
    } else {
        sample = plateRim(point);
    }
    const float edge = lineMask(point.edgeDistance, 0.008f, point.texelSize);
    sample.line = std::max(sample.line, edge);
    return sample;
}
