/*
 * Opens FreeType and one font, rasterises character codes 0 to 127 into textures and closes
 * FreeType again, so the table keeps only texture names and metrics. loadFontGlyphs owns the
 * library and face for one call. loadGlyphs copies each value out of the face's single glyph slot,
 * which the next FT_Load_Char overwrites.
 */
#include "text/FontGlyphs.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include "app/Console.h"
#include "render/GlyphTexture.h"

namespace {

// Large enough that one raster serves every scale the heads-up display uses (0.1 to 1.0).
constexpr FT_UInt rasterPixels = 256;

void loadGlyphs(FT_Face face, GlyphTable& table)
{
    for (int code = 0; code < 128; ++code) {
        const char character = static_cast<char>(code);
        if (FT_Load_Char(face, static_cast<FT_ULong>(code), FT_LOAD_RENDER) != 0) {
            console() << "ERROR::FREETYTPE: Failed to load Glyph " << character << endLine;
            continue;
        }
        const FT_GlyphSlot slot = face->glyph;
        const int width = static_cast<int>(slot->bitmap.width);
        const int rows = static_cast<int>(slot->bitmap.rows);
        Glyph glyph;
        glyph.texture = createGlyphTexture(width, rows, slot->bitmap.buffer);
        glyph.size = {width, rows};
        glyph.bearing = {slot->bitmap_left, slot->bitmap_top};
        // advance.x is 26.6 fixed point, in 1/64 pixel; it is kept unshifted here, and penAdvance
        // drops the fraction.
        glyph.advance = static_cast<unsigned>(slot->advance.x);
        // insert_or_assign replaces an entry already in the table for the same character, so
        // loading into a used table overwrites the old glyphs.
        table.insert_or_assign(character, glyph);
    }
}

}  // namespace

bool loadFontGlyphs(const std::string& fontPath, GlyphTable& table)
{
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) {
        console() << "ERROR::FREETYPE: Could not init FreeType Library" << endLine;
        return false;
    }
    FT_Face face = nullptr;
    if (FT_New_Face(library, fontPath.c_str(), 0, &face) != 0) {
        console() << "ERROR::FREETYPE: Failed to load font" << endLine;
        FT_Done_FreeType(library);
        return false;
    }
    FT_Set_Pixel_Sizes(face, 0, rasterPixels);
    setTightlyPackedRows();
    loadGlyphs(face, table);
    FT_Done_Face(face);
    FT_Done_FreeType(library);
    return true;
}
