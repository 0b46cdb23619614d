/*
 * Exercises ParticleSimulation: its noise angle tables, the ring of flow fields that each burst
 * aligns, the ring of particle slots that emit fills, and update, which steers, ages and packs
 * live particles for upload. Each test starts from init in SetUp. burst reproduces a projectile's
 * emission: alignFlowField comes first, so every emit after it is tagged with the new field's
 * index. The expectations assume 1000 particle slots, 50 flow fields and a life that falls by 1.5
 * per second from 1.
 */
#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>
#include <glm/gtc/noise.hpp>
#include <gtest/gtest.h>

#include "gameplay/ParticleSimulation.h"
#include "math/Rotation.h"

namespace {

constexpr int burstSize = 240;

class Particles : public testing::Test {
protected:
    void SetUp() override { simulation.init(); }

    // A projectile's burst: align a field around the flight axis, then two rings of 120.
    void burst(glm::vec3 centre, glm::vec3 axis = glm::vec3(0, 0, 1))
    {
        // Gives a vector with x = y = 1 and z chosen so its dot product with axis vanishes: axis.x
        // + axis.y + axis.z * (-axis.x - axis.y) / axis.z = 0. This needs axis.z to be nonzero;
        // the default axis (0, 0, 1) gives (1, 1, 0).
        const glm::vec3 perpendicular(1.0f, 1.0f, (-axis.x - axis.y) / axis.z);
        simulation.alignFlowField(axis, perpendicular);
        for (int i = 0; i < 120; ++i) {
            // Step i turns the perpendicular by i * π/60 about the axis, so the 120 steps cover
            // one full turn.
            const glm::vec3 q(rotate(glm::mat4(1.0f), i * 0.05235988f, axis) * glm::vec4(perpendicular, 1.0f));
            const glm::vec3 u = glm::normalize(q) * 0.1f;
            simulation.emit(centre + u);
            // Each step makes two emits, at radius 0.1 and 0.05 from the centre, so a burst fills
            // 240 slots (burstSize).
            simulation.emit(centre + glm::normalize(u) * 0.05f);
        }
    }

    void run(float seconds, float dt = 1.0f / 60.0f)
    {
        // Updates in fixed steps until the accumulated time reaches seconds. For example, 0.6 s at
        // 1/60 gives about 36 updates.
        for (float t = 0.0f; t < seconds; t += dt)
            simulation.update(dt);
    }

    ParticleSimulation simulation;
};

// p rotated about the unit axis n by `angle` (Rodrigues), in double precision.
glm::dvec3 rotated(glm::dvec3 p, glm::dvec3 n, double angle)
{
    return p * std::cos(angle) + glm::cross(n, p) * std::sin(angle) + n * glm::dot(n, p) * (1.0 - std::cos(angle));
}

}  // namespace

TEST_F(Particles, AngleTablesHoldNoiseTimesEightPi)
{
    EXPECT_EQ(simulation.angleTable(0)[0][0], 0.0f) << "the noise vanishes at the lattice origin";
    struct Cell { int table, row, column; };
    // Cells are indexed [table][row][column]. Column steps the noise x, row steps y and table
    // steps z, each by 0.1.
    for (const Cell cell : {Cell{0, 0, 5}, Cell{0, 7, 13}, Cell{0, 19, 19}, Cell{1, 0, 0}, Cell{1, 3, 11}, Cell{1, 18, 2}}) {
        // The table's coordinates are sums of 0.1f steps.
        float x = 0.0f, y = 0.0f, z = 0.0f;
        for (int i = 0; i < cell.column; ++i) x += 0.1f;
        for (int i = 0; i < cell.row; ++i) y += 0.1f;
        for (int i = 0; i < cell.table; ++i) z += 0.1f;
        // Each angle is the single-precision Perlin value at that lattice point scaled by 8π. The
        // points are accumulated the same way as the table's coordinates, so EXPECT_FLOAT_EQ can
        // match exactly.
        const float expected = glm::perlin(glm::vec3(x, y, z)) * glm::pi<float>() * 8.0f;
        EXPECT_FLOAT_EQ(simulation.angleTable(cell.table)[cell.row][cell.column], expected)
            << cell.table << " " << cell.row << " " << cell.column;
    }
}

TEST_F(Particles, AFlowFieldTurnsThePerpendicularAboutTheAxisByEachCellsAngle)
{
    const glm::vec3 axis = glm::normalize(glm::vec3(0.3f, -0.5f, 0.8f));
    const glm::vec3 perpendicular(1.0f, 1.0f, (-axis.x - axis.y) / axis.z);
    simulation.alignFlowField(axis, perpendicular);
    // The first alignment after init takes field index 0.
    ASSERT_EQ(simulation.currentFlowField(), 0);
    for (int r = 0; r < 20; ++r)
        for (int c = 0; c < 20; ++c) {
            // The reference turns the perpendicular by the cell's angle and normalises it. It is
            // computed in double so its own rounding stays well inside the 1e-5 tolerance.
            const glm::dvec3 expected = glm::normalize(
                rotated(glm::dvec3(perpendicular), glm::dvec3(axis), simulation.angleTable(0)[r][c]));
            const glm::vec3 cell = simulation.flowField(0)[r][c];
            ASSERT_NEAR(cell.x, expected.x, 1e-5) << r << " " << c;
            ASSERT_NEAR(cell.y, expected.y, 1e-5) << r << " " << c;
            ASSERT_NEAR(cell.z, expected.z, 1e-5) << r << " " << c;
        }
}

TEST_F(Particles, OneBurstLivesAboutTwoThirdsOfASecond)
{
    burst(glm::vec3(2.0f, 3.0f, 1.0f));
    // Each emit takes the next slot, so 240 emits leave nextSlot at 240 with all of them live.
    EXPECT_EQ(simulation.liveCount(), burstSize);
    EXPECT_EQ(simulation.nextSlot(), burstSize);

    // After about 0.6 s each life is near 0.1, and the next 0.1 s takes it past zero.
    run(0.6f);
    EXPECT_EQ(simulation.liveCount(), burstSize);
    run(0.1f);
    EXPECT_EQ(simulation.liveCount(), 0);
    EXPECT_EQ(simulation.oldestSlot(), burstSize) << "the freed slots are skipped from now on";
    for (int s = 0; s < burstSize; ++s)
        ASSERT_LE(simulation.particle(s).life, 0.0f) << s;

    simulation.update(1.0f / 60.0f);
    // Nothing was live at the start of this update, so nothing is packed for upload.
    EXPECT_EQ(simulation.uploadCount(), 0);
}

TEST_F(Particles, AFullRingOverwritesTheOldestSlots)
{
    // Five bursts emit 1200 particles into 1000 slots. The fifth burst fills slots 960 to 999 and
    // then wraps to slots 0 to 199, which leaves nextSlot at 200.
    for (int i = 0; i < 5; ++i)
        burst(glm::vec3(i, 0.0f, 0.0f));
    EXPECT_EQ(simulation.liveCount(), 1000);
    EXPECT_EQ(simulation.nextSlot(), 5 * burstSize - 1000);
    EXPECT_NEAR(simulation.particle(0).position.x, 4.0f, 0.11f) << "the fifth burst wrapped round to slot 0";
    EXPECT_EQ(simulation.particle(0).flowField, 4);
    EXPECT_EQ(simulation.particle(999).flowField, 4);
    // Slot 200 lies past the wrapped range, so it still holds a particle from the first burst,
    // tagged with field 0.
    EXPECT_EQ(simulation.particle(200).flowField, 0);

    simulation.update(1.0f / 60.0f);
    // All 1000 slots were live at the start of the update, so all are uploaded, and one frame
    // expires none of them.
    EXPECT_EQ(simulation.uploadCount(), 1000);
    EXPECT_EQ(simulation.liveCount(), 1000);
}

TEST_F(Particles, EachBurstKeepsItsOwnFlowField)
{
    burst(glm::vec3(0.0f));
    const FlowField first = simulation.flowField(0);
    burst(glm::vec3(0.0f), glm::normalize(glm::vec3(1.0f, 0.0f, 0.2f)));
    EXPECT_EQ(simulation.currentFlowField(), 1);
    EXPECT_EQ(simulation.particle(0).flowField, 0);
    EXPECT_EQ(simulation.particle(burstSize - 1).flowField, 0);
    EXPECT_EQ(simulation.particle(burstSize).flowField, 1);
    // FlowField is compared as a whole grid with ==.
    EXPECT_TRUE(simulation.flowField(0) == first) << "the second burst must not touch the first field";
    EXPECT_NE(simulation.flowField(1)[4][9], first[4][9]);

    // Fields 0 and 1 are taken by the two bursts. These 49 alignments take 2 to 49 and then wrap,
    // so the 51st alignment overall lands on index 0.
    for (int i = 2; i < 51; ++i)
        simulation.alignFlowField(glm::vec3(0, 0, 1), glm::vec3(1, 0, 0));
    EXPECT_EQ(simulation.currentFlowField(), 0) << "fifty fields form a ring";
}

TEST_F(Particles, NegativeCoordinatesFindTheirCellsLikePositiveOnes)
{
    burst(glm::vec3(0.0f));
    const float dt = 0.01f;
    // Points at cell centres one period apart: x -0.325 and 0.675 are both in row 13,
    // y -0.875 and 0.125 both in column 2.
    struct Case { glm::vec3 start; int row, column; };
    // Cells are 0.05 wide and repeat with period 1, with x picking the row and y the column. For
    // example, x 0.675 / 0.05 = 13.5 gives row 13, and x -0.325 wraps to 0.675; y -3.975 wraps to
    // 0.025, giving column 0, while y -7.025 wraps to 0.975, giving column 19.
    for (const Case c : {Case{{-0.325f, -0.875f, 5.0f}, 13, 2}, Case{{0.675f, 0.125f, -1.0f}, 13, 2},
                         Case{{-0.025f, 0.975f, 0.0f}, 19, 19}, Case{{-3.975f, -7.025f, 0.0f}, 0, 19}}) {
        simulation.emit(c.start);
        // emit has just advanced nextSlot past the slot it filled.
        const int slot = simulation.nextSlot() - 1;
        simulation.update(dt);
        // A particle at rest gains its cell's unit direction times 8 times dt in one update.
        const glm::vec3 expected = simulation.flowField(0)[c.row][c.column] * 8.0f * dt;
        const glm::vec3 velocity = simulation.particle(slot).velocity;
        EXPECT_NEAR(velocity.x, expected.x, 1e-6f) << c.start.x << ", " << c.start.y;
        EXPECT_NEAR(velocity.y, expected.y, 1e-6f) << c.start.x << ", " << c.start.y;
        EXPECT_NEAR(velocity.z, expected.z, 1e-6f) << c.start.x << ", " << c.start.y;
    }
}

TEST_F(Particles, SpeedNeverExceedsOne)
{
    burst(glm::vec3(0.5f, 0.5f, 0.0f));
    float fastest = 0.0f;
    // The step sizes run from tiny to huge, so one step's push of 8 * dt alone can exceed 1 (dt
    // 0.3 gives 2.4). Speed must still be clamped to 1.
    for (const float dt : {0.002f, 0.02f, 0.3f, 2.0f}) {
        simulation.emit(glm::vec3(0.51f, 0.52f, 0.0f));
        for (int frame = 0; frame < 40 && simulation.liveCount() > 0; ++frame) {
            simulation.update(dt);
            // All 1000 slots are checked after every update, dead ones included.
            for (int s = 0; s < 1000; ++s) {
                const float speed = glm::length(simulation.particle(s).velocity);
                ASSERT_LE(speed, 1.0f + 1e-6f) << "slot " << s << " dt " << dt;
                fastest = std::max(fastest, speed);
            }
        }
    }
    EXPECT_GT(fastest, 0.999f) << "the pushes should have reached the limit";
}

TEST_F(Particles, UpdateUploadsEveryParticleLiveAtItsStartInSlotOrder)
{
    simulation.alignFlowField(glm::vec3(0, 0, 1), glm::vec3(1, 0, 0));
    simulation.emit(glm::vec3(0.1f, 0.2f, 0.3f));
    // One update of 0.6 s takes life from 1 to 0.1, a decay of 1.5 per second.
    simulation.update(0.6f);  // life 1 -> 0.1
    simulation.emit(glm::vec3(0.4f, 0.5f, 0.6f));
    simulation.emit(glm::vec3(0.7f, 0.8f, 0.9f));

    // The upload takes each particle live at the start of the update. The one that dies here is
    // still sent, with its life of 0.1, and the two new ones are sent at life 1.
    simulation.update(0.1f);  // the first one dies in this update
    ASSERT_EQ(simulation.uploadCount(), 3);
    EXPECT_EQ(simulation.liveCount(), 2);
    const float lives[] = {0.1f, 1.0f, 1.0f};
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(simulation.centres()[k], simulation.particle(k).position) << k;
        EXPECT_NEAR(simulation.colours()[k].w, lives[k], 1e-6f) << k;
        // The colour carries no rgb; its alpha holds the remaining life as of the start of the
        // update.
        EXPECT_EQ(glm::vec3(simulation.colours()[k]), glm::vec3(0.0f)) << k;
    }
    EXPECT_LE(simulation.particle(0).life, 0.0f);
    EXPECT_EQ(simulation.oldestSlot(), 1);

    simulation.update(0.1f);
    ASSERT_EQ(simulation.uploadCount(), 2);
    EXPECT_EQ(simulation.centres()[0], simulation.particle(1).position) << "packed from the first entry";
    // This particle started at life 1 and lost 1.5 * 0.1 = 0.15 in the previous update.
    EXPECT_NEAR(simulation.colours()[0].w, 0.85f, 1e-6f);
}

TEST_F(Particles, AParticleEmittedBeforeAnyBurstDriftsUnsteered)
{
    simulation.emit(glm::vec3(0.3f, 0.3f, 0.3f));
    // A flowField of -1 marks a particle emitted with no aligned field. update neither pushes nor
    // moves it.
    EXPECT_EQ(simulation.particle(0).flowField, -1);
    simulation.update(0.1f);
    EXPECT_EQ(simulation.particle(0).position, glm::vec3(0.3f));
    EXPECT_EQ(simulation.particle(0).velocity, glm::vec3(0.0f));
}
