#pragma once

#include <string>
#include <vector>

#include "world/GeometrySet.h"
#include "world/Level.h"

inline const char* levelPath = "levels/level1.vml";

class ImageDecoder;

// Reads the level, decodes its light map and builds its objects from the geometry set's shapes.
// Throws DataFileError, naming the place in the file, when the level cannot be used: a parse or
// type error, a shape the set lacks, a light map that cannot be decoded.
Level loadLevel(const GeometrySet& shapes);
// The same, with the light map's image taken from a decoder that may have decoded it ahead.
Level loadLevel(const GeometrySet& shapes, ImageDecoder& images);

// The image files loadLevel reads (the light map); none when the level file cannot be used
// (loading it then says why).
std::vector<std::string> levelImagePaths();
