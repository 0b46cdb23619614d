#pragma once

#include "Facet.h"

#include <glm/vec3.hpp>

#include <string>
#include <vector>

// How a shape's colour and lines textures are painted.
enum class SurfaceStyle { Stone, MetalPlate, Crystal, Gem, Energy };

// One shape of the geometry set as the level designers know it.
struct ShapeDesign {
    std::string name;
    glm::vec3 size; // full extents of the shape's box, centred on the origin
    SurfaceStyle style;
    int textureSize; // width and height of both textures, a power of two
    std::vector<Facet> facets;

    std::string colorTexture() const; // file name under textures/
    std::string linesTexture() const;
};

// Every shape of geometry/set1.vmg, in file order.
std::vector<ShapeDesign> shapeCatalogue();
