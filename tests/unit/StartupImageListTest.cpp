// The images start-up lists for decoding ahead: the ones the loaders will take, in their order,
// and nothing (never an error) when a file is broken, so the loaders still report it in turn.
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "TempFolder.h"
#include "world/GeometrySet.h"
#include "world/LevelLoader.h"

namespace {

// A data folder as the working directory while the fixture lives.
class StartupImageListTest : public ::testing::Test {
protected:
    StartupImageListTest() : previous(std::filesystem::current_path())
    {
        std::filesystem::current_path(folder.path());
    }
    ~StartupImageListTest() override { std::filesystem::current_path(previous); }

    TempFolder folder;
    std::filesystem::path previous;
};

}  // namespace

TEST_F(StartupImageListTest, ColourThenLinesTextureOfEveryShapeInFileOrder)
{
    folder.write("geometry/set1.vmg", R"([
      {"name": "B", "size": [1, 1, 1], "colorTexture": "bColor.png", "linesTexture": "bLines.png"},
      {"name": "A", "size": [1, 1, 1], "linesTexture": "aLines.png"},
      {"name": "B", "size": [2, 2, 2], "colorTexture": "again.png"}])");
    const std::vector<std::string> expected = {"textures/bColor.png", "textures/bLines.png", "textures/",
                                               "textures/aLines.png", "textures/again.png",  "textures/"};
    EXPECT_EQ(geometrySetImagePaths(), expected);
}

TEST_F(StartupImageListTest, TheLevelsLightMap)
{
    folder.write("levels/level1.vml", R"({"lightMapSize": 2, "lightMapPath": "atlas.png", "end": [0, 0, 0],
      "start": [0, 0, 0], "startOrientation": 0, "endLightMapIndex": 0})");
    EXPECT_EQ(levelImagePaths(), std::vector<std::string>{"levels/atlas.png"});
}

TEST_F(StartupImageListTest, NothingForFilesTheLoadersWillReject)
{
    EXPECT_TRUE(geometrySetImagePaths().empty()) << "no geometry set";
    EXPECT_TRUE(levelImagePaths().empty()) << "no level";
    folder.write("geometry/set1.vmg", R"([{"name": "A", "size": [1, 1]}])");
    folder.write("levels/level1.vml", R"({"lightMapSize": 1, "lightMapPath": 7})");
    EXPECT_TRUE(geometrySetImagePaths().empty());
    EXPECT_TRUE(levelImagePaths().empty());
}
