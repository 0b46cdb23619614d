#pragma once

#include "PixelImage.h"
#include "ShapeCatalogue.h"

// A shape's colour and lines textures, painted through the same texture coordinates as its mesh.
struct ShapeTextures {
    PixelImage colour;
    PixelImage lines;
};

ShapeTextures paintShapeTextures(const ShapeDesign& shape);
