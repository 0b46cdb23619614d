/*
 * Thin wrappers that read and switch GL_BLEND.
 */
#include "render/Blending.h"

#include <GL/glew.h>

bool blendingEnabled()
{
    return glIsEnabled(GL_BLEND) == GL_TRUE;
}

void setBlending(bool enabled)
{
    if (enabled)
        glEnable(GL_BLEND);
    else
        glDisable(GL_BLEND);
}
