#pragma once

#include <cstddef>
#include <initializer_list>

// How one vertex attribute is laid out in a buffer: all floats, not normalised.
struct VertexAttribute {
    unsigned index;       // attribute location in the shaders
    int components;       // floats per vertex
    int strideBytes;      // 0 for tightly packed
    int offsetBytes;
    unsigned divisor = 0; // 1 for per-instance data
};

// A new vertex array holding one new buffer with `bytes` of `data` (null: storage only).
// Returns the vertex array; the buffer lives as long as the array does.
struct VertexArrayAndBuffer {
    unsigned vertexArray;
    unsigned buffer;
};
VertexArrayAndBuffer createVertexArray(const void* data, size_t bytes,
                                       std::initializer_list<VertexAttribute> attributes,
                                       unsigned usage);

// Adds a second buffer with its own attributes to an existing vertex array.
unsigned addVertexBuffer(unsigned vertexArray, const void* data, size_t bytes,
                         std::initializer_list<VertexAttribute> attributes, unsigned usage);

// Re-specifies a buffer's storage as `bytes` and fills it from `data`.
void refillBuffer(unsigned buffer, const void* data, size_t bytes, unsigned usage);
// Overwrites the start of a buffer's existing storage.
void replaceBufferData(unsigned buffer, const void* data, size_t bytes);

void drawTriangles(unsigned vertexArray, int vertexCount);
void drawTriangleStrip(unsigned vertexArray, int vertexCount);
void drawTriangleStripInstanced(unsigned vertexArray, int vertexCount, int instanceCount);
