#pragma once

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include "gameplay/ParticleSimulation.h"
#include "render/ParticleBuffers.h"

// The bursts in which projectiles vanish: the simulation plus its drawing. The OpenGL buffers
// come into being with the first emitted particle, so nothing is drawn before the first burst.
class ParticleSystem {
public:
    // Builds particleShader from "shaders/particle.vert" and "shaders/particle.frag", then
    // prepares the noise tables and empty flow fields.
    void init();

    // See ParticleSimulation: a burst aligns one flow field, then emits its particles.
    void alignFlowField(glm::vec3 axis, glm::vec3 perpendicular);
    // The first call also creates the vertex array and its buffers (needs the OpenGL context).
    void emit(glm::vec3 position);
    void update(float dt);

    // Draws every live particle with one instanced call into the bound framebuffer, leaving the
    // blending and depth state as the frame set it.
    void draw(const glm::mat4& view, const glm::mat4& projection);

    const ParticleSimulation& simulation() const { return simulation_; }
    const ParticleBuffers& buffers() const { return buffers_; }

private:
    ParticleSimulation simulation_;
    ParticleBuffers buffers_;
};

// The game's one particle system.
extern ParticleSystem particles;
