// Any text as the geometry set: the shapes the game can load, or one error line.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzChecks.h"
#include "world/DataFileError.h"
#include "world/GeometrySetFile.h"
#include "world/LevelChecks.h"

namespace {

const std::string geometryFile = "geometry/set1.vmg";

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    try {
        const auto entries = parseGeometrySet(text, geometryFile);
        for (const GeometryEntryRecord& entry : entries)
            requireFinite(entry.size, "size of " + entry.name);
        checkProjectileShape(geometryShapeNames(entries), geometryFile);
    } catch (const DataFileError& error) {
        requireOneErrorLine(error.what(), "ERROR::GEOMETRY: " + geometryFile + ": ");
    }
    return 0;
}
