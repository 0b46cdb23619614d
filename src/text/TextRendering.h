#pragma once

#include <string>
#include <string_view>

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include "render/Shader.h"
#include "text/Glyph.h"

// Screen text for the heads-up display, drawn in a 1280 x 720 pixel space with the origin at the
// bottom left, one textured quad per byte. Called only with the OpenGL context current.

// The font's glyphs, filled by initTextRendering; looking up a byte without one adds an empty entry.
extern GlyphTable glyphs;
// Maps the text space to clip space.
extern glm::mat4 textProjection;

// Sets the projection, rasterises the font and keeps a copy of the text shader. When FreeType
// or the font cannot be opened the message is printed and only the projection is set: from
// then on renderText draws nothing and measureText gives (0, 0, 0), and the game goes on.
void initTextRendering(const std::string& fontPath, Shader textShader);

// Draws `text` with the left end of its baseline at (x, y), into whatever framebuffer is bound,
// with the blending and depth state of the moment. Leaves the text shader current.
void renderText(std::string_view text, float x, float y, float scale, glm::vec3 colour);

// (width, height, 0): the sum of the pen advances and the tallest bitmap, both scaled.
glm::vec3 measureText(std::string_view text, float scale);
