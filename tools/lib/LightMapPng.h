#pragma once

#include <string>

#include "LightMap.h"

// Writes the light map as an 8-bit RGB PNG, top row first, each channel rounded from [0, 1] to
// 0 .. 255. False when the file cannot be written.
bool writeLightMapPng(const std::string& path, const LightMap& lightMap);
