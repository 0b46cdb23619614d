#pragma once

#include "LightMap.h"

// Grows the covered texels of every tile outwards into the empty ones, so that bilinear filtering
// near a chart's edge never mixes in unbaked black. Each pass gives every empty texel with a
// covered neighbour (of the eight around it) their average and marks it covered. Neighbours are
// looked for only inside the texel's own tile: one tile never bleeds into another, and a tile
// without any covered texel stays as it is.
void dilateLightMapTiles(LightMap& lightMap, int passes);
