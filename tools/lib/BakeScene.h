#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <vector>

#include "world/LevelFile.h"
#include "world/MeshFile.h"

// The level as the light-map baker sees it: every object standing still at its base position,
// unrotated, at scale 1, with its mesh moved into level space.

// One triangle of an object, corners in level space; each corner keeps its texture coordinates
// (where it lies in the object's light-map tile) and its normal.
struct BakeTriangle {
    MeshVertex corners[3];
};

struct BakeObject {
    std::string label;  // where it comes from in the level file, e.g. platforms[3] "bridge"
    int lightMapIndex = 0;
    std::vector<BakeTriangle> triangles;
};

struct BakeScene {
    int lightMapSize = 1;
    // The end object, then platforms, pressure plates and triggers in file order.
    std::vector<BakeObject> objects;
};

// Mesh file bytes by shape name.
using MeshBytesByShape = std::map<std::string, std::vector<std::byte>>;

// Places each object's mesh at its position: platforms and triggers at their base position (the
// centre of their swing), plates where they lie and the end object, of shape "End", at "end".
// Ghost platforms are included: they cast shadows in the game too.
// Throws std::out_of_range when a shape the level uses has no entry in meshes.
BakeScene makeBakeScene(const LevelRecord& level, const MeshBytesByShape& meshes);
