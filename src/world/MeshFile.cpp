/*
 * Reads mesh files as raw bytes and decodes their vertices in place. readMeshFile loads the whole
 * file; MeshView then reads vertex fields straight from those bytes, which must outlive it.
 */
#include "world/MeshFile.h"

#include <bit>
#include <fstream>
#include <limits>
#include <stdexcept>

namespace {

float littleEndianFloat(const std::byte* bytes)
{
    std::uint32_t bits = 0;
    // Byte 3 goes in first and ends up most significant, so the result does not depend on the
    // host's byte order: bytes 00 00 80 3F give 0x3F800000, which is 1.0f.
    for (int i = 3; i >= 0; --i)
        bits = (bits << 8) | std::to_integer<std::uint32_t>(bytes[i]);
    return std::bit_cast<float>(bits);
}

} // namespace

std::vector<std::byte> readMeshFile(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    std::vector<std::byte> bytes;
    if (!file)
        return bytes;
    char chunk[65536];
    // The last read comes up short and fails, but gcount still holds its byte count, so the tail
    // is kept.
    while (file.read(chunk, sizeof chunk) || file.gcount() > 0) {
        const auto* begin = reinterpret_cast<const std::byte*>(chunk);
        bytes.insert(bytes.end(), begin, begin + file.gcount());
    }
    if (file.bad())
        bytes.clear();
    return bytes;
}

std::int32_t meshVertexCount(std::size_t byteCount)
{
    // 100 bytes give 3 vertices; the 4 bytes left over are ignored.
    const std::size_t count = byteCount / meshVertexSize;
    const auto largest = static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max());
    return static_cast<std::int32_t>(count < largest ? count : largest);
}

MeshView::MeshView(std::span<const std::byte> bytes) : bytes(bytes)
{
}

std::int32_t MeshView::vertexCount() const
{
    return meshVertexCount(bytes.size());
}

MeshVertex MeshView::vertex(std::int32_t index) const
{
    if (index < 0 || index >= vertexCount())
        throw std::out_of_range("mesh vertex " + std::to_string(index) + " of " + std::to_string(vertexCount()));
    const std::byte* base = bytes.data() + static_cast<std::size_t>(index) * meshVertexSize;
    const auto at = [base](std::size_t offset) { return littleEndianFloat(base + offset); };
    return {{at(0), at(4), at(8)}, {at(12), at(16)}, {at(20), at(24), at(28)}};
}
