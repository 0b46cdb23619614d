#pragma once

#include <filesystem>
#include <string>

#include "TempFolder.h"

// A small data folder for one test: the game's own shaders, a geometry set of plain boxes
// (without mesh files or textures, which the game absorbs), a one-colour light map and the
// level the test writes. The working directory is the folder while the fixture lives.
enum class FixtureShapes {
    // Boxes without meshes or textures, which the game absorbs: nothing shows, everything collides.
    // "Floor" 40 x 40 x 1, "Block" 2 x 2 x 1, "Wall" 1 x 4 x 4, "Plate" 1 x 1 x 0.2,
    // "Crystal" 0.5 x 0.5 x 0.5, "End" and "Projectile".
    PlainBoxes,
    // The game's own shapes, meshes, textures, sky and light maps, for pictures and the shipped level.
    Shipped,
};

// A level of one 40 x 40 "Floor" whose top is at z = 0.5; the player starts on it at the origin,
// facing +y.
inline const char* floorLevel = R"({
  "lightMapSize": 1, "lightMapPath": "light.tga", "end": [0, 100, 50], "start": [0, 0, 0.5],
  "startOrientation": 0, "endLightMapIndex": 0,
  "platforms": [{"type": "Floor", "name": "floor", "position": [0, 0, 0], "lightMapIndex": 0}]
})";

class FixtureWorld {
public:
    // `levelJson` is the whole level file.
    explicit FixtureWorld(const std::string& levelJson, FixtureShapes shapes = FixtureShapes::PlainBoxes);
    ~FixtureWorld();
    FixtureWorld(const FixtureWorld&) = delete;
    FixtureWorld& operator=(const FixtureWorld&) = delete;

    const TempFolder& folder() const { return data; }

private:
    TempFolder data;
    std::filesystem::path previousDirectory;
};
