/*
 * Paints the stone style in the shape's own space. Upward faces get running-bond flagstones with
 * moss, downward faces rough dark rock, and the remaining faces courses of blocks darkened towards
 * the bottom. Tile size and course height are rounded so whole stones fit the shape's extents, and
 * each stone's tone comes from lattice noise keyed by its column, row and a kind. Mottle, grain,
 * joint grooves and paler worn edges then scale the colour, and the lines value joins facet edges
 * with faint grooves.
 */
#include "Noise.h"
#include "Surfaces.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

#include <algorithm>
#include <cmath>

namespace {

constexpr std::uint32_t stoneSeed = 7001;
constexpr float flagstoneSize = 0.75f;
constexpr float courseHeight = 0.25f;
constexpr float blockLength = 0.6f;
// Half the width of a joint groove, in level units.
constexpr float jointHalfWidth = 0.012f;

// Where a point falls in a pattern of stones: which stone, and how far from its nearest joint.
struct StoneCell {
    int column;
    int row;
    float jointDistance;
};

// Divides `length` into whole stones of about `wanted` size, so joints meet the edges cleanly.
float evenSpacing(float length, float wanted) {
    // Rounds to a whole number of stones, at least one: length 3 and wanted 0.75 gives four stones
    // of 0.75, and length 0.1 gives a single stone of 0.1.
    return length / std::max(1.0f, std::round(length / wanted));
}

// Running bond: every other row is shifted by half a stone.
StoneCell flagstone(glm::vec2 p, glm::vec2 tile) {
    // Odd rows shift by half a tile; row % 2 is −1 on negative odd rows, so the != 0 test also
    // covers them. The joint distance is taken to the nearest of the cell's four sides.
    const int row = static_cast<int>(std::floor(p.y / tile.y));
    const float along = p.x + (row % 2 != 0 ? tile.x * 0.5f : 0.0f);
    const int column = static_cast<int>(std::floor(along / tile.x));
    const float fx = along - column * tile.x;
    const float fy = p.y - row * tile.y;
    return {column, row, std::min({fx, tile.x - fx, fy, tile.y - fy})};
}

// Courses of blocks whose lengths and offsets change from course to course.
StoneCell masonryBlock(float along, float height, float course, int facet) {
    const int row = static_cast<int>(std::floor(height / course));
    // Block length and offset are picked once per course and facet, so each side of a shape
    // staggers its joints on its own.
    const float length = blockLength * (0.8f + 0.5f * latticeRandom(row, facet, 1, stoneSeed));
    const float shifted = along + latticeRandom(row, facet, 2, stoneSeed) * length;
    const int column = static_cast<int>(std::floor(shifted / length));
    const float fx = shifted - column * length;
    const float fy = height - row * course;
    return {column, row, std::min({fx, length - fx, fy, course - fy})};
}

// The kind keeps tones apart: 0 on tops and 1 + facet on sides, so a stone at the same column and
// row gets a different tone on each face.
glm::vec3 stoneTone(const StoneCell& cell, int kind) {
    const glm::vec3 sandstone(0.70f, 0.64f, 0.55f);
    const glm::vec3 greyStone(0.60f, 0.60f, 0.59f);
    const float hue = 0.6f * latticeRandom(cell.column, cell.row, kind, stoneSeed + 1);
    const float value = 0.86f + 0.2f * latticeRandom(cell.column, cell.row, kind, stoneSeed + 2);
    return glm::mix(sandstone, greyStone, hue) * value;
}

} // namespace

SurfaceSample stoneSurface(const SurfacePoint& point, glm::vec3 shapeSize) {
    const glm::vec3 p = point.position;
    // Adding half the size puts the shape's lowest corner at zero, so joints start at its edges
    // and, with evenSpacing, end at the far ones too.
    const glm::vec3 corner = p + shapeSize * 0.5f; // from the shape's lowest corner: joints line up with edges
    const float mottle = fractalNoise(p * 3.0f, 5, stoneSeed + 3);
    const float grain = valueNoise(p * 45.0f, stoneSeed + 4);

    glm::vec3 colour;
    float jointDistance = 1.0f;
    float moss = 0.0f;
    // Normals with Z above 0.7 count as tops and those below −0.7 as undersides. Undersides keep
    // jointDistance at 1, so they get no grooves.
    if (point.normal.z > 0.7f) {
        const glm::vec2 tile(evenSpacing(shapeSize.x, flagstoneSize), evenSpacing(shapeSize.y, flagstoneSize));
        const StoneCell cell = flagstone({corner.x, corner.y}, tile);
        jointDistance = cell.jointDistance;
        colour = stoneTone(cell, 0);
        const float growth = fractalNoise(glm::vec3(p.x, p.y, 0.0f) * 0.9f, 5, stoneSeed + 5);
        // inJoint is 1 in a joint and fades to 0 by distance 0.08; it adds up to 0.12 to growth,
        // so moss gathers in the joints first.
        const float inJoint = 1.0f - glm::smoothstep(0.0f, 0.08f, jointDistance);
        moss = glm::smoothstep(0.56f, 0.72f, growth + 0.12f * inJoint) * 0.75f;
    } else if (point.normal.z < -0.7f) {
        const float rough = fractalNoise(p * 6.0f, 5, stoneSeed + 6);
        colour = glm::vec3(0.40f, 0.37f, 0.34f) * (0.7f + 0.6f * rough);
    } else {
        // Horizontal direction along the face. Z is within ±0.7 here, so the normal has a
        // horizontal part and the cross product is never zero.
        const glm::vec3 across = glm::normalize(glm::cross(glm::vec3(0.0f, 0.0f, 1.0f), point.normal));
        const float course = evenSpacing(shapeSize.z, courseHeight);
        const StoneCell cell = masonryBlock(glm::dot(corner, across), corner.z, course, point.facet);
        jointDistance = cell.jointDistance;
        colour = stoneTone(cell, 1 + point.facet);
        // Rain has darkened the lower courses and left faint streaks.
        const float streak = valueNoise(glm::vec3(glm::dot(p, across) * 9.0f, p.z * 0.6f, 3.0f), stoneSeed + 7);
        // Scales from 0.8 at the bottom course to 1.0 at the top, less 0.08 times the streak
        // value.
        colour *= 0.8f + 0.2f * glm::smoothstep(0.0f, shapeSize.z, corner.z) - 0.08f * streak;
    }

    colour *= 0.86f + 0.28f * mottle;
    colour *= 0.95f + 0.1f * grain;
    // Along joints, groove reaches 1 and cuts the colour to 45%; the next line shades a further
    // 10% out to 0.06 beyond the groove's half width.
    const float groove = lineMask(jointDistance, jointHalfWidth, point.texelSize);
    colour *= 1.0f - 0.55f * groove;
    colour *= 0.9f + 0.1f * glm::smoothstep(jointHalfWidth, jointHalfWidth + 0.06f, jointDistance);
    colour = glm::mix(colour, glm::vec3(0.30f, 0.42f, 0.20f) * (0.75f + 0.5f * grain), moss);
    // Worn, paler stone along the shape's edges.
    colour *= 1.0f + 0.12f * (1.0f - glm::smoothstep(0.0f, 0.05f, point.edgeDistance));

    // Facet edges count fully as lines and joints only at 40%, and only inside the facet, so the
    // stone continued between charts adds no grooves to the lines image.
    const float edge = lineMask(point.edgeDistance, 0.02f, point.texelSize);
    return {colour, std::max(edge, 0.4f * groove * insideFacet(point))};
}
