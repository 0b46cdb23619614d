// One frame that lasts seconds (a stall: a dragged window, a breakpoint, a sleeping machine) is
// taken whole: nothing limits the time step, so the world jumps ahead by the full stall, and a
// falling body may pass through a thin platform. Nothing may become NaN or infinite on the way.
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include <gtest/gtest.h>

#include "FiniteState.h"
#include "GameDriver.h"
#include "gameplay/ParticleSystem.h"

namespace {

constexpr double frame = 1.0 / 60;

std::string shippedLevel()
{
    std::ifstream file(std::string(VELLMORA_DATA_DIR) + "/levels/level1.vml");
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

std::string faultsOf(GameDriver& driver)
{
    std::string text;
    for (const std::string& fault : FiniteState::faultsIn(driver.player(), driver.level(), particles.simulation()))
        text += fault + "\n";
    return text;
}

InputSnapshot clicking(bool left, bool right, double cursorY = 360.0)
{
    InputSnapshot input;
    input.leftButton = left;
    input.rightButton = right;
    input.cursorY = cursorY;
    return input;
}

// Looks down at the start platform and fires until a shot has burst there, then fires a few more
// level shots that are still in flight.
void shotsAndBurstInFlight(GameDriver& driver)
{
    driver.run(clicking(false, false, 560.0), frame);  // pitch down by 200 quarter degrees
    for (int attempt = 0; attempt < 5 && particles.simulation().liveCount() == 0; ++attempt) {
        driver.run(clicking(true, false), frame);
        driver.run({}, frame, 40);
    }
    driver.run(clicking(false, false, 160.0), frame);  // level again
    for (int shot = 0; shot < 3; ++shot) {
        driver.run(clicking(true, false), frame);
        driver.run({}, frame, 3);
    }
}

// Warps to the terrace with the teleport plate (the third warp), steps onto the plate and fires
// one teleport shot ahead.
void teleportShotInFlight(GameDriver& driver)
{
    for (int warp = 0; warp < 3; ++warp) {
        driver.run(holding({GameKey::J}), frame);
        driver.run({}, frame);
    }
    driver.run({}, frame, 30);
    for (int step = 0; step < 120 && !driver.body().hasAbility; ++step)
        driver.run(holding({GameKey::W}), frame);
    driver.run(clicking(false, true), frame);
    driver.run({}, frame, 2);
}

struct Situation {
    const char* name;
    std::function<void(GameDriver&)> prepare;
    std::function<bool(GameDriver&)> reached;
    InputSnapshot heldThroughTheStall;
};

const Situation situations[] = {
    {"standing", [](GameDriver&) {},
     [](GameDriver& d) { return d.body().movementState == MovementState::Grounded; }, {}},
    {"walking", [](GameDriver& d) { d.run(holding({GameKey::W, GameKey::D}), frame, 20); },
     [](GameDriver& d) { return glm::length(glm::vec2(d.body().velocity)) > 1.0f; }, holding({GameKey::W, GameKey::D})},
    {"rising in a jump", [](GameDriver& d) { d.run(holding({GameKey::Space}), frame, 5); },
     [](GameDriver& d) { return d.body().movementState == MovementState::Jumping; }, holding({GameKey::Space})},
    {"falling after a jump",
     [](GameDriver& d) {
         d.run(holding({GameKey::Space}), frame, 10);
         d.run({}, frame, 5);
     },
     [](GameDriver& d) { return d.body().movementState == MovementState::Falling; }, {}},
    {"shots and a burst in flight", shotsAndBurstInFlight,
     [](GameDriver& d) { return particles.simulation().liveCount() > 0 && !d.body().projectiles.empty(); }, {}},
    {"teleport shot in flight", teleportShotInFlight,
     [](GameDriver& d) {
         const auto* teleport = dynamic_cast<const TeleportProjectileAbility*>(d.body().ability.get());
         return teleport != nullptr && !teleport->shots().empty();
     },
     {}},
    {"dead",
     [](GameDriver& d) {
         d.body().position.z = -20.0f;
         d.run({}, frame, 2);
     },
     [](GameDriver& d) { return d.body().dead; }, {}},
};

}  // namespace

class LongFrame : public testing::Test {
protected:
    LongFrame() : driver(shippedLevel(), FixtureShapes::Shipped)
    {
        driver.run({}, frame, 60);  // landed on the start platform
    }

    Platform& platform(const std::string& name)
    {
        for (Platform& p : driver.level().platforms)
            if (p.name == name)
                return p;
        throw std::runtime_error("no platform " + name);
    }

    GameDriver driver;
};

TEST_F(LongFrame, AdvancesTheWorldByTheWholeStall)
{
    ASSERT_EQ(driver.body().movementState, MovementState::Grounded);
    const glm::vec3 standing = driver.body().position;
    Platform& ferry = platform("northFerry");
    const float ferryTime = ferry.moveTime;
    const float endTime = driver.level().endTime;

    driver.run({}, 5.0);

    EXPECT_FLOAT_EQ(driver.player().lastFrameTime, 5.0f);
    EXPECT_NEAR(ferry.moveTime, ferryTime + 5.0f, 1e-4f);
    EXPECT_NEAR(driver.level().endTime, endTime + 5.0f, 1e-4f);
    const glm::vec3 expected = ferry.basePosition + std::sin(0.4f * ferry.moveTime) * ferry.movement;
    EXPECT_NEAR(ferry.position.y, expected.y, 1e-4f);
    EXPECT_EQ(driver.body().movementState, MovementState::Grounded) << "standing bodies feel no gravity";
    EXPECT_EQ(driver.body().position, standing);
    EXPECT_EQ(faultsOf(driver), "");
}

TEST_F(LongFrame, AFallingBodyMayPassThroughThePlatformBelowAndDie)
{
    driver.run(holding({GameKey::Space}), frame, 10);
    driver.run({}, frame, 5);
    ASSERT_EQ(driver.body().movementState, MovementState::Falling);

    driver.run({}, 5.0);  // 8.5 / 2 x 25: over a hundred units of fall in one step
    EXPECT_TRUE(driver.body().dead);
    EXPECT_EQ(faultsOf(driver), "");

    driver.run(holding({GameKey::Space}), frame);
    driver.run({}, frame, 120);
    EXPECT_FALSE(driver.body().dead);
    EXPECT_EQ(driver.body().movementState, MovementState::Grounded) << "back on the start platform";
    EXPECT_EQ(faultsOf(driver), "");
}

TEST_F(LongFrame, EndsBurstsAndRemovesShotsThatFlewOutOfRange)
{
    shotsAndBurstInFlight(driver);
    ASSERT_GT(particles.simulation().liveCount(), 0);
    ASSERT_FALSE(driver.body().projectiles.empty());

    driver.run({}, 2.0);  // particles lose 1.5 of their life of 1 per second; shots fly 24 units
    EXPECT_EQ(particles.simulation().liveCount(), 0);
    driver.run({}, 2.0);
    EXPECT_TRUE(driver.body().projectiles.empty());
    EXPECT_EQ(faultsOf(driver), "");
}

TEST(AnyLongFrame, LeavesNothingNonFiniteInAnySituation)
{
    // Each stall on a fresh game: the level, the player and the shots of the one before are gone.
    for (const Situation& situation : situations)
        for (const double stall : {5.0, 3600.0}) {
            SCOPED_TRACE(std::string(situation.name) + ", a stall of " + std::to_string(stall) + " s");
            GameDriver game(shippedLevel(), FixtureShapes::Shipped);
            game.run({}, frame, 60);
            situation.prepare(game);
            ASSERT_TRUE(situation.reached(game));
            game.run(situation.heldThroughTheStall, stall);
            EXPECT_EQ(faultsOf(game), "") << "right after the stall";
            game.run(situation.heldThroughTheStall, frame, 30);
            game.run({}, frame, 1, FrameParts::SimulationAndRendering);
            EXPECT_EQ(faultsOf(game), "") << "after the frames that follow";
        }
}
