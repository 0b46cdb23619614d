/*
 * Tests the runtime level objects: light-map tile placement, box collision, movement over time,
 * trigger toggling, pressure plates and how copies point at their materials. Shapes are bare
 * GeometryEntry boxes with only a size, and emptyLevel gives a Level whose end object sits at (0,
 * 100, 0), away from the objects the tests add. Triggers hold raw pointers to their target
 * platforms, so a target must stay at its address while the trigger is used.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "world/Level.h"

namespace {

// Only the size is set; every other shape field keeps its default.
GeometryEntry boxShape(glm::vec3 size)
{
    GeometryEntry shape;
    shape.size = size;
    return shape;
}

// A block is 2 x 2 x 1, so its half extents are 1, 1 and 0.5.
const GeometryEntry block = boxShape({2, 2, 1});
const GeometryEntry slab = boxShape({1, 1, 0.2f});
const GeometryEntry crystal = boxShape({0.5f, 0.5f, 0.5f});

Level emptyLevel()
{
    return Level(Platform(boxShape({1, 1, 1}), {0, 100, 0}, "End", 1, 0, glm::vec3(0.0f)), glm::vec3(0.0f),
                 {0, 100, 0}, 0.0f, 0);
}

// Targets are raw pointers, so the platforms they point at must not move or be destroyed while the
// trigger is used.
Trigger makeTrigger(bool triggered, std::vector<Platform*> targets, glm::vec3 position = {5, 5, 5})
{
    return Trigger(crystal, PlatformMaterial(7, 0, glm::vec3(0.0f)), 1, 0, position, triggered, std::move(targets),
                   glm::vec3(0.0f));
}

}  // namespace

TEST(LightMapTiles, ColumnAndRowOfTheTileIndex)
{
    struct Case {
        int size, index;
        float scale;
        glm::vec2 position;
    } cases[] = {{4, 6, 0.25f, {0.5f, 0.25f}}, {1, 0, 1.0f, {0, 0}}, {5, 19, 0.2f, {0.8f, 0.6f}}, {3, 2, 1 / 3.0f, {2 / 3.0f, 0}}};
    for (const Case& c : cases) {
        const Platform platform(block, glm::vec3(0.0f), "p", c.size, c.index, glm::vec3(0.0f));
        EXPECT_FLOAT_EQ(platform.lightMapScale, c.scale) << c.size << ", " << c.index;
        EXPECT_FLOAT_EQ(platform.lightMapPosition.x, c.position.x) << c.size << ", " << c.index;
        EXPECT_FLOAT_EQ(platform.lightMapPosition.y, c.position.y) << c.size << ", " << c.index;
    }
}

TEST(PlatformCollides, StrictOverlapOfActivePlatformsOnly)
{
    Platform platform(block, glm::vec3(0.0f), "p", 1, 0, glm::vec3(0.0f));
    // The block's half width 1 plus the box's 0.5 is exactly 1.5, so equal distance counts as no
    // overlap; along z 0.5 + 0.5 meets 1.0 the same way.
    EXPECT_FALSE(platform.collides({1.5f, 0, 0}, {1, 1, 1})) << "touching is not overlapping";
    EXPECT_TRUE(platform.collides({1.49f, 0, 0}, {1, 1, 1}));
    EXPECT_FALSE(platform.collides({0, 0, 1.0f}, {1, 1, 1}));
    platform.active = false;
    EXPECT_FALSE(platform.collides({0, 0, 0}, {1, 1, 1}));
}

TEST(PlatformMovement, SwingsAlongItsMovementOnASine)
{
    Platform platform(block, {1, 2, 3}, "p", 1, 0, {0, 0, 2});
    struct Step {
        float until;
        glm::vec3 position;
    } steps[] = {{0.0f, {1, 2, 3}}, {static_cast<float>(M_PI / 0.8), {1, 2, 5}}, {static_cast<float>(M_PI / 0.4), {1, 2, 3}}};
    float time = 0.0f;
    for (const Step& step : steps) {
        // advanceMovement takes the time since the last step, not the total time.
        platform.advanceMovement(step.until - time);
        time = step.until;
        EXPECT_NEAR(platform.position.z, step.position.z, 1e-4f) << "after " << time << " s";
        EXPECT_EQ(platform.basePosition, glm::vec3(1, 2, 3));
    }
}

TEST(TriggerToggle, SwitchesTargetsAndColoursBackAndForth)
{
    Platform target(block, glm::vec3(0.0f), "A", 1, 0, glm::vec3(0.0f));
    target.active = false;
    Trigger trigger = makeTrigger(false, {&target});
    EXPECT_EQ(trigger.ownMaterial.specularColor, glm::vec3(1, 1, 0.5f));

    trigger.toggle();
    EXPECT_TRUE(trigger.isTriggered);
    EXPECT_TRUE(target.active);
    EXPECT_EQ(trigger.ownMaterial.diffuseColor, glm::vec3(0, 1, 0));
    trigger.toggle();
    EXPECT_FALSE(target.active) << "hit twice: the initial state again";
    EXPECT_EQ(trigger.ownMaterial.diffuseColor, glm::vec3(1, 1, 1));
    EXPECT_EQ(trigger.ownMaterial.specularColor, glm::vec3(0, 0, 0));

    // A trigger built already triggered starts green specular on white diffuse, unlike the colours
    // toggle sets.
    Trigger lit = makeTrigger(true, {});
    EXPECT_EQ(lit.ownMaterial.specularColor, glm::vec3(0, 1, 0));
    EXPECT_EQ(lit.ownMaterial.diffuseColor, glm::vec3(1, 1, 1));
    lit.toggle();
    lit.toggle();
    EXPECT_EQ(lit.ownMaterial.diffuseColor, glm::vec3(0, 1, 0)) << "not its constructed colours";
    EXPECT_EQ(lit.ownMaterial.specularColor, glm::vec3(0, 1, 0));
}

// The box at 0.9 overlaps the wall, whose half width is 1, and both crystals: half widths 0.25 +
// 0.5 = 0.75 exceed their distances of 0.3 and 0.4.
TEST(LevelCollides, APlatformHitShieldsTheTriggerAndOneTestTogglesOneTrigger)
{
    Level level = emptyLevel();
    level.platforms.emplace_back(block, glm::vec3(0.0f), "wall", 1, 0, glm::vec3(0.0f));
    level.triggers.push_back(makeTrigger(false, {}, {1.2f, 0, 0}));
    level.triggers.push_back(makeTrigger(false, {}, {1.3f, 0, 0}));

    EXPECT_TRUE(level.collides({0.9f, 0, 0}, {1, 1, 1}));
    EXPECT_FALSE(level.triggers[0].isTriggered) << "the platform was hit first";

    level.platforms[0].active = false;
    EXPECT_TRUE(level.collides({0.9f, 0, 0}, {1, 1, 1}));
    EXPECT_TRUE(level.triggers[0].isTriggered);
    EXPECT_FALSE(level.triggers[1].isTriggered) << "the test stops at the first trigger";
    EXPECT_FALSE(level.collides({30, 0, 0}, {1, 1, 1}));
}

TEST(LevelUpdate, MovesTheEndTriggersAndPlatformsAndShowsGhosts)
{
    Level level = emptyLevel();
    level.platforms.emplace_back(block, glm::vec3(0.0f), "A", 1, 0, glm::vec3(1, 0, 0));
    // The pointer into platforms is taken after the last emplace_back; growing the list afterwards
    // would leave it dangling.
    level.triggers.push_back(makeTrigger(true, {&level.platforms[0]}));
    level.platforms[0].active = false;
    level.update(0.5f);
    // After 0.5 s the end bobs to 0.2 sin(0.5) and platform A's offset is sin(0.4 x 0.5) along its
    // movement (1, 0, 0).
    EXPECT_NEAR(level.end.position.z, 0.2f * std::sin(0.5f), 1e-6f);
    EXPECT_EQ(level.end.rotation, glm::vec3(0.25f, 0.35f, 0.3f));
    EXPECT_NEAR(level.platforms[0].position.x, std::sin(0.2f), 1e-6f);
    EXPECT_FALSE(level.platforms[0].platformMaterial().visible) << "drawn as a ghost";
    EXPECT_NEAR(level.triggers[0].rotation.z, 0.6f, 1e-6f) << "a lit trigger spins";
}

TEST(PressurePlates, LightWithinTheirWidthAndGrantTheAbilityOnce)
{
    Level level = emptyLevel();
    // A slab is 1 wide; the first plate has givesAbility 1, the second 0.
    level.pressurePlates.emplace_back(slab, PlatformMaterial(3, 0, glm::vec3(0.0f)), 1, 0, glm::vec3(0, 0, 0), 1);
    level.pressurePlates.emplace_back(slab, PlatformMaterial(3, 0, glm::vec3(0.0f)), 1, 0, glm::vec3(10, 0, 0), 0);
    const PressurePlate& decoy = level.pressurePlates[0];

    EXPECT_FALSE(level.stepOnPlates({0, 0, 0}, false)) << "givesAbility 1 grants nothing";
    EXPECT_EQ(decoy.ownMaterial.diffuseColor, glm::vec3(2, 2, 2));
    // At exactly 1 away the plate no longer lights and goes back to diffuse (1, 1, 1).
    EXPECT_FALSE(level.stepOnPlates({1, 0, 0}, false)) << "exactly its width away";
    EXPECT_EQ(decoy.ownMaterial.diffuseColor, glm::vec3(1, 1, 1));

    EXPECT_TRUE(level.stepOnPlates({10.5f, 0, 0}, false));
    EXPECT_FALSE(level.stepOnPlates({10.5f, 0, 0}, true)) << "granted once";
    EXPECT_EQ(level.pressurePlates[1].ownMaterial.diffuseColor, glm::vec3(2, 2, 2));
}

TEST(Copies, PlatesAndTriggersDrawWithTheirOwnMaterialAndPlatformsShareTheirs)
{
    Level level = emptyLevel();
    // Five appends make both vectors reallocate and copy their elements, so each copy must point
    // at its own material, not at the one it was copied from.
    for (int i = 0; i < 5; ++i) {  // the lists grow and copy their elements
        level.pressurePlates.emplace_back(slab, PlatformMaterial(3, 0, glm::vec3(0.0f)), 1, i, glm::vec3(i, 0, 0), 1);
        level.triggers.push_back(makeTrigger(false, {}));
    }
    for (const PressurePlate& plate : level.pressurePlates)
        EXPECT_EQ(plate.material, &plate.ownMaterial);
    for (const Trigger& trigger : level.triggers)
        EXPECT_EQ(trigger.material, &trigger.ownMaterial);

    const Platform original(block, glm::vec3(0.0f), "p", 1, 0, glm::vec3(0.0f));
    const Platform copy = original;
    // A copied platform keeps the same material pointer as its original.
    EXPECT_EQ(copy.material, original.material);
}
