#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

// One shape, ready to draw: its box and its uploaded mesh and textures.
struct GeometryEntry {
    glm::vec3 size{0.0f};  // full extents of the shape's box
    unsigned vertexArray = 0;
    int vertexCount = 0;
    unsigned colorTexture = 0;
    unsigned linesTexture = 0;
};

// Shapes by name (byte-wise, case-sensitive). Built once at start-up and never changed.
using GeometrySet = std::map<std::string, GeometryEntry>;

std::set<std::string> shapeNames(const GeometrySet& shapes);

inline const char* geometrySetPath = "geometry/set1.vmg";

// A mesh file uploaded as it is: one buffer, attribute 0 position, 1 normal, 2 texture coordinates.
struct Mesh {
    unsigned vertexArray = 0;
    int vertexCount = 0;
};
Mesh loadMesh(const std::string& path);

class ImageDecoder;

// Reads the geometry set, uploads every shape's mesh and loads its two textures. Of two entries
// with the same name the first stays. Throws DataFileError when the file cannot be used.
GeometrySet loadGeometrySet();
// The same, with the textures' images taken from a decoder that may have decoded them ahead.
GeometrySet loadGeometrySet(ImageDecoder& images);

// The image files loadGeometrySet reads, in its order; none when the set file cannot be used
// (loading it then says why).
std::vector<std::string> geometrySetImagePaths();
