/*
 * Tests the binary mesh reader: readMeshFile loads a file's raw bytes and MeshView reads vertices
 * of eight little-endian floats each, position, uv and normal. meshBytes builds files where every
 * float reveals its vertex and slot, and writeAndRead round-trips them through a temporary file. A
 * missing file reads as no bytes, and stray trailing bytes count as no vertex.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "world/MeshFile.h"

namespace {

std::filesystem::path tempPath(const std::string& name)
{
    return std::filesystem::temp_directory_path() / ("vellmora-mesh-test-" + name);
}

// Writes the float's bits low byte first, regardless of the host's byte order.
void appendLittleEndian(std::string& bytes, float value)
{
    const auto bits = std::bit_cast<std::uint32_t>(value);
    for (int i = 0; i < 4; ++i)
        bytes.push_back(static_cast<char>((bits >> (8 * i)) & 0xff));
}

// Vertex i holds the floats 10i + 0 ... 10i + 7 in file order, then `extraBytes` stray bytes follow.
std::string meshBytes(int vertices, int extraBytes)
{
    std::string bytes;
    for (int i = 0; i < vertices; ++i)
        for (int k = 0; k < 8; ++k)
            appendLittleEndian(bytes, static_cast<float>(10 * i + k));
    // Stray bytes always come after the last whole vertex.
    bytes.append(static_cast<std::size_t>(extraBytes), '\x7f');
    return bytes;
}

// The file is removed before returning, so the bytes checked are only what was read.
std::vector<std::byte> writeAndRead(const std::string& name, const std::string& bytes)
{
    const auto path = tempPath(name);
    std::ofstream(path, std::ios::binary) << bytes;
    auto read = readMeshFile(path.string());
    std::filesystem::remove(path);
    return read;
}

TEST(MeshFile, CountsWholeVerticesOnly)
{
    struct Case {
        const char* name;
        std::string bytes;
        std::size_t size;
        std::int32_t count;
    };
    const Case cases[] = {
        {"one-triangle", meshBytes(3, 0), 96, 3},
        {"stray-bytes", meshBytes(3, 4), 100, 3},
        {"short", meshBytes(0, 31), 31, 0},
        {"empty", "", 0, 0},
    };
    for (const auto& c : cases) {
        const auto bytes = writeAndRead(c.name, c.bytes);
        EXPECT_EQ(bytes.size(), c.size) << c.name;
        EXPECT_EQ(MeshView(bytes).vertexCount(), c.count) << c.name;
    }
    EXPECT_TRUE(readMeshFile(tempPath("missing").string()).empty());
}

TEST(MeshFile, ReadsPositionUvAndNormalOfEachVertex)
{
    const auto bytes = writeAndRead("layout", meshBytes(3, 4));
    const MeshView mesh(bytes);
    const MeshVertex last = mesh.vertex(2);
    // Vertex 2 holds 20 .. 27: position 20 .. 22, uv 23 and 24, normal 25 .. 27.
    EXPECT_EQ(last.position, glm::vec3(20, 21, 22));
    EXPECT_EQ(last.uv, glm::vec2(23, 24));
    EXPECT_EQ(last.normal, glm::vec3(25, 26, 27));
    EXPECT_EQ(mesh.vertex(0).normal, glm::vec3(5, 6, 7));
    // Indexes outside 0 .. vertexCount() - 1 throw, including any index into an empty view.
    EXPECT_THROW(mesh.vertex(3), std::out_of_range);
    EXPECT_THROW(mesh.vertex(-1), std::out_of_range);
    EXPECT_THROW(MeshView({}).vertex(0), std::out_of_range);
}

} // namespace
