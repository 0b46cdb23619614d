#pragma once

#include "CubeFaces.h"
#include "RgbImage.h"

// One face of the sky cube, `size` x `size` texels, each the sky colour along its texel's centre direction.
RgbImage renderSkyFace(int face, int size);
