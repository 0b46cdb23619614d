#pragma once

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

// The OpenGL side of the particle bursts: a unit quad drawn once per particle, with each
// particle's centre and colour as per-instance attributes. All names are 0 until created.
struct ParticleBuffers {
    unsigned vertexArray = 0;
    unsigned quadBuffer = 0;    // attribute 0: the four corners, -0.5 ... 0.5 in the quad's plane
    unsigned centreBuffer = 0;  // attribute 1: world centre, one vec3 per instance
    unsigned colourBuffer = 0;  // attribute 2: rgb and remaining life, one vec4 per instance
};

// Creates the vertex array with the quad and room for 1000 particles; leaves no vertex array bound.
ParticleBuffers createParticleBuffers();

// Re-specifies the centre and colour storage for `count` particles and copies in the first `count` entries.
void uploadParticles(const ParticleBuffers& buffers, const glm::vec3* centres, const glm::vec4* colours, int count);

// One instanced triangle-strip draw of `count` quads with the program in use.
void drawParticles(const ParticleBuffers& buffers, int count);
