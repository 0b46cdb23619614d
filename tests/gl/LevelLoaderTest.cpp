/*
 * Writes levels and geometry sets into a FixtureWorld folder, then checks what loadLevel and
 * loadGeometrySet build from them. Each test constructs the FixtureWorld first, because both
 * loaders read from the folder it sets up, and loadLevel takes the GeometrySet that
 * loadGeometrySet returns. The checks cover how triggers link to platforms by name, default
 * fields, the light map texture, load errors and how mesh files turn into vertex counts.
 */
#include <cmath>
#include <string>

#include <GL/glew.h>
#include <gtest/gtest.h>

#include "FixtureWorld.h"
#include "gameplay/Player.h"
#include "world/DataFileError.h"
#include "world/LevelLoader.h"

namespace {

// Puts the fixed header fields into a JSON object; lists must begin with a comma because the
// header has none after its last field, and an empty string gives a level with only the header.
std::string level(const std::string& lists)
{
    return R"({"lightMapSize": 2, "lightMapPath": "light.tga", "end": [1, 2, 3], "start": [4, 5, 6],
      "startOrientation": 1.5707964, "endLightMapIndex": 3)" +
           lists + "}";
}

}  // namespace

TEST(LoadLevel, WithoutListsHasOnlyTheEndObject)
{
    FixtureWorld world(level(""));
    // With no lists, objectCount counts the end object alone.
    const Level loaded = loadLevel(loadGeometrySet());
    EXPECT_TRUE(loaded.platforms.empty() && loaded.triggers.empty() && loaded.pressurePlates.empty());
    EXPECT_EQ(loaded.end.name, "End");
    EXPECT_EQ(loaded.end.position, glm::vec3(1, 2, 3));
    EXPECT_EQ(loaded.endPosition, glm::vec3(1, 2, 3));
    EXPECT_EQ(loaded.start, glm::vec3(4, 5, 6));
    // The end object's light map position comes from endLightMapIndex 3 in a level with
    // lightMapSize 2.
    EXPECT_FLOAT_EQ(loaded.end.lightMapPosition.x, 0.5f);
    EXPECT_FLOAT_EQ(loaded.end.lightMapPosition.y, 0.5f);
    EXPECT_EQ(loaded.objectCount(), 1);

    // Binding the loaded texture to the current unit lets GL report its level-0 width and its
    // minifying filter.
    glBindTexture(GL_TEXTURE_2D, loaded.lightMap);
    GLint width = 0, filter = 0;
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &width);
    glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, &filter);
    EXPECT_EQ(width, 4);
    EXPECT_EQ(filter, GL_LINEAR);
}

TEST(LoadLevel, TriggersFindTheFirstPlatformOfANameAndTheLastTriggerDecides)
{
    FixtureWorld world(level(R"(,
      "platforms": [
        {"type": "Block", "name": "A", "position": [0, 0, 0], "lightMapIndex": 0},
        {"type": "Block", "name": "A", "position": [5, 0, 0], "lightMapIndex": 1},
        {"type": "Block", "name": "B", "position": [9, 0, 0], "movement": [0, 1, 0], "lightMapIndex": 2}],
      "triggers": [
        {"type": "Crystal", "isTriggered": true, "triggers": ["A", "nobody", "B"], "position": [0, 9, 0], "lightMapIndex": 0},
        {"type": "Crystal", "isTriggered": 0, "triggers": ["A"], "position": [0, 9, 9], "movement": [1, 0, 0], "lightMapIndex": 1}],
      "pressurePlates": [{"type": "Plate", "givesAbility": 1, "position": [3, 3, 3], "lightMapIndex": 2}])"));
    const Level loaded = loadLevel(loadGeometrySet());
    ASSERT_EQ(loaded.platforms.size(), 3u);
    // Both triggers name A; the second one, whose isTriggered is the number 0 and so counts as
    // false, decides last and leaves the first A inactive. B is named only by the first trigger,
    // which is triggered, so B is active.
    EXPECT_FALSE(loaded.platforms[0].active) << "the last trigger naming A starts off";
    // The second A, at x 5, is never linked, so it keeps its active default.
    EXPECT_TRUE(loaded.platforms[1].active) << "only the first A is a target";
    EXPECT_TRUE(loaded.platforms[2].active);
    ASSERT_EQ(loaded.triggers[0].targets.size(), 2u) << "an unknown name is skipped";
    // Targets are addresses of elements of loaded.platforms, so they stay valid only while that
    // vector is not resized.
    EXPECT_EQ(loaded.triggers[0].targets[0], &loaded.platforms[0]);
    EXPECT_EQ(loaded.triggers[0].targets[1], &loaded.platforms[2]);
    EXPECT_EQ(loaded.triggers[1].movement, glm::vec3(1, 0, 0));
    EXPECT_EQ(loaded.platforms[2].movement, glm::vec3(0, 1, 0));
    // A platform without a movement field gets a zero vector.
    EXPECT_EQ(loaded.platforms[0].movement, glm::vec3(0, 0, 0));
    EXPECT_EQ(loaded.triggers[0].ownMaterial.linesTexture, 0u) << "triggers have no lines texture";
    EXPECT_EQ(loaded.pressurePlates[0].givesAbility, 1);
    // Seven is 3 platforms + 2 triggers + 1 pressure plate + the end object.
    EXPECT_EQ(loaded.objectCount(), 7);
}

TEST(LoadLevel, StartOrientationHalfPiFacesMinusX)
{
    FixtureWorld world(level(""));
    GeometrySet shapes = loadGeometrySet();
    Level loaded = loadLevel(shapes);
    const Player player(loaded, loaded.start, loaded.startOrientation, shapes.at("Projectile"));
    const glm::vec3 view = player.viewDirection();
    EXPECT_NEAR(view.x, -1.0f, 1e-6f);
    EXPECT_NEAR(view.y, 0.0f, 1e-6f);
    // The player body starts one unit above the start point, so start z 6 becomes 7.
    EXPECT_EQ(player.body.position, glm::vec3(4, 5, 7)) << "1 above the start";
}

TEST(LoadLevel, AnUndecodableLightMapStopsTheLoadNamingIt)
{
    FixtureWorld world(level(""));
    // Overwrites the light map that FixtureWorld wrote with text, so the load reaches the decode
    // step and throws there.
    world.folder().write("levels/light.tga", "not an image");
    try {
        loadLevel(loadGeometrySet());
        // Reached only if loadLevel returns without throwing.
        FAIL() << "loaded";
    } catch (const DataFileError& error) {
        // The message gives a prefix, the level file, the field that failed and the image path.
        EXPECT_EQ(std::string(error.what()),
                  "ERROR::LEVEL: levels/level1.vml: lightMapPath: cannot decode the image \"levels/light.tga\"");
    }
}

TEST(LoadGeometrySet, KeepsTheFirstOfTwoNamesAndCountsWholeVertices)
{
    FixtureWorld world(level(""));
    // Replaces the geometry set: the first of the two entries named Twice must be the one kept,
    // which its size shows.
    world.folder().write("geometry/set1.vmg", R"([
      {"name": "End", "size": [1, 1, 1]}, {"name": "Projectile", "size": [0.2, 0.2, 0.2]},
      {"name": "Twice", "size": [1, 2, 3], "colorTexture": "none.png"}, {"name": "Twice", "size": [9, 9, 9]},
      {"name": "Odd", "size": [1, 1, 1]}])");
    // 96 bytes give 3 vertices and 100 bytes also give 3, which fits 32 bytes per vertex with the
    // leftover 4 bytes dropped.
    world.folder().write("geometry/Twice.vbo", std::string(96, '\0'));
    world.folder().write("geometry/Odd.vbo", std::string(100, '\0'));
    const GeometrySet shapes = loadGeometrySet();
    EXPECT_EQ(shapes.at("Twice").size, glm::vec3(1, 2, 3));
    EXPECT_EQ(shapes.at("Twice").vertexCount, 3);
    EXPECT_EQ(shapes.at("Odd").vertexCount, 3);
    EXPECT_EQ(shapes.at("End").vertexCount, 0) << "a missing mesh file reads as empty";
    EXPECT_NE(shapes.at("End").colorTexture, 0u) << "a texture name even for \"textures/\"";
}
