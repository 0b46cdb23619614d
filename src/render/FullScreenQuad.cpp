/*
 * Draws a quad covering the whole viewport, creating its vertex array on the first call.
 */
#include "render/FullScreenQuad.h"

#include <GL/glew.h>

#include "render/VertexArray.h"

void drawFullScreenQuad()
{
    // Creation is lazy, so the first call needs a current OpenGL context. Later calls reuse the
    // same vertex array.
    static unsigned quad = 0;
    if (quad == 0) {
        const float vertices[] = {
            -1.0f, 1.0f, 0.0f, 0.0f, 1.0f,  -1.0f, -1.0f, 0.0f, 0.0f, 0.0f,
            1.0f,  1.0f, 0.0f, 1.0f, 1.0f,  1.0f,  -1.0f, 0.0f, 1.0f, 0.0f,
        };
        // Each vertex has 5 floats (20 bytes): a 3-float position at byte 0 and a 2-float texture
        // coordinate at byte 12.
        quad = createVertexArray(vertices, sizeof vertices, {{0, 3, 20, 0}, {1, 2, 20, 12}}, GL_STATIC_DRAW).vertexArray;
    }
    drawTriangleStrip(quad, 4);
}
