/*
 * Exercises the player body through GameDriver. GameDriver steps either `floorLevel` or a level
 * written inline as JSON, using held-key snapshots and a fixed frame time. Walking is judged by
 * the speed it settles at across frame rates. Jumping is judged by peak height and by whether the
 * body lands again. Collisions are judged by the position, velocity and movementState the body is
 * left in. Most tests first run 0.2 seconds with no input so the body has landed before the
 * measured part begins.
 */
#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

#include "GameDriver.h"

namespace {

// Uses only x and y, so vertical motion never enters the walking figures.
double horizontalSpeed(const PlayerBody& body)
{
    return std::hypot(body.velocity.x, body.velocity.y);
}

}  // namespace

TEST(Walking, SettlesAtTheSameSpeedAtEveryFrameRate)
{
    // The diagonal figure 5.602 is about 1.414 times the straight 3.961, so holding W and D
    // together is expected to be faster than W alone.
    struct Case {
        std::initializer_list<GameKey> keys;
        double speed;
    } cases[] = {{{GameKey::W}, 3.961}, {{GameKey::W, GameKey::D}, 5.602}};
    for (const Case& c : cases)
        for (double framesPerSecond : {30.0, 60.0, 144.0, 1000.0}) {
            GameDriver driver(floorLevel);
            const double dt = 1.0 / framesPerSecond;
            // The body lands first, then holds the keys a full second before `from` is taken. That
            // leaves only the settled speed in the 2-second span measured next.
            driver.runFor({}, 0.2, dt);
            driver.runFor(holding(c.keys), 1.0, dt);
            const glm::vec3 from = driver.body().position;
            driver.runFor(holding(c.keys), 2.0, dt);
            const glm::vec3 to = driver.body().position;
            const double speed = std::hypot(to.x - from.x, to.y - from.y) / 2.0;
            // A 1% tolerance allows about ±0.04 units per second for W alone, the same at 30 and
            // at 1000 frames per second.
            EXPECT_NEAR(speed, c.speed, c.speed * 0.01) << framesPerSecond << " frames per second";
            EXPECT_EQ(driver.body().movementState, MovementState::Grounded);
        }
}

TEST(Walking, OppositeKeysCancel)
{
    GameDriver driver(floorLevel);
    // Forward and back held together must leave no net motion; y is checked because the body faces
    // +y at startOrientation 0.
    driver.runFor(holding({GameKey::W, GameKey::S}), 1.0, 1.0 / 60);
    EXPECT_NEAR(horizontalSpeed(driver.body()), 0.0, 1e-4);
    EXPECT_NEAR(driver.body().position.y, 0.0f, 1e-4f);
}

TEST(Jumping, HeldRisesAboutOnePointSevenSevenAndATapRisesLess)
{
    // Holds Space for the first `heldSeconds` of a 2-second run at 60 frames per second and tracks
    // the highest z. It requires the body to be back at its resting z, then returns the peak above
    // it.
    auto peakOfJump = [](double heldSeconds) {
        GameDriver driver(floorLevel);
        const double dt = 1.0 / 60;
        driver.runFor({}, 0.2, dt);
        const float ground = driver.body().position.z;
        float peak = ground;
        for (double t = 0.0; t < 2.0; t += dt) {
            driver.run(t < heldSeconds ? holding({GameKey::Space}) : InputSnapshot{}, dt);
            peak = std::max(peak, driver.body().position.z);
        }
        EXPECT_NEAR(driver.body().position.z, ground, 1e-4f) << "landed again";
        return peak - ground;
    };
    // Holding for a whole second reaches about 1.77. A 0.05-second tap, three frames, must stay
    // under 1.2, so the rise depends on how long the key is held.
    EXPECT_NEAR(peakOfJump(1.0), 1.77f, 0.06f);
    EXPECT_LT(peakOfJump(0.05), 1.2f);
}

TEST(Jumping, HoldingTheKeyThroughALandingDoesNotJumpAgain)
{
    GameDriver driver(floorLevel);
    const double dt = 1.0 / 60;
    driver.runFor({}, 0.2, dt);
    const float ground = driver.body().position.z;
    // By 1.5 seconds the first jump has landed. The following 60 frames with Space still held must
    // stay grounded, so a second jump needs the key released first.
    driver.runFor(holding({GameKey::Space}), 1.5, dt);
    for (int frame = 0; frame < 60; ++frame) {
        driver.run(holding({GameKey::Space}), dt);
        ASSERT_NEAR(driver.body().position.z, ground, 1e-4f) << "frame " << frame;
        ASSERT_EQ(driver.body().movementState, MovementState::Grounded);
    }
}

TEST(Jumping, ALowCeilingStopsTheRise)
{
    // The head (2 above the feet) reaches 2.5 at rest; the ceiling's underside is at 3.
    GameDriver driver(R"({
      "lightMapSize": 1, "lightMapPath": "light.tga", "end": [0, 100, 50], "start": [0, 0, 0.5],
      "startOrientation": 0, "endLightMapIndex": 0,
      "platforms": [{"type": "Floor", "name": "floor", "position": [0, 0, 0], "lightMapIndex": 0},
                    {"type": "Block", "name": "ceiling", "position": [0, 0, 3.5], "lightMapIndex": 0}]
    })");
    const double dt = 1.0 / 60;
    driver.runFor({}, 0.2, dt);
    float highestHead = 0.0f;
    bool sawStoppedRise = false;
    for (int frame = 0; frame < 30; ++frame) {
        driver.run(holding({GameKey::Space}), dt);
        const PlayerBody& body = driver.body();
        // position.z is the body's centre (1.5 at rest on the floor, as the resting test shows),
        // so half of size.z on top gives the head.
        highestHead = std::max(highestHead, body.position.z + body.size.z / 2);
        // Checked on every frame, since the frame where a jumping body's vertical speed is exactly
        // zero is the one to catch.
        sawStoppedRise |= body.movementState == MovementState::Jumping && body.velocity.z == 0.0f;
    }
    EXPECT_TRUE(sawStoppedRise) << "the push-out zeroes the upward speed";
    // Lets the head pass the underside at 3 by at most 0.06.
    EXPECT_LE(highestHead, 3.0f + 0.06f);
    driver.runFor({}, 1.0, dt);
    EXPECT_EQ(driver.body().movementState, MovementState::Grounded);
}

TEST(Collision, RestingOnATopStaysGroundedWithoutSinking)
{
    GameDriver driver(floorLevel);
    driver.runFor({}, 0.2, 1.0 / 60);
    for (int frame = 0; frame < 120; ++frame) {
        driver.run({}, 1.0 / 60);
        ASSERT_EQ(driver.body().movementState, MovementState::Grounded);
        // 1.5 is the centre of a body 2 tall standing on the floor's top at 0.5. An exact float
        // check fails at the first frame of any sinking.
        ASSERT_FLOAT_EQ(driver.body().position.z, 1.5f);
    }
}

TEST(Collision, WalkingOffAnEdgeStartsTheFallFromRest)
{
    GameDriver driver(R"({
      "lightMapSize": 1, "lightMapPath": "light.tga", "end": [0, 100, 50], "start": [0, 0, 0.5],
      "startOrientation": 0, "endLightMapIndex": 0,
      "platforms": [{"type": "Block", "name": "ledge", "position": [0, 0, 0], "lightMapIndex": 0}]
    })");
    const double dt = 1.0 / 60;
    driver.runFor({}, 0.2, dt);
    for (int frame = 0; frame < 120; ++frame) {
        driver.run(holding({GameKey::W}), dt);
        if (driver.body().movementState == MovementState::Falling) {
            // This is the first falling frame after leaving the ledge, so vertical speed must
            // still be exactly 0.
            EXPECT_EQ(driver.body().velocity.z, 0.0f) << "landing zeroed it";
            driver.run({}, dt);
            // One frame of gravity from rest: -8.5 × (1/60) ≈ -0.1417.
            EXPECT_NEAR(driver.body().velocity.z, -8.5f * dt, 1e-5);
            return;
        }
    }
    FAIL() << "never walked off the ledge";
}

TEST(Collision, AWallStopsOnlyTheVelocityIntoIt)
{
    // The wall's face is at x = 1.5 (y from 1 to 5); the player walks diagonally into it, +x and +y.
    GameDriver driver(R"({
      "lightMapSize": 1, "lightMapPath": "light.tga", "end": [0, 100, 50], "start": [0, 0, 0.5],
      "startOrientation": 0, "endLightMapIndex": 0,
      "platforms": [{"type": "Floor", "name": "floor", "position": [0, 0, 0], "lightMapIndex": 0},
                    {"type": "Wall", "name": "wall", "position": [2, 3, 2.5], "lightMapIndex": 0}]
    })");
    const double dt = 1.0 / 60;
    driver.runFor({}, 0.2, dt);
    driver.runFor(holding({GameKey::W, GameKey::D}), 0.6, dt);
    const PlayerBody& body = driver.body();
    // The face at 1.5 less the body's half-width of 0.25 gives 1.25.
    EXPECT_FLOAT_EQ(body.position.x, 1.25f) << "pushed back to the face";
    EXPECT_EQ(body.velocity.x, 0.0f);
    EXPECT_GT(body.velocity.y, 3.0f) << "still sliding along the wall";
}

TEST(Collision, ASidewaysPlatformDoesNotCarryTheBody)
{
    GameDriver driver(R"({
      "lightMapSize": 1, "lightMapPath": "light.tga", "end": [0, 100, 50], "start": [0, 0, 0.5],
      "startOrientation": 0, "endLightMapIndex": 0,
      "platforms": [{"type": "Block", "name": "slider", "position": [0, 0, 0], "movement": [4, 0, 0],
                     "lightMapIndex": 0}]
    })");
    const double dt = 1.0 / 60;
    bool wasGrounded = false;
    for (int frame = 0; frame < 240; ++frame) {
        driver.run({}, dt);
        wasGrounded |= driver.body().movementState == MovementState::Grounded;
        // Stops at the first fall after having stood on the slider, so the initial drop from the
        // start does not end the loop.
        if (wasGrounded && driver.body().movementState == MovementState::Falling)
            break;
        // While the slider moves along x under it, the body's x must not change from 0.
        ASSERT_NEAR(driver.body().position.x, 0.0f, 1e-6f);
    }
    EXPECT_TRUE(wasGrounded);
    EXPECT_EQ(driver.body().movementState, MovementState::Falling) << "the platform slid away";
}

TEST(Collision, AnInactivePlatformLetsTheBodyFallThrough)
{
    // The crystal starts untriggered and lists "ghost", so the block is inactive and the body
    // drops through it within a second.
    GameDriver driver(R"({
      "lightMapSize": 1, "lightMapPath": "light.tga", "end": [0, 100, 50], "start": [0, 0, 0.5],
      "startOrientation": 0, "endLightMapIndex": 0,
      "platforms": [{"type": "Block", "name": "ghost", "position": [0, 0, 0], "lightMapIndex": 0}],
      "triggers": [{"type": "Crystal", "isTriggered": false, "triggers": ["ghost"], "position": [5, 5, 5],
                    "lightMapIndex": 0}]
    })");
    driver.runFor({}, 1.0, 1.0 / 60);
    EXPECT_LT(driver.body().position.z, 0.0f);
    EXPECT_EQ(driver.body().movementState, MovementState::Falling);
}

TEST(DeathAndRevive, TheWorldStandsStillUntilSpaceRevivesAboveTheStart)
{
    GameDriver driver(R"({
      "lightMapSize": 1, "lightMapPath": "light.tga", "end": [0, 100, 50], "start": [0, 0, 0.5],
      "startOrientation": 0, "endLightMapIndex": 0,
      "platforms": [{"type": "Block", "name": "mover", "position": [10, 0, 0], "movement": [0, 3, 0],
                     "lightMapIndex": 0}]
    })");
    const double dt = 1.0 / 60;
    // There is no floor under the start, so the body falls until it dies.
    while (!driver.body().dead)
        driver.run({}, dt);
    const glm::vec3 moverAtDeath = driver.level().platforms[0].position;
    const glm::vec3 velocityAtDeath = driver.body().velocity;
    // The mover at x = 10 must not move in the 2 seconds after death.
    driver.runFor({}, 2.0, dt);
    EXPECT_EQ(driver.level().platforms[0].position, moverAtDeath);
    EXPECT_TRUE(driver.body().dead);

    driver.run(holding({GameKey::Space}), dt);
    EXPECT_FALSE(driver.body().dead);
    // The revive comes before this frame's update, which then falls for one step.
    EXPECT_NEAR(driver.body().position.z, 2.5f, 0.3f);
    EXPECT_EQ(driver.body().position.x, 0.0f);
    EXPECT_LT(driver.body().velocity.z, velocityAtDeath.z) << "the fall speed is kept";
    EXPECT_NE(driver.level().platforms[0].position, moverAtDeath) << "the world moves again";
}
