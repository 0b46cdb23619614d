/*
 * Owns the vertex array for instanced particle quads. A static quad supplies the corners, and two
 * streamed buffers hold per-instance centres and colours. These are re-specified and refilled each
 * time particles are uploaded, then drawn in one instanced call.
 */
#include "render/ParticleBuffers.h"

#include <array>
#include <cstddef>

#include <GL/glew.h>

#include "render/VertexArray.h"

namespace {

// Sets the initial capacity of the per-instance buffers; each upload re-specifies them at the size
// it sends.
constexpr int maximumParticles = 1000;

// Corner order for a triangle strip.
constexpr std::array<float, 12> quadCorners = {
    -0.5f, -0.5f, 0.0f,
     0.5f, -0.5f, 0.0f,
    -0.5f,  0.5f, 0.0f,
     0.5f,  0.5f, 0.0f,
};

void refill(unsigned buffer, const void* data, size_t bytes)
{
    // Re-specifying the storage with no data before the copy gives the buffer fresh memory. The
    // copy then need not wait for earlier draws still reading the old contents.
    refillBuffer(buffer, nullptr, bytes, GL_STREAM_DRAW);
    replaceBufferData(buffer, data, bytes);
}

}  // namespace

ParticleBuffers createParticleBuffers()
{
    ParticleBuffers buffers;
    // The quad's corners are tightly packed vec3s with no instancing. All four are read for every
    // instance.
    const VertexArrayAndBuffer quad = createVertexArray(
        quadCorners.data(), sizeof quadCorners, {VertexAttribute{0, 3, 0, 0, 0}}, GL_STATIC_DRAW);
    buffers.vertexArray = quad.vertexArray;
    buffers.quadBuffer = quad.buffer;
    // The divisor of 1 makes attribute 1 advance once per instance. The starting size is 1000 × 12
    // bytes.
    buffers.centreBuffer = addVertexBuffer(buffers.vertexArray, nullptr, maximumParticles * sizeof(glm::vec3),
                                           {VertexAttribute{1, 3, 0, 0, 1}}, GL_STREAM_DRAW);
    // Colours hold one vec4 per instance, 16 bytes each.
    buffers.colourBuffer = addVertexBuffer(buffers.vertexArray, nullptr, maximumParticles * sizeof(glm::vec4),
                                           {VertexAttribute{2, 4, 0, 0, 1}}, GL_STREAM_DRAW);
    return buffers;
}

void uploadParticles(const ParticleBuffers& buffers, const glm::vec3* centres, const glm::vec4* colours, int count)
{
    const size_t particles = static_cast<size_t>(count);
    refill(buffers.centreBuffer, centres, particles * sizeof(glm::vec3));
    refill(buffers.colourBuffer, colours, particles * sizeof(glm::vec4));
}

void drawParticles(const ParticleBuffers& buffers, int count)
{
    // Each instance draws the 4-corner strip as two triangles.
    drawTriangleStripInstanced(buffers.vertexArray, 4, count);
}
