#pragma once

#include "CubeFaces.h"
#include "PixelImage.h"

// One face of the sky cube, `size` x `size` texels, each the sky colour along its texel's centre direction.
PixelImage renderSkyFace(int face, int size);
