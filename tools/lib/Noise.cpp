/*
 * Hash-based value noise: latticeRandom hashes a seed and integer cell coordinates into a value,
 * valueNoise blends the eight corner values of p's cell with a smooth fade, and fractalNoise sums
 * layers of it.
 */
#include "Noise.h"

#include <glm/common.hpp>

#include <cmath>

namespace {

// Alternating xor-shifts and multiplies spread the input bits across the word.
std::uint32_t mix(std::uint32_t h) {
    h ^= h >> 16;
    h *= 0x7feb352dU;
    h ^= h >> 15;
    h *= 0x846ca68bU;
    h ^= h >> 16;
    return h;
}

float fade(float t) {
    // The quintic 6t^5 - 15t^4 + 10t^3 runs from 0 to 1 with zero first and second derivatives at
    // both ends, so the noise has no creases at cell borders.
    return t * t * t * (t * (t * 6.0f - 15.0f) + 10.0f);
}

} // namespace

float latticeRandom(int x, int y, int z, std::uint32_t seed) {
    std::uint32_t h = mix(seed ^ 0x9e3779b9U);
    h = mix(h ^ static_cast<std::uint32_t>(x));
    h = mix(h ^ static_cast<std::uint32_t>(y));
    h = mix(h ^ static_cast<std::uint32_t>(z));
    // The 24 bits left after the shift, divided by 16777216, fall in [0, 1).
    return static_cast<float>(h >> 8) / 16777216.0f;
}

float valueNoise(glm::vec3 p, std::uint32_t seed) {
    // floor rather than truncation, so negative coordinates pick the cell below them.
    const glm::vec3 cell = glm::floor(p);
    const glm::vec3 f = p - cell;
    const int x = static_cast<int>(cell.x);
    const int y = static_cast<int>(cell.y);
    const int z = static_cast<int>(cell.z);
    const float u = fade(f.x);
    const float v = fade(f.y);
    const float w = fade(f.z);
    const auto corner = [&](int dx, int dy, int dz) { return latticeRandom(x + dx, y + dy, z + dz, seed); };
    const float bottom = glm::mix(glm::mix(corner(0, 0, 0), corner(1, 0, 0), u),
                                  glm::mix(corner(0, 1, 0), corner(1, 1, 0), u), v);
    const float top = glm::mix(glm::mix(corner(0, 0, 1), corner(1, 0, 1), u),
                               glm::mix(corner(0, 1, 1), corner(1, 1, 1), u), v);
    return glm::mix(bottom, top, w);
}

float fractalNoise(glm::vec3 p, int octaves, std::uint32_t seed) {
    float sum = 0.0f;
    float weight = 0.5f;
    float total = 0.0f;
    for (int octave = 0; octave < octaves; ++octave) {
        // Each layer gets its own seed offset, so layers use different lattice values.
        sum += weight * valueNoise(p, seed + static_cast<std::uint32_t>(octave) * 101U);
        total += weight;
        weight *= 0.5f;
        // The added offset keeps the lattices of successive layers from lining up at the origin.
        p = p * 2.0f + glm::vec3(17.3f, 5.9f, 11.1f);
    }
    // Dividing by the summed weights keeps the result in [0, 1]; with 4 octaves the total is
    // 0.9375.
    return sum / total;
}
