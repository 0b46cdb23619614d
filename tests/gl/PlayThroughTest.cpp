// The shipped level played from start to end with the player's own controls, following the
// route its walkthrough describes (data/levels/level1-walkthrough.md).
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "PlayerBot.h"
#include "ScreenPixels.h"

namespace {

std::string shippedLevel()
{
    std::ifstream file(std::string(VELLMORA_DATA_DIR) + "/levels/level1.vml");
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// The shipped level with its light map, in a fixture folder.
class ShippedLevel : public testing::Test {
protected:
    ShippedLevel() : driver(shippedLevel(), FixtureShapes::Shipped), bot(driver) {}

    Platform& platform(const std::string& name)
    {
        for (Platform& p : driver.level().platforms)
            if (p.name == name)
                return p;
        throw std::runtime_error("no platform " + name);
    }

    // A point on the top of a platform, offset from its centre.
    std::function<glm::vec3()> topOf(const std::string& name, glm::vec2 offset = glm::vec2(0.0f))
    {
        return [this, name, offset] {
            const Platform& p = platform(name);
            return p.position + glm::vec3(offset, p.size.z / 2);
        };
    }

    const PlayerBody& body() { return driver.body(); }

    float hudLitAroundCentre()
    {
        driver.run({}, 1.0 / 60, 1, FrameParts::SimulationAndRendering);
        return ScreenPixels::ofFramebuffer(driver.game.renderer().hudTarget().framebuffer)
            .litFraction(440, 200, 840, 460);
    }

    GameDriver driver;
    PlayerBot bot;
};

}  // namespace

TEST_F(ShippedLevel, PlaysFromTheStartToTheEnd)
{
    ASSERT_TRUE(bot.waitFor([&] { return body().movementState == MovementState::Grounded; }, 2.0));

    // Stepping stones north of the start.
    ASSERT_TRUE(bot.walkTo(topOf("start", {0, 2.3f})()));
    ASSERT_TRUE(bot.jumpTo(topOf("firstStone")));
    ASSERT_TRUE(bot.jumpTo(topOf("secondStone")));

    // The ferry swings north and south: board it near, leave it far.
    Platform& northFerry = platform("northFerry");
    ASSERT_TRUE(bot.waitFor([&] { return northFerry.position.y < northFerry.basePosition.y - 2.2f; }));
    ASSERT_TRUE(bot.jumpTo(topOf("northFerry")));
    ASSERT_TRUE(bot.ride(topOf("northFerry"), [&] { return northFerry.position.y > northFerry.basePosition.y + 2.2f; }));
    ASSERT_TRUE(bot.jumpTo(topOf("ferryLanding")));

    // East across the second ferry.
    Platform& eastFerry = platform("eastFerry");
    ASSERT_TRUE(bot.walkTo(topOf("ferryLanding", {1.1f, 0})()));
    ASSERT_TRUE(bot.waitFor([&] { return eastFerry.position.x < eastFerry.basePosition.x - 2.2f; }));
    ASSERT_TRUE(bot.jumpTo(topOf("eastFerry")));
    ASSERT_TRUE(bot.ride(topOf("eastFerry"), [&] { return eastFerry.position.x > eastFerry.basePosition.x + 2.2f; }));
    ASSERT_TRUE(bot.jumpTo(topOf("eastLanding")));

    // Up the lift to the upper terrace.
    Platform& lift = platform("lift");
    ASSERT_TRUE(bot.walkTo(topOf("eastLanding", {0, 1.1f})()));
    ASSERT_TRUE(bot.waitFor([&] {
        const float top = lift.position.z + lift.size.z / 2;
        return top > 0.6f && top < 1.3f && lift.position.z < lift.basePosition.z;
    }));
    ASSERT_TRUE(bot.jumpTo(topOf("lift")));
    ASSERT_TRUE(bot.ride(topOf("lift", {0, 1.1f}), [&] { return lift.position.z > lift.basePosition.z + 2.8f; }));
    ASSERT_TRUE(bot.jumpTo(topOf("upperTerrace", {0, -1.5f})));

    // The ghost bridge west of the terrace appears when the trigger on the pillar is shot.
    Trigger& bridgeTrigger = driver.level().triggers[0];
    ASSERT_FALSE(platform("ghostBridgeEast").active);
    ASSERT_TRUE(bot.walkTo(topOf("upperTerrace", {-2.0f, 0})()));
    for (int attempt = 0; attempt < 3 && !bridgeTrigger.isTriggered; ++attempt) {
        bot.shootAt(bridgeTrigger.position, false);
        bot.waitFor([&] { return bridgeTrigger.isTriggered; }, 2.5);
    }
    ASSERT_TRUE(bridgeTrigger.isTriggered);
    ASSERT_TRUE(platform("ghostBridgeEast").active && platform("ghostBridgeWest").active);

    ASSERT_TRUE(bot.jumpTo(topOf("ghostBridgeEast", {2.0f, 0})));
    ASSERT_TRUE(bot.walkTo(topOf("ghostBridgeWest", {-3.0f, 0})()));
    ASSERT_TRUE(bot.walkTo(topOf("plateTerrace", {0, 0})()));

    // The plate grants the teleport shot; the end island is too far for any jump.
    ASSERT_TRUE(bot.walkTo(driver.level().pressurePlates[0].position));
    ASSERT_TRUE(body().hasAbility);
    const glm::vec3 islandTop = topOf("endIsland", {0, -1.0f})();
    bot.shootAt(islandTop + glm::vec3(0, 0, 0.1f), true);
    ASSERT_TRUE(bot.waitFor([&] { return body().position.y > 45.0f; }, 4.0)) << "teleported";
    ASSERT_TRUE(bot.waitFor([&] { return body().movementState == MovementState::Grounded; }, 3.0));

    ASSERT_TRUE(bot.walkTo(driver.level().endPosition));
    EXPECT_TRUE(driver.player().hasWon());
    EXPECT_GT(hudLitAroundCentre(), 0.03f) << "You won";
    EXPECT_LT(bot.elapsed(), 300.0) << "a route of a few minutes";
}

TEST_F(ShippedLevel, FallingOffShowsDeathAndSpaceRestartsAboveTheStart)
{
    ASSERT_TRUE(bot.waitFor([&] { return body().movementState == MovementState::Grounded; }, 2.0));
    EXPECT_EQ(hudLitAroundCentre(), 0.0f);
    bot.walkTo(glm::vec3(-8.0f, 0.0f, 0.0f), 3.0);  // off the west edge
    ASSERT_TRUE(bot.waitFor([&] { return body().dead; }, 5.0));
    EXPECT_GT(hudLitAroundCentre(), 0.03f) << "You died, Press space to restart";

    bot.tap(GameKey::Space);
    EXPECT_FALSE(body().dead);
    // Put 2 above the start; the revive keeps the velocity, so this frame's step moves it on a little.
    EXPECT_NEAR(body().position.x, 0.0f, 0.01f);
    EXPECT_NEAR(body().position.y, 0.0f, 0.01f);
    EXPECT_LE(body().position.z, 2.5f);
    EXPECT_GT(body().position.z, 1.5f);
    ASSERT_TRUE(bot.waitFor([&] { return body().movementState == MovementState::Grounded; }, 3.0));
    EXPECT_FLOAT_EQ(body().position.z, 1.5f) << "standing on the start";
    EXPECT_EQ(hudLitAroundCentre(), 0.0f);
}
