#pragma once

#include "PixelImage.h"

#include <string>

// 8-bit, non-interlaced PNG and baseline JPEG: the kinds the game's decoder reads. False on failure.
bool writePng(const std::string& path, const PixelImage& image);
bool writeJpeg(const std::string& path, const PixelImage& image, int quality);
