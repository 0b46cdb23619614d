// Any text as the level file: a record the game can build from, or one error line.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzChecks.h"
#include "world/DataFileError.h"
#include "world/LevelChecks.h"
#include "world/LevelFile.h"

namespace {

// Both names are passed on to the checks, and the level file's name must follow the stage prefix
// on every error line.
const std::string levelFile = "levels/level1.vml";
const std::string geometryFile = "geometry/set1.vmg";

// Every record needs a finite position; the requires expression, checked at compile time, adds the
// movement check only for record types that have a movement member, so types without one still
// compile.
template <typename Record>
void requirePlaced(const std::vector<Record>& records, const std::string& list)
{
    for (const Record& record : records) {
        requireFinite(record.position, list + " position");
        if constexpr (requires { record.movement; })
            requireFinite(record.movement, list + " movement");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    try {
        const LevelRecord level = parseLevel(text, levelFile);
        // A parsed level promises a light-map size of at least 1 and finite coordinates
        // everywhere; a broken promise aborts so the fuzzer keeps the input.
        if (level.lightMapSize < 1)
            fuzzFailure("lightMapSize below 1");
        requireFinite(level.start, "start");
        requireFinite(level.end, "end");
        if (!std::isfinite(level.startOrientation))
            fuzzFailure("startOrientation is not finite");
        requirePlaced(level.platforms, "platform");
        requirePlaced(level.pressurePlates, "pressure plate");
        requirePlaced(level.triggers, "trigger");
        checkLevelShapes(level, levelFile,
                         {"End", "Projectile", "PlatformLarge", "PlatformSmall", "Trigger", "PressurePlate"},
                         geometryFile);
    } catch (const DataFileError& error) {
        // Refusing the text is allowed, but only as one line that starts with this exact prefix.
        requireOneErrorLine(error.what(), "ERROR::LEVEL: " + levelFile + ": ");
    }
    return 0;
}
