/*
 * Allocates a black, uncovered atlas and maps a tile's local texel to its index in the row-by-row
 * image; covered is sized from texels, so it relies on texels being declared first.
 */
#include "LightMap.h"

LightMap::LightMap(int lightMapSize, int tileTexels)
    : lightMapSize(lightMapSize), tileTexels(tileTexels),
      texels(static_cast<std::size_t>(width()) * static_cast<std::size_t>(width()), glm::vec3(0.0f)),
      covered(texels.size(), 0)
{
}

std::size_t LightMap::texelIndex(int tile, int x, int y) const
{
    const int column = tile % lightMapSize;
    const int row = tile / lightMapSize;
    const auto imageX = static_cast<std::size_t>(column * tileTexels + x);
    const auto imageY = static_cast<std::size_t>(row * tileTexels + y);
    // E.g. lightMapSize 4 and 64 texels: tile 6 is column 2, row 1, so its texel (3, 5) is image
    // (131, 69), index 69 * 256 + 131.
    return imageY * static_cast<std::size_t>(width()) + imageX;
}
