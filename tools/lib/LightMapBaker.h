#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "BakeScene.h"
#include "LightMap.h"

struct BakeSettings {
    int tileTexels = 64;          // texels along each side of a tile
    int sunRays = 16;             // shadow rays per texel, spread over the sun's disc
    float sunDiscRadius = 0.02f;  // radians; a wider disc gives softer shadow edges
    int skyRays = 64;             // cosine-weighted rays per texel over the hemisphere
    float skyDistance = 20.0f;    // a sky ray blocked closer than this does not see the sky
    int dilationPasses = 8;
    unsigned threads = 2;
};

struct BakeStats {
    std::size_t objectsBaked = 0;
    // Objects whose tile index lies outside the atlas; nothing of them is baked.
    std::vector<std::string> objectsOutsideAtlas;
    std::size_t tilesUsed = 0;
    std::size_t trianglesInScene = 0;
    std::size_t texelsBaked = 0;  // before dilation
    std::size_t raysCast = 0;
};

struct BakedLightMap {
    LightMap lightMap;
    BakeStats stats;
};

// Bakes every object of the scene into its tile: each texel its triangles cover (through their
// texture coordinates) gets, at the matching surface point, the share of the sun's disc it sees
// (red; 0 when it faces away from the sun; no Lambert term, the game's shader applies its own)
// and the share of the sky it sees (green and blue). Every object of the scene blocks both.
// Then the tiles are dilated. Deterministic: the same scene and settings give the same texels,
// whatever the number of threads.
BakedLightMap bakeLightMap(const BakeScene& scene, const BakeSettings& settings = {});

// The direction from the level towards the sun: against the light of the game's shadow maps.
glm::vec3 directionToSun();
