#pragma once

#include <set>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

// One shape of the geometry set file as read, before its mesh and textures are loaded.
struct GeometryEntryRecord {
    std::string name;            // key in the set; its mesh is "geometry/" + name + ".vbo"
    glm::vec3 size{0.0f};        // full extents of the shape's box
    std::string colorTexture;    // file name under "textures/"; "" when not given
    std::string linesTexture;    // likewise
};

// The shapes in document order, duplicate names included: whoever builds the set keeps the first
// of two entries with the same name. The top level is an array of shapes; an object there is read
// as its member values in key order. Throws DataFileError
// ("ERROR::GEOMETRY: <fileName>: <place>: <problem>").
std::vector<GeometryEntryRecord> parseGeometrySet(const std::string& jsonText, const std::string& fileName);
// The file at path, named by that path in errors.
std::vector<GeometryEntryRecord> readGeometrySetFile(const std::string& path);

// The names present in the set.
std::set<std::string> geometryShapeNames(const std::vector<GeometryEntryRecord>& entries);
