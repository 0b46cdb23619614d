/*
 * Turns the geometry set's JSON text into shape records, one per element of the top level, without
 * loading any mesh or texture. parseGeometrySet parses the text and walks it through
 * DataFileValue, which tags every error with the "GEOMETRY" stage, the file name and the place.
 * readGeometrySetFile only reads the file first. Records keep document order and duplicate names;
 * geometryShapeNames is where duplicates collapse.
 */
#include "world/GeometrySetFile.h"

#include <nlohmann/json.hpp>

#include "world/DataFileError.h"

namespace {

const char* const geometryStage = "GEOMETRY";

std::string optionalString(const DataFileValue& object, const std::string& key)
{
    return object.has(key) ? object.member(key).string() : std::string();
}

// Reads size before name, so a shape that is faulty in both reports its size first.
GeometryEntryRecord readEntry(const DataFileValue& shape)
{
    GeometryEntryRecord entry;
    // A missing "size" reads as an empty array: its element 0 is reported as null.
    const DataFileValue size = shape.member("size");
    const float x = size.element(0).number();
    const float y = size.element(1).number();
    const float z = size.element(2).number();
    entry.size = {x, y, z};
    entry.name = shape.member("name").string();
    entry.colorTexture = optionalString(shape, "colorTexture");
    entry.linesTexture = optionalString(shape, "linesTexture");
    return entry;
}

} // namespace

std::vector<GeometryEntryRecord> parseGeometrySet(const std::string& jsonText, const std::string& fileName)
{
    const DataFileSource source{geometryStage, fileName};
    const nlohmann::json document = parseDataFileJson(jsonText, source);
    std::vector<GeometryEntryRecord> entries;
    for (const auto& shape : DataFileValue(document, source, "").elements())
        entries.push_back(readEntry(shape));
    return entries;
}

std::vector<GeometryEntryRecord> readGeometrySetFile(const std::string& path)
{
    return parseGeometrySet(readDataFileText({geometryStage, path}), path);
}

std::set<std::string> geometryShapeNames(const std::vector<GeometryEntryRecord>& entries)
{
    std::set<std::string> names;
    for (const auto& entry : entries)
        names.insert(entry.name);
    return names;
}
