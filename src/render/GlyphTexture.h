#pragma once

// Glyph bitmaps are rows of single bytes with no padding. Once set, this stays for the whole run.
void setTightlyPackedRows();

// A single-channel texture holding a glyph's coverage in red: linear filtering, clamped at the
// edges, no mipmaps. An empty bitmap (0 x 0, no data) gives a texture without an image.
unsigned createGlyphTexture(int width, int rows, const unsigned char* coverage);
