#include "SkyModel.h"

#include "Noise.h"

#include <glm/common.hpp>
#include <glm/exponential.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

#include <algorithm>
#include <cmath>

namespace {

constexpr std::uint32_t cloudSeed = 4201;
constexpr std::uint32_t seaSeed = 4301;
constexpr float pixelAngle = 0.0016f; // about one texel of a 1024-texel face
constexpr int maxOctaves = 6;

const glm::vec3 hazeColour(0.80f, 0.86f, 0.93f);
const glm::vec3 zenithColour(0.20f, 0.42f, 0.82f);

// Fractal noise whose finest layers fade out where a texel spans more than half their wavelength,
// so the clouds thin into smooth haze towards the horizon instead of flickering.
float filteredNoise(glm::vec2 p, float texelSpan, std::uint32_t seed) {
    const float detail = std::log2(0.5f / std::max(texelSpan, 1e-6f));
    float sum = 0.0f;
    float total = 0.0f;
    float weight = 0.5f;
    glm::vec3 q(p, 0.0f);
    for (int octave = 0; octave < maxOctaves; ++octave) {
        const float keep = glm::clamp(detail - octave, 0.0f, 1.0f);
        sum += weight * (keep * valueNoise(q, seed + octave) + (1.0f - keep) * 0.5f);
        total += weight;
        weight *= 0.5f;
        q = q * 2.0f + glm::vec3(13.1f, 7.7f, 0.0f);
    }
    return sum / total;
}

// Clouds on a layer above: a point of it seen along d, and how much one texel spans there.
glm::vec3 cloudsAbove(glm::vec3 d, glm::vec3 sky, glm::vec3 sun) {
    const float lift = d.z + 0.08f;
    const float scale = 1.3f;
    const glm::vec2 q = glm::vec2(d.x, d.y) / lift * scale;
    const float span = scale * pixelAngle / (lift * lift);
    const float density = filteredNoise(q, span, cloudSeed);
    const float cover = glm::smoothstep(0.57f, 0.76f, density) * glm::smoothstep(0.03f, 0.3f, d.z);
    // Brighter where the cloud thins towards the sun, greyer underneath.
    const float towardsSun = filteredNoise(q + glm::vec2(sun.x, sun.y) * 0.12f, span, cloudSeed);
    const float lit = glm::clamp(0.6f + 4.0f * (density - towardsSun), 0.0f, 1.0f);
    const glm::vec3 cloud = glm::mix(glm::vec3(0.70f, 0.75f, 0.84f), glm::vec3(0.97f, 0.97f, 0.98f), lit);
    return glm::mix(sky, cloud, 0.9f * cover);
}

// The sea of clouds far below the platforms, fading into haze at the horizon.
glm::vec3 cloudSea(glm::vec3 d, glm::vec3 sun) {
    const float depth = -d.z + 0.05f;
    const float scale = 0.8f;
    const glm::vec2 q = glm::vec2(d.x, d.y) / depth * scale;
    const float span = scale * pixelAngle / (depth * depth);
    const float billow = filteredNoise(q, span, seaSeed);
    const float towardsSun = filteredNoise(q + glm::vec2(sun.x, sun.y) * 0.06f, span, seaSeed);
    const float lit = glm::clamp(0.55f + 5.0f * (billow - towardsSun), 0.0f, 1.0f);
    glm::vec3 sea = glm::mix(glm::vec3(0.50f, 0.58f, 0.72f), glm::vec3(0.93f, 0.93f, 0.95f),
                             glm::smoothstep(0.3f, 0.72f, billow));
    sea *= 0.8f + 0.2f * lit;
    const float fog = std::exp(-(-d.z) * 4.0f);
    return glm::mix(sea, hazeColour, fog);
}

} // namespace

glm::vec3 sunDirection() {
    return glm::normalize(glm::vec3(-3.5f, -5.3f, 7.0f));
}

glm::vec3 skyColour(glm::vec3 direction) {
    const glm::vec3 d = glm::normalize(direction);
    const glm::vec3 sun = sunDirection();
    glm::vec3 colour;
    if (d.z >= 0.0f) {
        const glm::vec3 sky = glm::mix(hazeColour, zenithColour, glm::smoothstep(0.0f, 1.0f, std::pow(d.z, 0.55f)));
        colour = cloudsAbove(d, sky, sun);
    } else {
        colour = cloudSea(d, sun);
    }

    const float angle = std::acos(glm::clamp(glm::dot(d, sun), -1.0f, 1.0f));
    const glm::vec3 warm(1.0f, 0.88f, 0.70f);
    colour += warm * (0.45f * std::exp(-angle / 0.05f) + 0.22f * std::exp(-angle / 0.25f));
    const float disc = 1.0f - glm::smoothstep(0.018f, 0.024f, angle);
    return glm::mix(colour, glm::vec3(1.4f, 1.37f, 1.29f), disc);
}
