/*
 * Turns glyph metrics into pen movement, quad vertices and text extents, without touching OpenGL.
 * All three use the same Glyph values and scale, so measureGlyphs agrees with where renderText
 * places each quad.
 */
#include "text/TextLayout.h"

#include <glm/gtc/matrix_transform.hpp>

static_assert(sizeof(GlyphQuad) == 96, "the text quad buffer holds exactly six (x, y, u, v) vertices");

const Glyph& glyphOf(GlyphTable& table, char byte)
{
    // try_emplace value-initialises the Glyph of a missing byte, which draws nothing and advances
    // zero. The returned reference stays valid because map nodes do not move.
    return table.try_emplace(byte).first->second;
}

float penAdvance(const Glyph& glyph, float scale)
{
    // Example: an advance of 2560 shifts to 40 pixels, and at scale 0.5 that gives 20.
    return static_cast<float>(glyph.advance >> 6) * scale;
}

GlyphQuad glyphQuad(const Glyph& glyph, float penX, float baselineY, float scale)
{
    const float x = penX + static_cast<float>(glyph.bearing.x) * scale;
    const float y = baselineY - static_cast<float>(glyph.size.y - glyph.bearing.y) * scale;
    const float w = static_cast<float>(glyph.size.x) * scale;
    const float h = static_cast<float>(glyph.size.y) * scale;
    return {{
        {x, y + h, 0.0f, 0.0f},
        {x, y, 0.0f, 1.0f},
        {x + w, y, 1.0f, 1.0f},
        {x, y + h, 0.0f, 0.0f},
        {x + w, y, 1.0f, 1.0f},
        {x + w, y + h, 1.0f, 0.0f},
    }};
}

glm::vec3 measureGlyphs(GlyphTable& table, std::string_view text, float scale)
{
    float width = 0.0f;
    float height = 0.0f;
    for (char byte : text) {
        const Glyph& glyph = glyphOf(table, byte);
        width += penAdvance(glyph, scale);
        const float glyphHeight = static_cast<float>(glyph.size.y) * scale;
        if (glyphHeight > height)
            height = glyphHeight;
    }
    return {width, height, 0.0f};
}

glm::mat4 textSpaceProjection()
{
    return glm::ortho(0.0f, 1280.0f, 0.0f, 720.0f, -1.0f, 1.0f);
}
