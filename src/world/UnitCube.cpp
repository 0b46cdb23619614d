/*
 * Builds the cube's vertex array on the first call to unitCube and hands the same array back on
 * every later call.
 */
#include "world/UnitCube.h"

#include <GL/glew.h>

#include "render/VertexArray.h"

namespace {
// Six faces of two triangles each, three floats per vertex: 6 × 2 × 3 = 36 vertices, matching
// unitCubeVertexCount.
const float cubeVertices[unitCubeVertexCount * 3] = {
    // x = -0.5
    -0.5f, -0.5f, -0.5f, -0.5f, 0.5f, 0.5f, -0.5f, -0.5f, 0.5f,
    -0.5f, 0.5f, 0.5f, -0.5f, -0.5f, -0.5f, -0.5f, 0.5f, -0.5f,
    // x = +0.5
    0.5f, -0.5f, -0.5f, 0.5f, -0.5f, 0.5f, 0.5f, 0.5f, 0.5f,
    0.5f, 0.5f, 0.5f, 0.5f, 0.5f, -0.5f, 0.5f, -0.5f, -0.5f,
    // z = -0.5
    0.5f, 0.5f, -0.5f, -0.5f, 0.5f, -0.5f, -0.5f, -0.5f, -0.5f,
    -0.5f, -0.5f, -0.5f, 0.5f, -0.5f, -0.5f, 0.5f, 0.5f, -0.5f,
    // z = +0.5
    0.5f, 0.5f, 0.5f, -0.5f, -0.5f, 0.5f, -0.5f, 0.5f, 0.5f,
    -0.5f, -0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, -0.5f, 0.5f,
    // y = -0.5
    -0.5f, -0.5f, -0.5f, -0.5f, -0.5f, 0.5f, 0.5f, -0.5f, 0.5f,
    0.5f, -0.5f, 0.5f, 0.5f, -0.5f, -0.5f, -0.5f, -0.5f, -0.5f,
    // y = +0.5
    -0.5f, 0.5f, -0.5f, 0.5f, 0.5f, 0.5f, -0.5f, 0.5f, 0.5f,
    0.5f, 0.5f, 0.5f, -0.5f, 0.5f, -0.5f, 0.5f, 0.5f, -0.5f,
};

// Zero means not yet created; the first call creates the array through GL, so a GL context must be
// current then.
unsigned cubeVertexArray = 0;
}  // namespace

unsigned unitCube()
{
    if (cubeVertexArray == 0)
        cubeVertexArray = createVertexArray(cubeVertices, sizeof cubeVertices, {{0, 3, 12, 0}}, GL_STATIC_DRAW).vertexArray;
    return cubeVertexArray;
}
