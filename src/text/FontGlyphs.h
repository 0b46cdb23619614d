#pragma once

#include <string>

#include "text/Glyph.h"

// Rasterises the character codes 0 to 127 of face 0 of a TrueType font at 256 pixels per em,
// one coverage texture each, into `table`. A character that fails is reported and left out.
// Returns false, with the message printed, when FreeType or the font cannot be opened.
bool loadFontGlyphs(const std::string& fontPath, GlyphTable& table);
