#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include <glm/vec3.hpp>

// The level's light-map atlas while it is baked: lightMapSize x lightMapSize square tiles of
// tileTexels x tileTexels texels each. Tile i lies in column i mod lightMapSize and row
// i div lightMapSize; the top row of texels is v = 0, as the game reads the image.
// Per texel: red = sun visibility, green and blue = sky visibility, each in [0, 1].
struct LightMap {
    LightMap(int lightMapSize, int tileTexels);

    int lightMapSize = 1;
    int tileTexels = 1;
    std::vector<glm::vec3> texels;     // row by row, top row first
    std::vector<std::uint8_t> covered; // 1 where a texel holds a value, 0 where it is still empty

    int width() const { return lightMapSize * tileTexels; }  // the image is square
    bool hasTile(int tile) const { return tile >= 0 && tile < static_cast<long long>(lightMapSize) * lightMapSize; }
    // Index into texels of texel (x, y) of a tile, x to the right and y down from its top left.
    std::size_t texelIndex(int tile, int x, int y) const;
};
