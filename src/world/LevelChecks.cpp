/*
 * Checks a level record's shape names against the geometry set's names before anything is built
 * from them, throwing at the first name the set lacks. requireTypes turns a list's index into the
 * place the error names. checkLevelShapes walks the lists in the order parseLevel read them.
 */
#include "world/LevelChecks.h"

#include <vector>

#include "world/DataFileError.h"

namespace {

void requireShape(const std::set<std::string>& shapeNames, const std::string& shape, const std::string& place,
                  const std::string& levelFileName, const std::string& geometryFileName)
{
    if (!shapeNames.contains(shape))
        throw DataFileError("LEVEL", levelFileName, place, "no shape \"" + shape + "\" in " + geometryFileName);
}

template <typename Record>
void requireTypes(const std::vector<Record>& records, const std::string& list, const std::set<std::string>& shapeNames,
                  const std::string& levelFileName, const std::string& geometryFileName)
{
    for (std::size_t i = 0; i < records.size(); ++i)
        requireShape(shapeNames, records[i].type, list + "[" + std::to_string(i) + "].type", levelFileName,
                     geometryFileName);
}

} // namespace

void checkLevelShapes(const LevelRecord& level, const std::string& levelFileName,
                      const std::set<std::string>& shapeNames, const std::string& geometryFileName)
{
    requireShape(shapeNames, "End", "end", levelFileName, geometryFileName);
    requireTypes(level.platforms, "platforms", shapeNames, levelFileName, geometryFileName);
    requireTypes(level.pressurePlates, "pressurePlates", shapeNames, levelFileName, geometryFileName);
    requireTypes(level.triggers, "triggers", shapeNames, levelFileName, geometryFileName);
}

void checkProjectileShape(const std::set<std::string>& shapeNames, const std::string& geometryFileName)
{
    if (!shapeNames.contains("Projectile"))
        throw DataFileError("GEOMETRY", geometryFileName, "", "no shape \"Projectile\"");
}
