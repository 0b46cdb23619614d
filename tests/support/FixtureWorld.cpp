/*
 * Builds the fixture's data folder inside its TempFolder: shaders and fonts are linked from
 * VELLMORA_DATA_DIR, shapes are either linked from there too or written as a plain list of boxes,
 * the test's level and a 4 x 4 grey TGA light map go under levels, and the working directory then
 * moves into the folder.
 */
#include "FixtureWorld.h"

#include <vector>

#include <SOIL/SOIL.h>

namespace {
const char* fixtureShapes = R"([
  {"name": "Floor", "size": [40, 40, 1]},
  {"name": "Block", "size": [2, 2, 1]},
  {"name": "Wall", "size": [1, 4, 4]},
  {"name": "Plate", "size": [1, 1, 0.2]},
  {"name": "Crystal", "size": [0.5, 0.5, 0.5]},
  {"name": "End", "size": [1, 1, 1]},
  {"name": "Projectile", "size": [0.2, 0.2, 0.2]}
])";
}  // namespace

FixtureWorld::FixtureWorld(const std::string& levelJson, FixtureShapes shapes)
    : previousDirectory(std::filesystem::current_path())
{
    const std::filesystem::path shipped(VELLMORA_DATA_DIR);
    std::filesystem::create_directory_symlink(shipped / "shaders", data.path() / "shaders");
    std::filesystem::create_directory_symlink(shipped / "fonts", data.path() / "fonts");
    if (shapes == FixtureShapes::Shipped) {
        std::filesystem::create_directory_symlink(shipped / "geometry", data.path() / "geometry");
        std::filesystem::create_directory_symlink(shipped / "textures", data.path() / "textures");
        std::filesystem::create_directories(data.path() / "levels");
        // Shipped light maps are copied into a real levels folder rather than linked, so writing
        // level1.vml below never lands in the shipped data.
        for (const auto& entry : std::filesystem::directory_iterator(shipped / "levels"))
            if (entry.path().extension() == ".png")
                std::filesystem::copy_file(entry.path(), data.path() / "levels" / entry.path().filename());
    } else {
        data.write("geometry/set1.vmg", fixtureShapes);
    }
    data.write("levels/level1.vml", levelJson);
    std::vector<unsigned char> grey(4 * 4 * 3, 180);
    SOIL_save_image((data.path() / "levels/light.tga").c_str(), SOIL_SAVE_TYPE_TGA, 4, 4, 3, grey.data());
    std::filesystem::current_path(data.path());
}

FixtureWorld::~FixtureWorld()
{
    // Runs before the TempFolder member is destroyed, so the process leaves the folder before it
    // is removed.
    std::filesystem::current_path(previousDirectory);
}
