/*
 * Keeps the heads-up font's glyph table, the shader and one small quad buffer, and draws text by
 * refilling that buffer for each byte. initTextRendering runs first; until it succeeds the vertex
 * array stays 0, renderText returns at once, and measureText sees only empty glyphs.
 */
#include "text/TextRendering.h"

#include "render/TextQuadBuffer.h"
#include "render/TextureUnit.h"
#include "render/Uniforms.h"
#include "text/FontGlyphs.h"
#include "text/TextLayout.h"

GlyphTable glyphs;
glm::mat4 textProjection{0.0f};

namespace {

Shader textShader;
VertexArrayAndBuffer textQuad{0, 0};  // no vertex array until a font has loaded

bool textReady()
{
    return textQuad.vertexArray != 0;
}

}  // namespace

void initTextRendering(const std::string& fontPath, Shader shader)
{
    textProjection = textSpaceProjection();
    // A second start-up (tests make several) begins from nothing, so a failed one leaves no text.
    glyphs.clear();
    textQuad = {0, 0};
    if (!loadFontGlyphs(fontPath, glyphs))
        return;
    textQuad = createTextQuadBuffer();
    textShader = std::move(shader);
}

void renderText(std::string_view text, float x, float y, float scale, glm::vec3 colour)
{
    if (!textReady())
        return;
    useProgram(textShader.program);
    setUniform(textShader.program, "textColor", colour);
    setUniform(textShader.program, "projection", textProjection);
    float pen = x;
    for (char byte : text) {
        const Glyph& glyph = glyphOf(glyphs, byte);
        const GlyphQuad quad = glyphQuad(glyph, pen, y, scale);
        bindTexture2D(0, glyph.texture);
        // The buffer holds one quad, so each glyph overwrites it and is drawn before the next one;
        // its texture is bound to unit 0 first.
        replaceBufferData(textQuad.buffer, quad.data(), sizeof quad);
        drawTriangles(textQuad.vertexArray, static_cast<int>(quad.size()));
        pen += penAdvance(glyph, scale);
    }
    // Unbinds unit 0 so that no glyph texture stays bound after the text.
    bindTexture2D(0, 0);
}

glm::vec3 measureText(std::string_view text, float scale)
{
    return measureGlyphs(glyphs, text, scale);
}
