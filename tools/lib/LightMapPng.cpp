/*
 * Converts each float texel to three bytes and hands the buffer to stb_image_write's PNG writer,
 * whose result decides the return value.
 */
#include "LightMapPng.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

// Static, so this copy of the writer cannot clash with another one in the tools library.
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#include <stb/stb_image_write.h>
#pragma GCC diagnostic pop

namespace {

std::uint8_t eightBits(float value)
{
    // Clamping first makes overshoots saturate; 0.5 gives 127.5, which lround turns into 128.
    return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
}

} // namespace

bool writeLightMapPng(const std::string& path, const LightMap& lightMap)
{
    std::vector<std::uint8_t> bytes;
    bytes.reserve(lightMap.texels.size() * 3);
    for (const glm::vec3& texel : lightMap.texels) {
        bytes.push_back(eightBits(texel.r));
        bytes.push_back(eightBits(texel.g));
        bytes.push_back(eightBits(texel.b));
    }
    const int width = lightMap.width();
    // Square image, three bytes per texel, rows packed with a stride of width * 3.
    return stbi_write_png(path.c_str(), width, width, 3, bytes.data(), width * 3) != 0;
}
