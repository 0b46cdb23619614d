#pragma once

#include <glm/vec3.hpp>

#include <cstdint>
#include <vector>

// 8-bit RGB pixels, top row first, as the game's image decoder hands them to OpenGL.
struct PixelImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;

    PixelImage(int width, int height);

    // Colour components in [0, 1]; values outside are clamped.
    void set(int x, int y, glm::vec3 colour);
};
