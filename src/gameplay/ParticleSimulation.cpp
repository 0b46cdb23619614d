/*
 * Steps the burst particles on the CPU. init fills two noise angle tables. Each burst calls
 * alignFlowField, which advances a ring of 50 flow fields and turns the newest one. emit then
 * stamps particles carrying that field's index into a ring of 1000 slots. update scans upward from
 * oldestSlot_: it steers each live particle by the cell under its x and y, clamps its speed, packs
 * its centre and colour for upload, and then ages it.
 */
#include "gameplay/ParticleSimulation.h"

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>
#include <glm/mat4x4.hpp>

#include "gameplay/FlowFieldCell.h"
#include "gameplay/PerlinNoise.h"
#include "math/Rotation.h"

namespace {

constexpr float lifeLossPerSecond = 1.5f;
constexpr float steeringAcceleration = 8.0f;
constexpr float maximumSpeed = 1.0f;

}  // namespace

void ParticleSimulation::init()
{
    // The noise is sampled at 0.1 steps, added up in single precision; table 1 lies one step
    // higher in z than table 0, so odd and even bursts swirl differently.
    float z = 0.0f;
    for (FlowAngleTable& table : angleTables_) {
        float y = 0.0f;
        for (auto& row : table) {
            float x = 0.0f;
            for (float& angle : row) {
                angle = perlinNoise(glm::vec3(x, y, z)) * glm::pi<float>() * 8.0f;
                x += 0.1f;
            }
            y += 0.1f;
        }
        z += 0.1f;
    }
    for (FlowField& field : flowFields_)
        for (auto& row : field)
            row.fill(glm::vec3(0.0f));
}

void ParticleSimulation::alignFlowField(glm::vec3 axis, glm::vec3 perpendicular)
{
    // Starting from −1, the first burst gets field 0, and the ring wraps back to 0 after field 49.
    // Older particles that still index a reused field then follow its new directions.
    currentFlowField_ = (currentFlowField_ + 1) % flowFieldCount;
    // Even fields take table 0 and odd fields take table 1.
    const FlowAngleTable& angles = angleTables_[currentFlowField_ % 2];
    FlowField& field = flowFields_[currentFlowField_];
    for (int r = 0; r < flowFieldCells; ++r)
        for (int c = 0; c < flowFieldCells; ++c) {
            const glm::vec4 turned = rotate(glm::mat4(1.0f), angles[r][c], axis) * glm::vec4(perpendicular, 1.0f);
            field[r][c] = glm::normalize(glm::vec3(turned));
        }
}

void ParticleSimulation::emit(glm::vec3 position)
{
    slots_[nextSlot_] = Particle{position, glm::vec3(0.0f), 1.0f, currentFlowField_, glm::vec3(0.0f)};
    if (liveCount_ < slotCount)
        ++liveCount_;
    ++nextSlot_;
    // At the end of the ring, writing restarts at slot 0, so the scan must start there too.
    if (nextSlot_ == slotCount) {
        nextSlot_ = 0;
        oldestSlot_ = 0;
    } else if (nextSlot_ <= oldestSlot_) {
        oldestSlot_ = 0;
    }
}

void ParticleSimulation::update(float dt)
{
    uploadCount_ = 0;
    if (liveCount_ == 0)
        return;

    for (int s = oldestSlot_; s < slotCount; ++s) {
        Particle& p = slots_[s];
        if (p.life <= 0.0f)
            continue;

        // A particle emitted before the first burst has no field to follow and drifts unsteered.
        const glm::vec3 cell = p.flowField < 0
            ? glm::vec3(0.0f)
            : flowFields_[p.flowField][flowFieldCell(p.position.x)][flowFieldCell(p.position.y)];
        // The cell row comes from x and the column from y. For example, x = 0.37 gives 7.4, so row
        // 7. Steering adds 8·dt along that unit direction, and the speed is then rescaled down to
        // at most 1 without turning.
        p.velocity += cell * steeringAcceleration * dt;
        const float speed = glm::length(p.velocity);
        if (speed > maximumSpeed)
            p.velocity *= maximumSpeed / speed;
        p.position += p.velocity * dt - cell * 0.1f * 0.5f * dt * dt;

        centres_[uploadCount_] = p.position;
        colours_[uploadCount_] = glm::vec4(p.colour, p.life);
        ++uploadCount_;

        p.life -= lifeLossPerSecond * dt;
        if (p.life <= 0.0f) {
            --liveCount_;
            // oldestSlot_ moves up by at most one slot per death, and only past a dead slot.
            if (slots_[oldestSlot_].life <= 0.0f && ++oldestSlot_ == slotCount)
                oldestSlot_ = 0;
        }
    }
}
