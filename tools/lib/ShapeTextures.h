#pragma once

#include "RgbImage.h"
#include "ShapeCatalogue.h"

// A shape's colour and lines textures, painted through the same texture coordinates as its mesh.
struct ShapeTextures {
    RgbImage colour;
    RgbImage lines;
};

ShapeTextures paintShapeTextures(const ShapeDesign& shape);
