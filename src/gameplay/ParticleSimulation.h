#pragma once

#include <array>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "gameplay/FlowField.h"
#include "gameplay/Particle.h"

// The moving part of the projectile bursts, free of any drawing: a fixed pool of particle slots
// used as a ring, a ring of flow fields (one per burst) that steer them, and the packed centres and
// colours that the renderer uploads each frame. Nothing here allocates after construction.
class ParticleSimulation {
public:
    static constexpr int slotCount = 1000;
    static constexpr int flowFieldCount = 50;

    // Fills the two angle tables from noise and zeroes every flow field.
    void init();

    // Starts the next flow field of the ring (the first burst gets field 0) and turns it around
    // `axis`: each cell is `perpendicular` rotated about `axis` by that cell's noise angle, made unit
    // length. Requires a non-zero `axis` (unit in the game) and a non-zero `perpendicular`; the
    // rotation keeps the length of `perpendicular`, so no cell is ever divided by zero.
    void alignFlowField(glm::vec3 axis, glm::vec3 perpendicular);

    // Starts a particle at `position` in the next slot of the ring, steered by the current flow
    // field; once the ring is full the oldest particle is overwritten.
    void emit(glm::vec3 position);

    // Steers, moves and ages every live particle, and packs the centres and colours of all that
    // were live at the start (with the life they had then) in slot order.
    void update(float dt);

    int liveCount() const { return liveCount_; }
    int nextSlot() const { return nextSlot_; }
    int oldestSlot() const { return oldestSlot_; }
    int currentFlowField() const { return currentFlowField_; }
    const Particle& particle(int slot) const { return slots_[slot]; }
    const FlowField& flowField(int index) const { return flowFields_[index]; }
    const FlowAngleTable& angleTable(int table) const { return angleTables_[table]; }

    // Entries written by the last update. When particles died in that update this exceeds the live
    // count; the renderer draws only the first liveCount() entries.
    int uploadCount() const { return uploadCount_; }
    const std::array<glm::vec3, slotCount>& centres() const { return centres_; }
    const std::array<glm::vec4, slotCount>& colours() const { return colours_; }

private:
    std::array<Particle, slotCount> slots_{};
    int nextSlot_ = 0;
    int oldestSlot_ = 0;  // every slot below it is free
    int liveCount_ = 0;
    std::array<FlowAngleTable, 2> angleTables_{};
    std::array<FlowField, flowFieldCount> flowFields_{};
    int currentFlowField_ = -1;
    std::array<glm::vec3, slotCount> centres_{};
    std::array<glm::vec4, slotCount> colours_{};
    int uploadCount_ = 0;
};
