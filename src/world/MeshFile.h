#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

// A mesh file (".vbo") is a headerless run of 32-byte vertices of little-endian floats:
// position x, y, z at byte 0, texture coordinates u, v at 12, normal x, y, z at 20.
// Every three vertices make a triangle; the bytes of an incomplete last vertex are never drawn.
inline constexpr std::size_t meshVertexSize = 32;

// All bytes of the file; a missing or unreadable file reads as no bytes, without a message.
std::vector<std::byte> readMeshFile(const std::string& path);

// Whole vertices in that many bytes (bytes / 32, rounded down), at most the largest 32-bit int.
std::int32_t meshVertexCount(std::size_t byteCount);

struct MeshVertex {
    glm::vec3 position{0.0f};
    glm::vec2 uv{0.0f};
    glm::vec3 normal{0.0f};
};

// Reads vertices out of a mesh file's bytes, which it does not own.
class MeshView {
public:
    explicit MeshView(std::span<const std::byte> bytes);

    std::int32_t vertexCount() const;
    // Throws std::out_of_range unless 0 <= index < vertexCount().
    MeshVertex vertex(std::int32_t index) const;

private:
    std::span<const std::byte> bytes;
};
