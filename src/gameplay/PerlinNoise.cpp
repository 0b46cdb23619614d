#include "gameplay/PerlinNoise.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

namespace {

template <typename V>
V mod289(V x)
{
    return x - glm::floor(x * (1.0f / 289.0f)) * 289.0f;
}

// (34x + 1) x modulo 289: a permutation of 0 ... 288 that needs no table.
glm::vec4 permute(glm::vec4 x)
{
    return mod289((x * 34.0f + 1.0f) * x);
}

// First-order Taylor expansion of 1 / sqrt(r) around r = 0.7, close enough for gradient lengths.
glm::vec4 taylorInvSqrt(glm::vec4 r)
{
    return 1.79284291400159f - 0.85373472095314f * r;
}

glm::vec3 fade(glm::vec3 t)
{
    return t * t * t * (t * (t * 6.0f - 15.0f) + 10.0f);
}

// The four gradients of one lattice layer (z fixed), one per component of `hash`.
struct LayerGradients {
    glm::vec3 g00, g10, g01, g11;  // at (x0, y0), (x1, y0), (x0, y1), (x1, y1)
};

LayerGradients gradientsFrom(glm::vec4 hash)
{
    // Spread each hash over a 7 x 7 grid in [-0.5, 0.5]^2, then fold the points that fall outside
    // the diamond |x| + |y| <= 0.5 back in, so the gradients cover the octahedron's faces.
    glm::vec4 gx = hash * (1.0f / 7.0f);
    glm::vec4 gy = glm::fract(glm::floor(gx) * (1.0f / 7.0f)) - 0.5f;
    gx = glm::fract(gx);
    const glm::vec4 gz = glm::vec4(0.5f) - glm::abs(gx) - glm::abs(gy);
    const glm::vec4 outside = glm::step(gz, glm::vec4(0.0f));
    gx -= outside * (glm::step(glm::vec4(0.0f), gx) - 0.5f);
    gy -= outside * (glm::step(glm::vec4(0.0f), gy) - 0.5f);

    LayerGradients g{{gx.x, gy.x, gz.x}, {gx.y, gy.y, gz.y}, {gx.z, gy.z, gz.z}, {gx.w, gy.w, gz.w}};
    const glm::vec4 norm = taylorInvSqrt(
        glm::vec4(glm::dot(g.g00, g.g00), glm::dot(g.g01, g.g01), glm::dot(g.g10, g.g10), glm::dot(g.g11, g.g11)));
    g.g00 *= norm.x;
    g.g01 *= norm.y;
    g.g10 *= norm.z;
    g.g11 *= norm.w;
    return g;
}

}  // namespace

float perlinNoise(glm::vec3 point)
{
    const glm::vec3 cell0 = mod289(glm::floor(point));
    const glm::vec3 cell1 = mod289(glm::floor(point) + 1.0f);
    const glm::vec3 f0 = glm::fract(point);  // offset from the lower corner
    const glm::vec3 f1 = f0 - 1.0f;          // offset from the upper corner

    const glm::vec4 ix(cell0.x, cell1.x, cell0.x, cell1.x);
    const glm::vec4 iy(cell0.y, cell0.y, cell1.y, cell1.y);
    const glm::vec4 ixy = permute(permute(ix) + iy);
    const LayerGradients low = gradientsFrom(permute(ixy + cell0.z));
    const LayerGradients high = gradientsFrom(permute(ixy + cell1.z));

    // Each corner's gradient dotted with the offset from that corner.
    const glm::vec4 nLow(glm::dot(low.g00, f0), glm::dot(low.g10, glm::vec3(f1.x, f0.y, f0.z)),
                         glm::dot(low.g01, glm::vec3(f0.x, f1.y, f0.z)), glm::dot(low.g11, glm::vec3(f1.x, f1.y, f0.z)));
    const glm::vec4 nHigh(glm::dot(high.g00, glm::vec3(f0.x, f0.y, f1.z)), glm::dot(high.g10, glm::vec3(f1.x, f0.y, f1.z)),
                          glm::dot(high.g01, glm::vec3(f0.x, f1.y, f1.z)), glm::dot(high.g11, f1));

    const glm::vec3 weight = fade(f0);
    const glm::vec4 nz = glm::mix(nLow, nHigh, weight.z);
    const glm::vec2 nyz = glm::mix(glm::vec2(nz.x, nz.y), glm::vec2(nz.z, nz.w), weight.y);
    return 2.2f * glm::mix(nyz.x, nyz.y, weight.x);
}
