/*
 * Tests projectiles on the `range` level, which is set out in the comment above it. The left-click
 * shot leaves on release and flies at 12. A hit on a trigger switches its platform and emits a
 * particle burst. A plate grants the teleport shot, which moves the body to where it strikes.
 * Particle state comes from the global `particles` object, so tests compare live counts or slots
 * against values taken before the shot.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "GameDriver.h"
#include "gameplay/ParticleSystem.h"
#include "gameplay/TeleportProjectileAbility.h"

namespace {

constexpr double dt = 1.0 / 60;

// The player stands on a floor at the origin facing +y; a crystal trigger floats 5 ahead at eye
// height and switches the platform "bridge"; a plate granting the teleport lies 3 to the right
// and a wall stands 8 to the right.
const char* range = R"({
  "lightMapSize": 1, "lightMapPath": "light.tga", "end": [0, 100, 50], "start": [0, 0, 0.5],
  "startOrientation": 0, "endLightMapIndex": 0,
  "platforms": [{"type": "Floor", "name": "floor", "position": [0, 0, 0], "lightMapIndex": 0},
                {"type": "Block", "name": "bridge", "position": [-10, 0, 0.5], "lightMapIndex": 0},
                {"type": "Wall", "name": "wall", "position": [8, 0, 2.5], "lightMapIndex": 0}],
  "triggers": [{"type": "Crystal", "isTriggered": false, "triggers": ["bridge"], "position": [0, 5, 2.1],
                "lightMapIndex": 0}],
  "pressurePlates": [{"type": "Plate", "givesAbility": 0, "position": [3, 0, 0.6], "lightMapIndex": 0}]
})";

// Sets only the mouse buttons; every other field keeps its default.
InputSnapshot clicking(bool left, bool right)
{
    InputSnapshot input;
    input.leftButton = left;
    input.rightButton = right;
    return input;
}

}  // namespace

TEST(Shooting, OneShotPerClickLeavingOnRelease)
{
    GameDriver driver(range);
    // The third argument repeats the frame that many times.
    driver.run({}, dt, 5);
    // Ten frames of holding fire nothing; the shot appears on the first frame after release and no
    // more follow.
    driver.run(clicking(true, false), dt, 10);
    EXPECT_TRUE(driver.body().projectiles.empty()) << "nothing while the button is held";
    driver.run({}, dt);
    ASSERT_EQ(driver.body().projectiles.size(), 1u);
    const Projectile& shot = driver.body().projectiles[0];
    EXPECT_NEAR(glm::length(shot.velocity), 12.0f, 1e-4f);
    driver.run({}, dt, 3);
    EXPECT_EQ(driver.body().projectiles.size(), 1u);
}

TEST(Shooting, AShotAtATriggerSwitchesItOnceAndBursts)
{
    GameDriver driver(range);
    driver.run({}, dt, 5);
    Trigger& trigger = driver.level().triggers[0];
    Platform& bridge = driver.level().platforms[1];
    EXPECT_FALSE(bridge.active);
    // The particle simulation is shared, so the burst is measured against the live count taken
    // here.
    const int liveBefore = particles.simulation().liveCount();

    driver.run(clicking(true, false), dt);
    driver.run({}, dt);
    // The crystal is 5 ahead, about 25 frames at 12 units per second, so 60 frames leaves room.
    for (int frame = 0; frame < 60 && !driver.body().projectiles[0].hit; ++frame)
        driver.run({}, dt);
    ASSERT_TRUE(driver.body().projectiles[0].hit);
    EXPECT_TRUE(trigger.isTriggered);
    EXPECT_TRUE(bridge.active);
    EXPECT_EQ(trigger.ownMaterial.diffuseColor, glm::vec3(0, 1, 0));

    int peak = 0;
    for (int frame = 0; frame < 40; ++frame) {
        driver.run({}, dt);
        peak = std::max(peak, particles.simulation().liveCount() - liveBefore);
    }
    EXPECT_TRUE(trigger.isTriggered) << "a hit projectile is never tested again";
    // The burst adds exactly 240 live particles at its peak over the 40 frames.
    EXPECT_EQ(peak, 240);
    EXPECT_TRUE(driver.body().projectiles.empty()) << "removed after its fade";
}

TEST(Shooting, AShotIntoEmptySpaceIsRemovedPastThirtyWithoutABurst)
{
    GameDriver driver(range);
    driver.run({}, dt, 5);
    InputSnapshot lookUp;
    // 150 pixels above the centre row 360, at a quarter degree per pixel, gives 37.5 degrees.
    lookUp.cursorY = 360 - 150;  // pitch up by about 37 degrees, away from everything
    driver.run(lookUp, dt);
    // The slot index would advance if anything were emitted.
    const int nextSlotBefore = particles.simulation().nextSlot();
    driver.run(clicking(true, false), dt);
    driver.run({}, dt);
    ASSERT_EQ(driver.body().projectiles.size(), 1u);
    bool removed = false;
    for (int frame = 0; frame < 600 && !removed; ++frame) {
        const glm::vec3 last = driver.body().projectiles[0].object.position;
        ASSERT_FALSE(driver.body().projectiles[0].hit);
        driver.run({}, dt);
        removed = driver.body().projectiles.empty();
        if (removed)
            EXPECT_GT(glm::distance(last, driver.body().position), 29.0f);
    }
    EXPECT_TRUE(removed);
    EXPECT_EQ(particles.simulation().nextSlot(), nextSlotBefore) << "nothing emitted";
}

TEST(Teleport, ThePlateGrantsItOnceAndAShotMovesTheBodyToTheStrikePoint)
{
    GameDriver driver(range);
    // A right click with no ability must do nothing and must not stay latched for later.
    driver.run(clicking(false, true), dt, 2);
    driver.run({}, dt);
    EXPECT_FALSE(driver.body().hasAbility);
    EXPECT_FALSE(driver.player().teleportLatch) << "the click was consumed";
    // Walking right for 0.75 seconds reaches the plate at x = 3; the 30 idle frames let the grant
    // happen.
    driver.runFor(holding({GameKey::D}), 0.75, dt);
    driver.run({}, dt, 30);
    ASSERT_TRUE(driver.body().hasAbility) << "stepped onto the plate";
    // Kept so the end of the test can tell a second grant from the first.
    const Ability* granted = driver.body().ability.get();

    InputSnapshot turnRight;
    // 360 pixels at a quarter degree each is 90 degrees, turning from +y to +x.
    turnRight.cursorX = 640 + 360;  // a quarter turn at a quarter degree per pixel: facing +x
    driver.run(turnRight, dt);
    driver.run(clicking(false, true), dt);
    driver.run({}, dt);
    const auto& shots = static_cast<const TeleportProjectileAbility&>(*driver.body().ability).shots();
    ASSERT_EQ(shots.size(), 1u);
    glm::vec3 strike(0.0f);
    // The loop stops once the body jumps past x = 5, which only the teleport does, or after 2
    // seconds. `strike` keeps the last position seen while the shot was marked hit.
    for (int frame = 0; frame < 120 && driver.body().position.x < 5.0f; ++frame) {
        if (!shots.empty() && shots[0].hit)
            strike = shots[0].object.position;
        driver.run({}, dt);
    }
    EXPECT_GT(strike.x, 6.5f) << "struck the wall";
    // Put at the strike point 1.5 higher, then pushed out of the wall by the next step.
    EXPECT_NEAR(driver.body().position.y, strike.y, 0.05f);
    // The wall centred at x = 8 has its face at 7.5, less the half-width 0.25.
    EXPECT_LT(driver.body().position.x, 7.25f + 1e-4f);
    EXPECT_EQ(driver.body().ability.get(), granted) << "granted once";

    // Dying and reviving keeps the ability.
    while (!driver.body().dead)
        driver.run(holding({GameKey::D}), dt);
    driver.run(holding({GameKey::Space}), dt);
    EXPECT_TRUE(driver.body().hasAbility);
}

TEST(Burst, ALevelShotBurstsWithoutNaN)
{
    GameDriver driver(range);
    const int firstNew = particles.simulation().nextSlot();
    // A burst at (1, 2, 3) flying along +x.
    burstIntoParticles(glm::vec3(1, 2, 3), glm::vec3(12, 0, 0));
    for (int i = 0; i < 240; ++i) {
        // Slots wrap at 1000, so the burst's 240 particles start at the slot recorded before it.
        const glm::vec3 p = particles.simulation().particle((firstNew + i) % 1000).position;
        ASSERT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z)) << i;
        const float radius = glm::distance(p, glm::vec3(1, 2, 3));
        // Each particle lies on one of two rings, radius 0.1 or 0.05, around the burst point.
        ASSERT_TRUE(std::abs(radius - 0.1f) < 1e-4f || std::abs(radius - 0.05f) < 1e-4f) << radius;
        ASSERT_NEAR(p.x, 1.0f, 1e-5f) << "in the plane across the flight";
    }
    // Ten frames of motion must still leave every burst particle finite.
    driver.run({}, dt, 10);
    for (int i = 0; i < 240; ++i) {
        const glm::vec3 p = particles.simulation().particle((firstNew + i) % 1000).position;
        ASSERT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z)) << i;
    }
}
