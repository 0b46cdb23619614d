// The data tree the game ships with is complete: everything the game, the level and the geometry
// set name exists and decodes.
#include <filesystem>
#include <string>

#include <SOIL/SOIL.h>
#include <gtest/gtest.h>

#include "LevelProblems.h"
#include "sound/SoundFiles.h"
#include "world/GeometrySetFile.h"
#include "world/LevelFile.h"
#include "world/MeshFile.h"

namespace {

// Root of the shipped data tree, taken from the VELLMORA_DATA_DIR macro; every path below is
// relative to it.
const std::filesystem::path data(VELLMORA_DATA_DIR);

// Width and height of an image as the game's decoder reads it; (0, 0) when it cannot.
std::pair<int, int> decodedSize(const std::filesystem::path& path)
{
    int width = 0, height = 0, channels = 0;
    // SOIL_LOAD_RGB asks for three channels. Only whether decoding succeeds and the reported
    // dimensions matter here.
    unsigned char* pixels = SOIL_load_image(path.c_str(), &width, &height, &channels, SOIL_LOAD_RGB);
    if (pixels == nullptr)
        return {0, 0};
    SOIL_free_image_data(pixels);
    return {width, height};
}

}  // namespace

TEST(ShippedData, TheLevelPassesTheCheckerAndItsLightMapDecodes)
{
    const LevelCheck check = checkLevelFolder(data.string());
    // gtest streams the message only when the expectation fails, so problems.front() is evaluated
    // only when the list is not empty.
    EXPECT_TRUE(check.problems.empty()) << check.problems.front();
    EXPECT_GE(check.platforms, 12u);
    const LevelRecord level = readLevelFile((data / "levels/level1.vml").string());
    // lightMapPath in the level file is relative to the levels folder.
    EXPECT_NE(decodedSize(data / "levels" / level.lightMapPath).first, 0);
}

TEST(ShippedData, EveryShapeHasAWholeMeshAndDecodableTextures)
{
    for (const GeometryEntryRecord& entry : readGeometrySetFile((data / "geometry/set1.vmg").string())) {
        // Mesh and texture file names come from the geometry set's entries, with ".vbo" added for
        // meshes.
        const std::vector<std::byte> mesh = readMeshFile((data / "geometry" / (entry.name + ".vbo")).string());
        EXPECT_GT(mesh.size(), 0u) << entry.name;
        // Mesh bytes must come in whole triangles: three vertices of meshVertexSize bytes each.
        EXPECT_EQ(mesh.size() % (3 * meshVertexSize), 0u) << entry.name;
        for (const std::string& texture : {entry.colorTexture, entry.linesTexture})
            EXPECT_NE(decodedSize(data / "textures" / texture).first, 0) << entry.name << ": " << texture;
    }
}

TEST(ShippedData, SkyShadersFontAndSoundsAreThere)
{
    // All six skybox faces must decode at exactly 1024 by 1024.
    for (const char* face : {"right", "left", "front", "back", "top", "bottom"})
        EXPECT_EQ(decodedSize(data / "textures/skybox" / (std::string(face) + ".jpg")), std::make_pair(1024, 1024))
            << face;
    for (const char* shader : {"shader", "skybox", "shadowMappingDepth", "textShader", "postProcessing", "particle"})
        for (const char* stage : {".vert", ".frag"})
            EXPECT_TRUE(std::filesystem::is_regular_file(data / "shaders" / (std::string(shader) + stage))) << shader << stage;
    for (const char* shader : {"gaussianBlur.vert", "gaussianBlur4.frag", "gaussianBlur7.frag"})
        EXPECT_TRUE(std::filesystem::is_regular_file(data / "shaders" / shader)) << shader;
    EXPECT_TRUE(std::filesystem::is_regular_file(data / "fonts/Gidole-Regular.ttf")) << "placed by scripts/setup.sh";
    // Each sound the game names must be larger than 1000 bytes. std::filesystem::file_size throws
    // if the file is absent, which fails the test.
    for (const std::string& sound : gameSoundPaths())
        EXPECT_GT(std::filesystem::file_size(data / sound), 1000u) << sound;
}
