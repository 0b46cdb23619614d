/*
 * Allocates the text renderer's vertex array.
 */
#include "render/TextQuadBuffer.h"

#include <GL/glew.h>

VertexArrayAndBuffer createTextQuadBuffer()
{
    constexpr int vertexBytes = 4 * sizeof(float);
    // Six vertices of 4 floats each take 96 bytes. The storage is allocated without data, ready
    // for per-character rewrites.
    return createVertexArray(nullptr, 6 * vertexBytes, {{0, 4, vertexBytes, 0}}, GL_DYNAMIC_DRAW);
}
