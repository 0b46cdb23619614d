/*
 * Writes and reads mesh vertices as raw runs of eight floats each (position, uv, normal), with no
 * header or count, so a file's length alone fixes how many vertices it holds.
 */
#include "VertexFile.h"

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>

namespace {

// 32 bytes holds eight 4-byte floats, the layout toFloats produces.
constexpr std::size_t vertexBytes = 32;
constexpr std::size_t floatsPerVertex = vertexBytes / sizeof(float);

// Floats are copied in native byte order, so this assertion ties builds to little-endian machines,
// matching the file format.
static_assert(std::endian::native == std::endian::little, "mesh files are written in the machine's byte order");

std::array<float, floatsPerVertex> toFloats(const MeshVertex& v) {
    return {v.position.x, v.position.y, v.position.z, v.uv.x, v.uv.y, v.normal.x, v.normal.y, v.normal.z};
}

MeshVertex fromFloats(const float* f) {
    return {{f[0], f[1], f[2]}, {f[3], f[4]}, {f[5], f[6], f[7]}};
}

} // namespace

bool writeVertexFile(const std::string& path, const std::vector<MeshVertex>& vertices) {
    // Truncation replaces any older file. If opening fails, the stream is already bad, nothing
    // gets written and false is returned.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    for (const MeshVertex& vertex : vertices) {
        const auto floats = toFloats(vertex);
        out.write(reinterpret_cast<const char*>(floats.data()), vertexBytes);
    }
    return static_cast<bool>(out);
}

std::vector<MeshVertex> readVertexFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    // A file that cannot be opened yields no bytes and so no vertices. The extra parentheses keep
    // this a variable rather than a function declaration.
    const std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<MeshVertex> vertices;
    std::array<float, floatsPerVertex> floats;
    // A trailing partial vertex is dropped: 70 bytes give two vertices and the last 6 are ignored.
    // memcpy copies into the aligned float array rather than reading floats through the char
    // buffer.
    for (std::size_t offset = 0; offset + vertexBytes <= bytes.size(); offset += vertexBytes) {
        std::memcpy(floats.data(), bytes.data() + offset, vertexBytes);
        vertices.push_back(fromFloats(floats.data()));
    }
    return vertices;
}
