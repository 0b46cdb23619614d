/*
 * Uploads the level's light-map image as a texture and leaves no texture bound.
 */
#include "render/LightMapTexture.h"

#include <GL/glew.h>

#include "render/Texture.h"

unsigned createLightMapTexture(const RgbImage& image)
{
    unsigned texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    uploadRgbImage(GL_TEXTURE_2D, image);
    // Linear, clamped sampling without mipmaps.
    setLinearClampedSampling(GL_TEXTURE_2D);
    glBindTexture(GL_TEXTURE_2D, 0);
    return texture;
}
