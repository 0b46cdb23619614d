#pragma once

struct RgbImage;

// The level's light-map atlas: linear filtering, clamped, no mipmaps; rows of any width.
unsigned createLightMapTexture(const RgbImage& image);
