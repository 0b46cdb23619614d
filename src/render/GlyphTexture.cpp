/*
 * Creates textures for glyph bitmaps of one byte per pixel.
 */
#include "render/GlyphTexture.h"

#include <GL/glew.h>

#include "render/Texture.h"

void setTightlyPackedRows()
{
    // Without alignment 1, OpenGL reads each row padded to 4 bytes. A bitmap 5 bytes wide would
    // then be read skewed.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
}

unsigned createGlyphTexture(int width, int rows, const unsigned char* coverage)
{
    unsigned texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    // Each coverage byte goes into the red channel only.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RED, width, rows, 0, GL_RED, GL_UNSIGNED_BYTE, coverage);
    setLinearClampedSampling(GL_TEXTURE_2D);
    glBindTexture(GL_TEXTURE_2D, 0);
    return texture;
}
