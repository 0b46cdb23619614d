/*
 * Stores an RGB image as interleaved bytes and writes a pixel by clamping each channel and
 * rounding it to 0 .. 255.
 */
#include "PixelImage.h"

#include <glm/common.hpp>

#include <cmath>

PixelImage::PixelImage(int width, int height)
    : width(width), height(height), pixels(static_cast<std::size_t>(width) * height * 3, 0) {}

void PixelImage::set(int x, int y, glm::vec3 colour) {
    // Pixel (x, y) starts 3 * (y * width + x) bytes in, e.g. (2, 1) of a 4-wide image at 18.
    const std::size_t offset = (static_cast<std::size_t>(y) * width + x) * 3;
    const glm::vec3 clamped = glm::clamp(colour, 0.0f, 1.0f);
    for (int c = 0; c < 3; ++c) {
        pixels[offset + c] = static_cast<std::uint8_t>(std::lround(clamped[c] * 255.0f));
    }
}
