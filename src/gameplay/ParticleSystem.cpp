/*
 * Joins the simulation to its OpenGL side through the single global `particles` object. init
 * builds the particle shader, the buffers appear on the first emit, and draw uploads the packed
 * entries and makes one instanced call.
 */
#include "gameplay/ParticleSystem.h"

#include "render/SharedShaders.h"
#include "render/Uniforms.h"

ParticleSystem particles;

void ParticleSystem::init()
{
    particleShader = Shader("shaders/particle.vert", "shaders/particle.frag");
    simulation_.init();
}

void ParticleSystem::alignFlowField(glm::vec3 axis, glm::vec3 perpendicular)
{
    simulation_.alignFlowField(axis, perpendicular);
}

void ParticleSystem::emit(glm::vec3 position)
{
    // A zero vertex array means no burst has happened yet, so the buffers are created here, once.
    if (buffers_.vertexArray == 0)
        buffers_ = createParticleBuffers();
    simulation_.emit(position);
}

void ParticleSystem::update(float dt)
{
    simulation_.update(dt);
}

void ParticleSystem::draw(const glm::mat4& view, const glm::mat4& projection)
{
    const int count = simulation_.liveCount();
    if (count == 0)
        return;
    uploadParticles(buffers_, simulation_.centres().data(), simulation_.colours().data(), count);
    useProgram(particleShader.program);
    setUniform(particleShader.program, "view", view);
    setUniform(particleShader.program, "projection", projection);
    drawParticles(buffers_, count);
}
