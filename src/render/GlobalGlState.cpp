/*
 * Sets the OpenGL state the whole run relies on, once at start-up.
 */
#include "render/GlobalGlState.h"

#include <GL/glew.h>

#include "render/RenderGlobals.h"

void setUpGlobalGlState()
{
    glViewport(0, 0, 1280, 720);
    glEnable(GL_BLEND);
    // Blends by the source alpha: the result is src·a + dst·(1 − a).
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_MULTISAMPLE);
    glEnable(GL_DEPTH_TEST);
    glGetFloatv(GL_MAX_TEXTURE_MAX_ANISOTROPY_EXT, &renderGlobals.maxAnisotropy);
    // This only selects back faces; culling stays off because GL_CULL_FACE is never enabled.
    glCullFace(GL_BACK);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
}
