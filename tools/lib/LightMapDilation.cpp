/*
 * Dilates each tile pass by pass. Every pass reads coverage from a snapshot taken at its start, so
 * a texel filled in a pass feeds its neighbours only in the next one and each pass grows the
 * covered area by one ring of texels. Stops early once a pass fills nothing.
 */
#include "LightMapDilation.h"

void dilateLightMapTiles(LightMap& lightMap, int passes)
{
    const int texels = lightMap.tileTexels;
    const int tiles = lightMap.lightMapSize * lightMap.lightMapSize;
    for (int pass = 0; pass < passes; ++pass) {
        // Texels covered before the pass are not changed by it, so reading their values here gives
        // the same result in any scan order.
        const std::vector<std::uint8_t> coveredBefore = lightMap.covered;
        bool grew = false;
        for (int tile = 0; tile < tiles; ++tile)
            for (int y = 0; y < texels; ++y)
                for (int x = 0; x < texels; ++x) {
                    const std::size_t index = lightMap.texelIndex(tile, x, y);
                    if (coveredBefore[index])
                        continue;
                    glm::vec3 sum(0.0f);
                    int count = 0;
                    for (int ny = y - 1; ny <= y + 1; ++ny)
                        for (int nx = x - 1; nx <= x + 1; ++nx) {
                            if (nx < 0 || ny < 0 || nx >= texels || ny >= texels)
                                continue;
                            const std::size_t neighbour = lightMap.texelIndex(tile, nx, ny);
                            if (coveredBefore[neighbour]) {
                                sum += lightMap.texels[neighbour];
                                ++count;
                            }
                        }
                    if (count > 0) {
                        // E.g. an empty texel with three covered neighbours of 0.2, 0.4 and 0.9
                        // gets 0.5.
                        lightMap.texels[index] = sum / static_cast<float>(count);
                        lightMap.covered[index] = 1;
                        grew = true;
                    }
                }
        if (!grew)
            return;
    }
}
