#include "render/TextureUnit.h"

#include <GL/glew.h>

void bindTexture2D(unsigned unit, unsigned texture)
{
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, texture);
}
