/*
 * Creates vertex arrays and their buffers, updates buffer contents and issues the draw calls. A
 * buffer is always created and left bound before its attributes are described, so each attribute
 * records that buffer. Every helper unbinds the vertex array and GL_ARRAY_BUFFER when done.
 */
#include "render/VertexArray.h"

#include <cstdint>

#include <GL/glew.h>

namespace {

void describeAttributes(std::initializer_list<VertexAttribute> attributes)
{
    for (const VertexAttribute& a : attributes) {
        // The attribute reads from whatever buffer is bound to GL_ARRAY_BUFFER at this moment.
        glVertexAttribPointer(a.index, a.components, GL_FLOAT, GL_FALSE, a.strideBytes,
                              reinterpret_cast<const void*>(static_cast<std::uintptr_t>(a.offsetBytes)));
        glEnableVertexAttribArray(a.index);
        // A divisor of 0, once per vertex, is OpenGL's default, so it is left unset.
        if (a.divisor != 0)
            glVertexAttribDivisor(a.index, a.divisor);
    }
}

unsigned createBuffer(const void* data, size_t bytes, unsigned usage)
{
    unsigned buffer = 0;
    glGenBuffers(1, &buffer);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    // A null `data` allocates `bytes` of storage with undefined contents.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(bytes), data, usage);
    return buffer;
}

void drawArrays(unsigned vertexArray, GLenum mode, int vertexCount)
{
    glBindVertexArray(vertexArray);
    glDrawArrays(mode, 0, vertexCount);
    glBindVertexArray(0);
}

}  // namespace

VertexArrayAndBuffer createVertexArray(const void* data, size_t bytes,
                                       std::initializer_list<VertexAttribute> attributes,
                                       unsigned usage)
{
    unsigned vertexArray = 0;
    glGenVertexArrays(1, &vertexArray);
    // The vertex array is bound first, so the attribute setup below is recorded in it.
    glBindVertexArray(vertexArray);
    const unsigned buffer = createBuffer(data, bytes, usage);
    describeAttributes(attributes);
    glBindVertexArray(0);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    return {vertexArray, buffer};
}

unsigned addVertexBuffer(unsigned vertexArray, const void* data, size_t bytes,
                         std::initializer_list<VertexAttribute> attributes, unsigned usage)
{
    // Adds a second buffer's attributes to an existing vertex array, for example per-instance data
    // with a divisor of 1.
    glBindVertexArray(vertexArray);
    const unsigned buffer = createBuffer(data, bytes, usage);
    describeAttributes(attributes);
    glBindVertexArray(0);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    return buffer;
}

void refillBuffer(unsigned buffer, const void* data, size_t bytes, unsigned usage)
{
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    // glBufferData reallocates the storage, so the new size may differ from the old one.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(bytes), data, usage);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
}

void replaceBufferData(unsigned buffer, const void* data, size_t bytes)
{
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    // Writes from offset 0 into the existing storage, which must already be at least `bytes` long.
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), data);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
}

void drawTriangles(unsigned vertexArray, int vertexCount)
{
    drawArrays(vertexArray, GL_TRIANGLES, vertexCount);
}

void drawTriangleStrip(unsigned vertexArray, int vertexCount)
{
    drawArrays(vertexArray, GL_TRIANGLE_STRIP, vertexCount);
}

void drawTriangleStripInstanced(unsigned vertexArray, int vertexCount, int instanceCount)
{
    glBindVertexArray(vertexArray);
    // Draws `instanceCount` copies of the strip, and attributes with a divisor advance once per
    // instance.
    glDrawArraysInstanced(GL_TRIANGLE_STRIP, 0, vertexCount, instanceCount);
    glBindVertexArray(0);
}
