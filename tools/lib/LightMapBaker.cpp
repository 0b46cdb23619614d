/*
 * Bakes sun and sky visibility into the light-map atlas in three stages. Each object's triangles
 * are rasterised in texture space into its tile, recording per texel the nearest surface point and
 * its interpolated normal, while objects whose tile index lies outside the atlas are only listed.
 * The covered texels are then shaded with shadow rays at the sun's disc and cosine-weighted rays
 * over the hemisphere through BakeRayCaster, split across threads in fixed blocks. Finally the
 * shaded texels are marked covered and each tile is dilated.
 */
#include "LightMapBaker.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>
#include <set>
#include <thread>

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

#include "BakeRayCaster.h"
#include "LightMapDilation.h"
#include "render/ShadowCascades.h"

namespace {

// A texel counts as covered by a triangle it overlaps at all: its centre may lie up to this many
// texels outside, and then the nearest point of the triangle is baked.
constexpr float coverageMargin = 0.75f;
// Rays start this far off the surface, along its normal, so a surface does not shadow itself.
constexpr float rayOffset = 2e-3f;
// Length of each sun shadow ray; unlike sky rays, which stop at settings.skyDistance, any blocker
// within this distance shades the texel.
constexpr float sunDistance = 1e4f;
// Texels are handed out in blocks of this many; thread t takes blocks t, t + threadCount, and so
// on, so each block is shaded by exactly one thread.
constexpr std::size_t samplesPerJob = 256;

// The point a texel shows. When several triangles reach the texel, the first one with the smallest
// distance wins, so a texel whose centre lies inside one triangle (outside 0) is never taken over
// by a later one.
struct SurfacePoint {
    glm::vec3 position{0.0f};
    glm::vec3 normal{0.0f};
    float outside = std::numeric_limits<float>::max();  // texels from the triangle; 0 inside
    // Set once any triangle covers the texel; only these texels are shaded and marked covered.
    bool present = false;
};

struct Barycentric {
    glm::vec3 weights{0.0f};
    float outside = 0.0f;
};

// Where point p lies in triangle (a, b, c) of texel space; outside the triangle, the weights are
// those of its nearest point and `outside` the distance to it.
Barycentric locate(glm::vec2 p, glm::vec2 a, glm::vec2 b, glm::vec2 c, float doubleArea)
{
    const auto cross = [](glm::vec2 u, glm::vec2 v) { return u.x * v.y - u.y * v.x; };
    // wa is the signed area of (p, b, c) over that of (a, b, c), so it is 1 at a and 0 on edge bc;
    // dividing by the signed doubleArea makes this hold for either winding. E.g. a (0, 0), b (4,
    // 0), c (0, 4), p (1, 1): doubleArea 16, wa 8/16 = 0.5, wb 4/16 = 0.25, wc 0.25.
    const float wa = cross(b - p, c - p) / doubleArea;
    const float wb = cross(c - p, a - p) / doubleArea;
    const float wc = 1.0f - wa - wb;
    // All three weights non-negative means p lies inside the triangle or on its edge.
    if (wa >= 0.0f && wb >= 0.0f && wc >= 0.0f)
        return {{wa, wb, wc}, 0.0f};

    // Outside: the nearest point is on one of the three edges, found by projecting p onto each
    // edge and keeping the closest.
    Barycentric nearest{{0.0f, 0.0f, 0.0f}, std::numeric_limits<float>::max()};
    const glm::vec2 corners[3] = {a, b, c};
    for (int edge = 0; edge < 3; ++edge) {
        const int from = edge;
        const int to = (edge + 1) % 3;
        const glm::vec2 along = corners[to] - corners[from];
        const float lengthSquared = glm::dot(along, along);
        // t is p's projection along the edge as a fraction of its length, clamped to the segment;
        // a zero-length edge uses its start corner.
        const float t = lengthSquared > 0.0f ? std::clamp(glm::dot(p - corners[from], along) / lengthSquared, 0.0f, 1.0f)
                                             : 0.0f;
        const float distance = glm::length(p - (corners[from] + t * along));
        if (distance < nearest.outside) {
            nearest.weights = glm::vec3(0.0f);
            // Only the edge's two corners get weight, e.g. t = 0.25 gives 0.75 to from and 0.25 to
            // to.
            nearest.weights[from] = 1.0f - t;
            nearest.weights[to] = t;
            nearest.outside = distance;
        }
    }
    return nearest;
}

// Finds, for every texel of the tile the triangle covers, the surface point it shows.
void rasterise(const BakeTriangle& triangle, int tile, LightMap& lightMap, std::vector<SurfacePoint>& points)
{
    const auto size = static_cast<float>(lightMap.tileTexels);
    // Corners in texels of the tile, e.g. uv (0.5, 0.25) with 64 tile texels becomes (32, 16).
    const glm::vec2 a = triangle.corners[0].uv * size;
    const glm::vec2 b = triangle.corners[1].uv * size;
    const glm::vec2 c = triangle.corners[2].uv * size;
    // Twice the signed texture-space area; a triangle with (nearly) no area covers nothing and
    // would divide by zero in locate.
    const float doubleArea = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
    if (std::abs(doubleArea) < 1e-9f)
        return;

    const glm::vec3 p0 = triangle.corners[0].position;
    const glm::vec3 p1 = triangle.corners[1].position;
    const glm::vec3 p2 = triangle.corners[2].position;
    // Unnormalised face normal, used only when the interpolated vertex normals cancel out.
    const glm::vec3 faceNormal = glm::cross(p1 - p0, p2 - p0);

    // Texture coordinates outside [0, 1] are cut off at the tile's edge.
    const glm::vec2 low = glm::clamp(glm::min(a, glm::min(b, c)) - coverageMargin, 0.0f, size);
    const glm::vec2 high = glm::clamp(glm::max(a, glm::max(b, c)) + coverageMargin, 0.0f, size);
    // high may equal size, so the last texel caps x1 and y1; low is clamped to 0, so truncating it
    // acts as a floor.
    const int last = lightMap.tileTexels - 1;
    const int x0 = static_cast<int>(low.x);
    const int y0 = static_cast<int>(low.y);
    const int x1 = std::min(last, static_cast<int>(high.x));
    const int y1 = std::min(last, static_cast<int>(high.y));
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            const glm::vec2 centre(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
            const Barycentric where = locate(centre, a, b, c, doubleArea);
            const std::size_t index = lightMap.texelIndex(tile, x, y);
            SurfacePoint& point = points[index];
            // Skip texels whose centre is more than the margin away, and texels another triangle
            // already reaches as close or closer.
            if (where.outside > coverageMargin || where.outside >= point.outside)
                continue;
            const glm::vec3& w = where.weights;
            // Outside the triangle the weights belong to its nearest point, so margin texels
            // repeat the edge's position and normal.
            point.position = w[0] * p0 + w[1] * p1 + w[2] * p2;
            const glm::vec3 normal = w[0] * triangle.corners[0].normal + w[1] * triangle.corners[1].normal +
                                     w[2] * triangle.corners[2].normal;
            const glm::vec3 chosen = glm::length(normal) > 1e-6f ? normal : faceNormal;
            // Falls back to +z when even the face normal has zero length.
            point.normal = glm::length(chosen) > 0.0f ? glm::normalize(chosen) : glm::vec3(0.0f, 0.0f, 1.0f);
            point.outside = where.outside;
            point.present = true;
        }
}

// A small deterministic generator, seeded per texel so results do not depend on threading.
class TexelRandom {
public:
    // The seed is scrambled once; each next() advances the state by a constant step and mixes it,
    // so a texel's sequence depends only on its index.
    explicit TexelRandom(std::uint64_t seed) : state(seed * 0x9E3779B97F4A7C15ull + 0x632BE59BD9B4E019ull) {}

    float next()
    {
        std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        z ^= z >> 31;
        // The top 24 bits divided by 2^24 give a float in [0, 1) that never reaches 1.
        return static_cast<float>(z >> 40) / static_cast<float>(1ull << 24);
    }

private:
    std::uint64_t state;
};

// Point k of n of the Hammersley set in the unit square, shifted by a per-texel offset.
glm::vec2 spreadPoint(int k, int n, glm::vec2 shift)
{
    // Reverses the 32 bits of k by swapping halves, then neighbouring bits, pairs, nibbles and
    // bytes: the base-2 radical inverse for the second coordinate.
    std::uint32_t bits = static_cast<std::uint32_t>(k);
    bits = (bits << 16u) | (bits >> 16u);
    bits = ((bits & 0x55555555u) << 1u) | ((bits & 0xAAAAAAAAu) >> 1u);
    bits = ((bits & 0x33333333u) << 2u) | ((bits & 0xCCCCCCCCu) >> 2u);
    bits = ((bits & 0x0F0F0F0Fu) << 4u) | ((bits & 0xF0F0F0F0u) >> 4u);
    bits = ((bits & 0x00FF00FFu) << 8u) | ((bits & 0xFF00FF00u) >> 8u);
    // The first coordinate is the centre of stratum k, e.g. k = 1 of 4 gives 0.375; the second is
    // the reversed bits scaled into [0, 1).
    const glm::vec2 point((static_cast<float>(k) + 0.5f) / static_cast<float>(n),
                          static_cast<float>(bits) * 2.3283064365386963e-10f);
    // Adding the shift and wrapping with fract keeps the even spread but gives each texel its own
    // pattern.
    return glm::fract(point + shift);
}

// Two unit vectors that make a right-handed frame with n.
void frameAround(const glm::vec3& n, glm::vec3& tangent, glm::vec3& bitangent)
{
    // The helper axis must not be near-parallel to n or the cross product would vanish, so z is
    // replaced by x when |n.z| is 0.9 or more.
    const glm::vec3 helper = std::abs(n.z) < 0.9f ? glm::vec3(0.0f, 0.0f, 1.0f) : glm::vec3(1.0f, 0.0f, 0.0f);
    tangent = glm::normalize(glm::cross(helper, n));
    // Unit length when n is, since n and tangent are then orthonormal.
    bitangent = glm::cross(n, tangent);
}

struct Shading {
    glm::vec3 value{0.0f};
    std::size_t rays = 0;
};

Shading shade(const SurfacePoint& point, std::size_t texel, const BakeRayCaster& caster, const BakeSettings& settings,
              const glm::vec3& toSun)
{
    TexelRandom random(texel);
    // Every ray starts from the same offset origin.
    const glm::vec3 origin = point.position + point.normal * rayOffset;
    Shading result;

    float sun = 0.0f;
    // A surface facing away from the sun, or with no sun rays configured, gets sun 0 without
    // casting any rays.
    if (glm::dot(point.normal, toSun) > 0.0f && settings.sunRays > 0) {
        glm::vec3 sunTangent;
        glm::vec3 sunBitangent;
        frameAround(toSun, sunTangent, sunBitangent);
        const glm::vec2 shift(random.next(), random.next());
        int lit = 0;
        for (int k = 0; k < settings.sunRays; ++k) {
            const glm::vec2 u = spreadPoint(k, settings.sunRays, shift);
            // The square root spreads points evenly over the disc's area; the disc is built by
            // tilting toSun within its own tangent plane by up to sunDiscRadius.
            const float radius = settings.sunDiscRadius * std::sqrt(u.x);
            const float angle = 2.0f * std::numbers::pi_v<float> * u.y;
            const glm::vec3 direction = glm::normalize(
                toSun + radius * (std::cos(angle) * sunTangent + std::sin(angle) * sunBitangent));
            // Rays tilted below the surface are not cast but still count in the divisor, so they
            // count as shadowed.
            if (glm::dot(direction, point.normal) <= 0.0f)
                continue;
            ++result.rays;
            if (!caster.blocked(origin, direction, sunDistance))
                ++lit;
        }
        sun = static_cast<float>(lit) / static_cast<float>(settings.sunRays);
    }

    float sky = 0.0f;
    if (settings.skyRays > 0) {
        glm::vec3 tangent;
        glm::vec3 bitangent;
        frameAround(point.normal, tangent, bitangent);
        const glm::vec2 shift(random.next(), random.next());
        int open = 0;
        for (int k = 0; k < settings.skyRays; ++k) {
            const glm::vec2 u = spreadPoint(k, settings.skyRays, shift);
            // The disc point lifted onto the hemisphere by the z = sqrt(1 - r^2) term makes
            // directions cosine-weighted, so open / skyRays estimates cosine-weighted sky
            // visibility.
            const float radius = std::sqrt(u.x);
            const float angle = 2.0f * std::numbers::pi_v<float> * u.y;
            const glm::vec3 direction =
                glm::normalize(radius * std::cos(angle) * tangent + radius * std::sin(angle) * bitangent +
                               std::sqrt(std::max(0.0f, 1.0f - u.x)) * point.normal);
            // result.rays counts only rays actually cast and feeds the stats.
            ++result.rays;
            if (!caster.blocked(origin, direction, settings.skyDistance))
                ++open;
        }
        sky = static_cast<float>(open) / static_cast<float>(settings.skyRays);
    }

    result.value = glm::vec3(sun, sky, sky);
    return result;
}

} // namespace

glm::vec3 directionToSun()
{
    // The third row of a look-at view is the unit vector from the target to the eye.
    const glm::mat4 view = lightView();
    // glm matrices are column-major, so view[c][2] is row 2, column c of the view.
    return glm::normalize(glm::vec3(view[0][2], view[1][2], view[2][2]));
}

BakedLightMap bakeLightMap(const BakeScene& scene, const BakeSettings& settings)
{
    BakedLightMap baked{LightMap(scene.lightMapSize, settings.tileTexels), {}};
    LightMap& lightMap = baked.lightMap;
    BakeStats& stats = baked.stats;

    // One SurfacePoint per atlas texel, indexed like lightMap.texels.
    std::vector<SurfacePoint> points(lightMap.texels.size());
    // A set, so a tile shared by several objects counts once in tilesUsed.
    std::set<int> tiles;
    for (const BakeObject& object : scene.objects) {
        if (!lightMap.hasTile(object.lightMapIndex)) {
            stats.objectsOutsideAtlas.push_back(object.label);
            continue;
        }
        for (const BakeTriangle& triangle : object.triangles)
            rasterise(triangle, object.lightMapIndex, lightMap, points);
        tiles.insert(object.lightMapIndex);
        ++stats.objectsBaked;
    }
    stats.tilesUsed = tiles.size();

    // Indices of the covered texels in ascending order; the fixed order makes the job split the
    // same on every run.
    std::vector<std::size_t> texels;
    for (std::size_t i = 0; i < points.size(); ++i)
        if (points[i].present)
            texels.push_back(i);
    stats.texelsBaked = texels.size();

    const BakeRayCaster caster(scene);
    stats.trianglesInScene = caster.triangleCount();
    const glm::vec3 toSun = directionToSun();
    // The calling thread always works, so settings.threads 0 behaves like 1.
    const unsigned threadCount = std::max(1u, settings.threads);
    // One counter per thread, so threads never write the same count; they are summed after the
    // join.
    std::vector<std::size_t> raysByThread(threadCount, 0);
    const auto work = [&](unsigned thread) {
        // With 2 threads, thread 0 shades list positions 0..255, 512..767, and so on, thread 1
        // 256..511, 768..1023; each texel is written by one thread only, and its value depends
        // only on its index.
        for (std::size_t job = thread * samplesPerJob; job < texels.size(); job += threadCount * samplesPerJob)
            for (std::size_t i = job; i < std::min(job + samplesPerJob, texels.size()); ++i) {
                const std::size_t texel = texels[i];
                const Shading shading = shade(points[texel], texel, caster, settings, toSun);
                lightMap.texels[texel] = shading.value;
                raysByThread[thread] += shading.rays;
            }
    };
    std::vector<std::thread> helpers;
    // Helpers take threads 1 and up; the caller runs thread 0 itself.
    for (unsigned thread = 1; thread < threadCount; ++thread)
        helpers.emplace_back(work, thread);
    work(0);
    for (std::thread& helper : helpers)
        helper.join();
    for (std::size_t rays : raysByThread)
        stats.raysCast += rays;

    // Coverage is set only now, after shading, because dilation grows from it.
    for (std::size_t texel : texels)
        lightMap.covered[texel] = 1;
    dilateLightMapTiles(lightMap, settings.dilationPasses);
    return baked;
}
