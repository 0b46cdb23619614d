#pragma once

#include "world/GeometrySet.h"
#include "world/Level.h"

inline const char* levelPath = "levels/level1.vml";

// Reads the level, decodes its light map and builds its objects from the geometry set's shapes.
// Throws DataFileError, naming the place in the file, when the level cannot be used: a parse or
// type error, a shape the set lacks, a light map that cannot be decoded.
Level loadLevel(const GeometrySet& shapes);
