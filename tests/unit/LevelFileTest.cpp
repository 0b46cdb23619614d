/*
 * Tests the level reader, which turns level JSON text into a LevelRecord with lists of platform,
 * pressure-plate and trigger records. parseLevel takes the text and a file name, and levelWith
 * builds that text from a fixed valid top level plus any extra members. The cases cover missing
 * lists, defaults for absent fields, how numbers and booleans become integers and flags, and how
 * trigger target names are kept; the last test reads a real temporary file through readLevelFile.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "world/LevelFile.h"

namespace {

// Only the name handed to parseLevel; the text comes from levelWith, so no file at this path is
// needed.
const std::string levelFile = "levels/level1.vml";

// The comma is added only when members are given, keeping the JSON valid for an empty string.
std::string levelWith(const std::string& members)
{
    return R"({"lightMapSize": 4, "lightMapPath": "level1.png", "end": [1, 2, 3], "start": [-4, 5.5, 6],
               "startOrientation": 1.5, "endLightMapIndex": 7)" +
           (members.empty() ? "" : ", " + members) + "}";
}

// With no platforms, pressurePlates or triggers members, each list reads as empty instead of
// failing.
TEST(LevelFile, ReadsTheTopLevelAndNoListsAsEmpty)
{
    const LevelRecord level = parseLevel(levelWith(""), levelFile);
    EXPECT_EQ(level.lightMapSize, 4);
    EXPECT_EQ(level.lightMapPath, "level1.png");
    EXPECT_EQ(level.end, glm::vec3(1, 2, 3));
    EXPECT_EQ(level.start, glm::vec3(-4, 5.5f, 6));
    EXPECT_FLOAT_EQ(level.startOrientation, 1.5f);
    EXPECT_EQ(level.endLightMapIndex, 7);
    EXPECT_TRUE(level.platforms.empty());
    EXPECT_TRUE(level.pressurePlates.empty());
    EXPECT_TRUE(level.triggers.empty());
}

// Platform B has no movement and an unknown "colour" member, and the trigger has no "triggers"
// list; the expectations below show these read as zero movement, no error and no targets.
TEST(LevelFile, ReadsEachListInFileOrderWithDefaults)
{
    const LevelRecord level = parseLevel(levelWith(R"(
        "platforms": [
            {"type": "Block", "name": "A", "position": [1, 2, 3], "lightMapIndex": 2, "movement": [0, 0, 2]},
            {"type": "Slab", "name": "B", "position": [4, 5, 6], "lightMapIndex": 3, "colour": "ignored"}],
        "pressurePlates": [{"type": "Plate", "givesAbility": 1, "position": [7, 8, 9], "lightMapIndex": 4}],
        "triggers": [{"type": "Switch", "isTriggered": 0, "position": [0, 1, 0], "lightMapIndex": 5}])"),
                                         levelFile);
    ASSERT_EQ(level.platforms.size(), 2u);
    const PlatformRecord& first = level.platforms[0];
    EXPECT_EQ(first.type, "Block");
    EXPECT_EQ(first.name, "A");
    EXPECT_EQ(first.position, glm::vec3(1, 2, 3));
    EXPECT_EQ(first.movement, glm::vec3(0, 0, 2));
    EXPECT_EQ(first.lightMapIndex, 2);
    EXPECT_EQ(level.platforms[1].name, "B");
    EXPECT_EQ(level.platforms[1].movement, glm::vec3(0.0f));

    ASSERT_EQ(level.pressurePlates.size(), 1u);
    EXPECT_EQ(level.pressurePlates[0].type, "Plate");
    EXPECT_EQ(level.pressurePlates[0].givesAbility, 1);
    EXPECT_EQ(level.pressurePlates[0].position, glm::vec3(7, 8, 9));
    EXPECT_EQ(level.pressurePlates[0].lightMapIndex, 4);

    ASSERT_EQ(level.triggers.size(), 1u);
    const TriggerRecord& trigger = level.triggers[0];
    EXPECT_EQ(trigger.type, "Switch");
    EXPECT_FALSE(trigger.isTriggered);
    EXPECT_TRUE(trigger.targetNames.empty());
    EXPECT_EQ(trigger.movement, glm::vec3(0.0f));
    EXPECT_EQ(trigger.position, glm::vec3(0, 1, 0));
    EXPECT_EQ(trigger.lightMapIndex, 5);
}

// Each value is used both as a tile and as isTriggered: 2.9 gives tile 2 and -2.9 gives -2, and
// 0.5 truncates to 0 so it also reads as not triggered, while true reads as 1.
TEST(LevelFile, IntegersTruncateTowardZeroAndBooleansReadAsNumbers)
{
    struct Case {
        const char* value;
        int tile;
        bool triggered;
    };
    const Case cases[] = {
        {"2", 2, true},           {"2.9", 2, true},     {"-2.9", -2, true}, {"0.5", 0, false},
        {"-0.5", 0, false},       {"true", 1, true},    {"false", 0, false}, {"0", 0, false},
        {"2147483647", 2147483647, true}, {"-2147483648.7", -2147483647 - 1, true},
    };
    for (const auto& c : cases) {
        const std::string value = c.value;
        const LevelRecord level = parseLevel(
            levelWith(R"("triggers": [{"type": "T", "isTriggered": )" + value + R"(, "position": [0, 0, 0], "lightMapIndex": )" +
                      value + "}]"),
            levelFile);
        EXPECT_EQ(level.triggers[0].lightMapIndex, c.tile) << value;
        EXPECT_EQ(level.triggers[0].isTriggered, c.triggered) << value;
    }
}

// The platform list is not empty here, so target names are kept, including the empty name and the
// repeated "C".
TEST(LevelFile, KeepsTargetNamesInOrderWithRepeats)
{
    const LevelRecord level = parseLevel(levelWith(R"(
        "platforms": [{"type": "Block", "name": "A", "position": [0, 0, 0], "lightMapIndex": 0}],
        "triggers": [{"type": "T", "isTriggered": true, "triggers": ["C", "A", "", "C"],
                      "position": [0, 0, 0], "lightMapIndex": 0}])"),
                                         levelFile);
    EXPECT_EQ(level.triggers[0].targetNames, (std::vector<std::string>{"C", "A", "", "C"}));
    EXPECT_TRUE(level.triggers[0].isTriggered);
}

TEST(LevelFile, TargetNamesAreNotLookedAtWithoutPlatforms)
{
    // The game compares target names with platform names only; with no platforms there is
    // nothing to compare, so even a name that is not text passes.
    const LevelRecord level = parseLevel(
        levelWith(R"("triggers": [{"type": "T", "isTriggered": 1, "triggers": [4, "A"], "position": [0, 0, 0], "lightMapIndex": 0}])"),
        levelFile);
    // The targets are dropped entirely rather than partly read.
    EXPECT_TRUE(level.triggers[0].targetNames.empty());
}

TEST(LevelFile, ReadsAFileByPath)
{
    const auto path = std::filesystem::temp_directory_path() / "vellmora-level-file-test.vml";
    std::ofstream(path) << levelWith(R"("platforms": [{"type": "Block", "name": "A", "position": [0, 0, 0], "lightMapIndex": 0}])");
    const LevelRecord level = readLevelFile(path.string());
    // The file is removed before the assertions so a failing one does not leave it behind.
    std::filesystem::remove(path);
    ASSERT_EQ(level.platforms.size(), 1u);
    EXPECT_EQ(level.platforms[0].name, "A");
}

} // namespace
