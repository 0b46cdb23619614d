/*
 * Thin wrappers over the framebuffer-level OpenGL switches the passes use.
 */
#include "render/PassState.h"

#include <GL/glew.h>

void bindFramebuffer(unsigned framebuffer)
{
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
}

void setViewport(int width, int height)
{
    glViewport(0, 0, width, height);
}

void clearColorAndDepth()
{
    // Colour is cleared to the clear colour set at start-up, which is black.
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void clearDepth()
{
    glClear(GL_DEPTH_BUFFER_BIT);
}

void setDepthWrites(bool enabled)
{
    // Depth testing still happens with writes off. Only updates to the depth buffer stop.
    glDepthMask(enabled ? GL_TRUE : GL_FALSE);
}

void setWireframe(bool enabled)
{
    glPolygonMode(GL_FRONT_AND_BACK, enabled ? GL_LINE : GL_FILL);
}

void setShadowPolygonOffset(bool enabled)
{
    if (enabled) {
        // Factor 4 with 0 units pushes depth by slope alone, so steep polygons move the most.
        glPolygonOffset(4.0f, 0.0f);
        glEnable(GL_POLYGON_OFFSET_FILL);
    } else {
        // The offset applies only to filled polygons, so wireframe lines are never moved.
        glDisable(GL_POLYGON_OFFSET_FILL);
    }
}
