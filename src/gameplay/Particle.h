#pragma once

#include <cstdint>

#include <glm/vec3.hpp>

// One slot of the particle pool. A slot whose life is 0 or less is free.
struct Particle {
    glm::vec3 position{0.0f};   // world position
    glm::vec3 colour{0.0f};     // rgb handed to the particle shader
    float life = 0.0f;          // 1 at emission, falls by 1.5 per second; also the drawn alpha
    std::int32_t flowField = 0; // which flow field steers it; -1 if emitted before any burst
    glm::vec3 velocity{0.0f};   // units per second, never longer than 1 after an update
};
