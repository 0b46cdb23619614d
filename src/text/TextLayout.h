#pragma once

#include <array>
#include <string_view>

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "text/Glyph.h"

// Where text goes, without drawing it. Positions are pixels of the 1280 x 720 text space with
// the origin at the bottom left; every glyph metric is multiplied by `scale`.

// The glyph of `byte`; a byte without one gets an empty glyph inserted and returned.
const Glyph& glyphOf(GlyphTable& table, char byte);

// How far a glyph moves the pen: its advance in whole pixels (the 1/64 fraction dropped), scaled.
float penAdvance(const Glyph& glyph, float scale);

// Two triangles covering a glyph's bitmap with the pen at (penX, baselineY). Each vertex is
// (x, y, u, v); v = 0 is the bitmap's top row. Bitmaps reaching below the baseline go below y.
using GlyphQuad = std::array<glm::vec4, 6>;
GlyphQuad glyphQuad(const Glyph& glyph, float penX, float baselineY, float scale);

// (width, height, 0): the width is the sum of the pen advances, the height the tallest bitmap.
glm::vec3 measureGlyphs(GlyphTable& table, std::string_view text, float scale);

// Orthographic projection of the text space: x 0..1280, y 0..720, z -1..1.
glm::mat4 textSpaceProjection();
