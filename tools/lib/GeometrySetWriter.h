#pragma once

#include "ShapeCatalogue.h"

#include <string>
#include <vector>

// The geometry set document: one object per shape with "name", "size", "colorTexture", "linesTexture".
std::string geometrySetJson(const std::vector<ShapeDesign>& shapes);
