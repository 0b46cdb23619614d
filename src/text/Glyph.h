#pragma once

#include <map>

#include <glm/vec2.hpp>

// One rasterised character of the heads-up font, measured in pixels of the 256-pixel raster.
// A value-initialised Glyph stands for a byte the font has no entry for: it draws an empty quad
// and does not move the pen.
struct Glyph {
    unsigned texture = 0;    // coverage in the red channel
    glm::ivec2 size{0};      // bitmap width and rows
    glm::ivec2 bearing{0};   // pen to the bitmap's left edge; baseline up to its top row
    unsigned advance = 0;    // pen advance in 1/64 pixel
};

// Glyphs by byte. Bytes 128 to 255 are negative chars and simply have no entry until looked up.
using GlyphTable = std::map<char, Glyph>;
