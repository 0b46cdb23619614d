// Any bytes as a mesh file: read back whole from disk, every whole vertex readable, nothing past
// the last one.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

#include "FuzzChecks.h"
#include "world/MeshFile.h"

namespace {

// The file each input is written to, one per fuzzing process, removed when the process ends.
struct ScratchMeshFile {
    std::filesystem::path path = std::filesystem::temp_directory_path() /
                                 ("vellmora-fuzz-mesh-" + std::to_string(getpid()) + ".vbo");
    ~ScratchMeshFile() { std::filesystem::remove(path); }
};

ScratchMeshFile scratch;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::ofstream(scratch.path, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    const std::vector<std::byte> bytes = readMeshFile(scratch.path.string());
    if (bytes.size() != size || (size > 0 && std::memcmp(bytes.data(), data, size) != 0))
        fuzzFailure("the file read back differs from what was written");

    const MeshView mesh(bytes);
    if (mesh.vertexCount() != static_cast<std::int32_t>(size / meshVertexSize))
        fuzzFailure("vertex count " + std::to_string(mesh.vertexCount()) + " for " + std::to_string(size) + " bytes");
    for (std::int32_t i = 0; i < mesh.vertexCount(); ++i) {
        const MeshVertex vertex = mesh.vertex(i);
        if (std::memcmp(&vertex.position.x, data + static_cast<std::size_t>(i) * meshVertexSize, 4) != 0)
            fuzzFailure("vertex " + std::to_string(i) + " does not start with its first four bytes");
    }
    for (const std::int32_t outside : {-1, mesh.vertexCount()}) {
        try {
            (void)mesh.vertex(outside);
            fuzzFailure("vertex " + std::to_string(outside) + " read outside the mesh");
        } catch (const std::out_of_range&) {
        }
    }
    return 0;
}
