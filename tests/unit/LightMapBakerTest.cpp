#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include <SOIL/SOIL.h>
#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "BakeScene.h"
#include "LightMapBaker.h"
#include "LightMapDilation.h"
#include "LightMapPng.h"
#include "TempFolder.h"

namespace {

constexpr float uvPadding = 0.05f;  // of a face's cell, on each side

void appendFloat(std::vector<std::byte>& bytes, float value)
{
    const auto bits = std::bit_cast<std::uint32_t>(value);
    for (int i = 0; i < 4; ++i)
        bytes.push_back(static_cast<std::byte>((bits >> (8 * i)) & 0xffu));
}

// Where (s, t) in [0, 1]^2 of face `face` lies in the tile: the faces sit in a 3 x 2 grid of cells,
// face 0 (the top) in the top-left cell.
glm::vec2 faceUv(int face, float s, float t)
{
    const float column = static_cast<float>(face % 3);
    const float row = static_cast<float>(face / 3);
    return {(column + uvPadding + s * (1.0f - 2.0f * uvPadding)) / 3.0f,
            (row + uvPadding + t * (1.0f - 2.0f * uvPadding)) / 2.0f};
}

// A box centred on the origin, as mesh file bytes, each face unwrapped into its own cell.
std::vector<std::byte> boxMesh(glm::vec3 size)
{
    struct Face {
        glm::vec3 normal, along, across;
    };
    // The top first: a point (x, y) of it is at s = x / size.x + 0.5, t = y / size.y + 0.5.
    const Face faces[6] = {{{0, 0, 1}, {1, 0, 0}, {0, 1, 0}},  {{0, 0, -1}, {1, 0, 0}, {0, -1, 0}},
                           {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}},  {{-1, 0, 0}, {0, -1, 0}, {0, 0, 1}},
                           {{0, 1, 0}, {-1, 0, 0}, {0, 0, 1}}, {{0, -1, 0}, {1, 0, 0}, {0, 0, 1}}};
    const float corners[6][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 0}, {1, 1}, {0, 1}};
    std::vector<std::byte> bytes;
    for (int f = 0; f < 6; ++f) {
        const Face& face = faces[f];
        const glm::vec3 centre = face.normal * glm::dot(glm::abs(face.normal), size) * 0.5f;
        const float alongSize = glm::dot(glm::abs(face.along), size);
        const float acrossSize = glm::dot(glm::abs(face.across), size);
        for (const auto& [s, t] : corners) {
            const glm::vec3 position = centre + face.along * (s - 0.5f) * alongSize + face.across * (t - 0.5f) * acrossSize;
            const glm::vec2 uv = faceUv(f, s, t);
            for (float value : {position.x, position.y, position.z, uv.x, uv.y, face.normal.x, face.normal.y,
                                face.normal.z})
                appendFloat(bytes, value);
        }
    }
    return bytes;
}

const glm::vec3 floorSize(10, 10, 1);
const glm::vec3 floorPosition(0, 0, 0);  // its top lies at z = 0.5
const glm::vec3 floatingBoxPosition(0, 0, 4);
const glm::vec3 standingBoxPosition(-3, 3, 1.5);  // a 2 x 2 x 2 box standing on the floor

// A floor slab (tile 0), a box floating above its middle (tile 1) and a box standing on it (tile 2).
// The end object (tile 3) has no triangles.
BakeScene boxesScene()
{
    LevelRecord level;
    level.lightMapSize = 2;
    level.endLightMapIndex = 3;
    level.platforms = {{"Slab", {}, 0, "floor", floorPosition},
                       {"Box", {}, 1, "floating", floatingBoxPosition},
                       {"Box", {}, 2, "standing", standingBoxPosition}};
    return makeBakeScene(level, {{"Slab", boxMesh(floorSize)}, {"Box", boxMesh({2, 2, 2})}, {"End", {}}});
}

BakeSettings quickSettings()
{
    BakeSettings settings;
    settings.tileTexels = 64;
    settings.sunRays = 8;
    settings.skyRays = 48;
    return settings;
}

// The baked value where the floor's top shows the level point (x, y).
glm::vec3 floorTopAt(const LightMap& lightMap, float x, float y)
{
    const glm::vec2 uv = faceUv(0, x / floorSize.x + 0.5f, y / floorSize.y + 0.5f) *
                         static_cast<float>(lightMap.tileTexels);
    return lightMap.texels[lightMap.texelIndex(0, static_cast<int>(uv.x), static_cast<int>(uv.y))];
}

class LightMapBaking : public testing::Test {
protected:
    static void SetUpTestSuite() { baked = new BakedLightMap(bakeLightMap(boxesScene(), quickSettings())); }
    static void TearDownTestSuite() { delete baked; }
    static BakedLightMap* baked;
};

BakedLightMap* LightMapBaking::baked = nullptr;

TEST_F(LightMapBaking, TheFloorUnderTheFloatingBoxAlongTheSunlightIsInShadow)
{
    // The floating box's centre, 3.5 above the floor's top, seen along the sunlight (3.5, 5.3, -7).
    const glm::vec3 shadowed = floorTopAt(baked->lightMap, 3.5f * 0.5f, 5.3f * 0.5f);
    const glm::vec3 open = floorTopAt(baked->lightMap, -3.0f, -3.0f);
    EXPECT_LT(shadowed.r, 0.1f);
    EXPECT_GT(open.r, 0.9f);
}

TEST_F(LightMapBaking, TheFloorAtTheFootOfTheStandingBoxSeesLessSky)
{
    // Just off the standing box's +x wall, against a point far from both boxes.
    const glm::vec3 corner = floorTopAt(baked->lightMap, -1.8f, 3.0f);
    const glm::vec3 open = floorTopAt(baked->lightMap, 3.5f, -3.5f);
    EXPECT_LT(corner.g, open.g - 0.2f);
    EXPECT_GT(open.g, 0.85f);
    EXPECT_EQ(corner.g, corner.b);
    EXPECT_EQ(open.g, open.b);
}

TEST_F(LightMapBaking, CountsWhatItBakedAndFillsTheGutters)
{
    const BakeStats& stats = baked->stats;
    EXPECT_EQ(stats.objectsBaked, 4u);
    EXPECT_EQ(stats.tilesUsed, 4u);
    EXPECT_EQ(stats.trianglesInScene, 36u);
    EXPECT_GT(stats.texelsBaked, 0u);
    EXPECT_GT(stats.raysCast, stats.texelsBaked * 40);
    // The padding between two face cells of the floor is filled from both sides.
    const LightMap& lightMap = baked->lightMap;
    const int gutterX = lightMap.tileTexels / 3;
    EXPECT_TRUE(lightMap.covered[lightMap.texelIndex(0, gutterX, lightMap.tileTexels / 4)]);
    // The end object's tile has nothing to bake and stays empty.
    EXPECT_FALSE(lightMap.covered[lightMap.texelIndex(3, 10, 10)]);
}

TEST(LightMapBaker, GivesTheSameTexelsWhateverTheNumberOfThreads)
{
    BakeSettings settings = quickSettings();
    settings.tileTexels = 16;
    settings.threads = 1;
    const BakedLightMap alone = bakeLightMap(boxesScene(), settings);
    settings.threads = 3;
    const BakedLightMap shared = bakeLightMap(boxesScene(), settings);
    EXPECT_TRUE(alone.lightMap.texels == shared.lightMap.texels);
    EXPECT_EQ(alone.stats.raysCast, shared.stats.raysCast);
}

TEST(LightMapBaker, SkipsAndNamesObjectsWhoseTileIsOutsideTheAtlas)
{
    LevelRecord level;
    level.lightMapSize = 1;
    level.endLightMapIndex = 0;
    level.platforms = {{"Box", {}, 1, "beyond", {0, 0, 0}}, {"Box", {}, -1, "before", {5, 0, 0}}};
    const BakeScene scene = makeBakeScene(level, {{"Box", boxMesh({1, 1, 1})}, {"End", {}}});
    BakeSettings settings = quickSettings();
    settings.tileTexels = 8;
    const BakedLightMap baked = bakeLightMap(scene, settings);
    EXPECT_EQ(baked.stats.objectsOutsideAtlas,
              (std::vector<std::string>{"platforms[0] \"beyond\"", "platforms[1] \"before\""}));
    EXPECT_EQ(baked.stats.objectsBaked, 1u);
    EXPECT_EQ(baked.stats.texelsBaked, 0u);
}

TEST(LightMapDilation, FillsEachTileFromItsOwnTexelsOnly)
{
    LightMap lightMap(2, 4);
    const glm::vec3 first(0.2f, 0.4f, 0.4f);
    const glm::vec3 last(1.0f, 0.5f, 0.5f);
    // Tile 0 (top left) has one texel at its right edge, next to tile 1; tile 3 (bottom right)
    // one at its top-left corner, next to tiles 1 and 2.
    lightMap.texels[lightMap.texelIndex(0, 3, 1)] = first;
    lightMap.covered[lightMap.texelIndex(0, 3, 1)] = 1;
    lightMap.texels[lightMap.texelIndex(3, 0, 0)] = last;
    lightMap.covered[lightMap.texelIndex(3, 0, 0)] = 1;

    dilateLightMapTiles(lightMap, 4);

    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) {
            SCOPED_TRACE(testing::Message() << "texel " << x << ", " << y);
            EXPECT_EQ(lightMap.texels[lightMap.texelIndex(0, x, y)], first);
            EXPECT_EQ(lightMap.texels[lightMap.texelIndex(3, x, y)], last);
            for (int empty : {1, 2}) {
                EXPECT_EQ(lightMap.texels[lightMap.texelIndex(empty, x, y)], glm::vec3(0.0f));
                EXPECT_FALSE(lightMap.covered[lightMap.texelIndex(empty, x, y)]);
            }
        }
}

TEST(LightMapPng, IsReadByTheGameWithTilesInPlaceAndTheTopRowFirst)
{
    LightMap lightMap(2, 2);
    lightMap.texels[lightMap.texelIndex(1, 0, 0)] = {1.0f, 0.0f, 0.5f};  // column 1, row 0
    lightMap.texels[lightMap.texelIndex(2, 1, 1)] = {0.25f, 1.0f, 2.0f}; // column 0, row 1
    const TempFolder folder;
    const std::string path = (folder.path() / "lightMap.png").string();
    ASSERT_TRUE(writeLightMapPng(path, lightMap));

    int width = 0;
    int height = 0;
    int channels = 0;
    unsigned char* pixels = SOIL_load_image(path.c_str(), &width, &height, &channels, SOIL_LOAD_RGB);
    ASSERT_NE(pixels, nullptr);
    EXPECT_EQ(width, 4);
    EXPECT_EQ(height, 4);
    const auto pixel = [&](int x, int y) {
        const unsigned char* p = pixels + 3 * (y * width + x);
        return std::vector<int>{p[0], p[1], p[2]};
    };
    EXPECT_EQ(pixel(2, 0), (std::vector<int>{255, 0, 128}));
    EXPECT_EQ(pixel(1, 3), (std::vector<int>{64, 255, 255}));
    EXPECT_EQ(pixel(0, 0), (std::vector<int>{0, 0, 0}));
    SOIL_free_image_data(pixels);
}

} // namespace
