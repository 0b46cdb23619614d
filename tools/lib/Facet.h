#pragma once

#include <glm/vec3.hpp>

#include <vector>

// One flat face of a shape: a convex polygon whose corners run counter-clockwise seen from outside.
struct Facet {
    std::vector<glm::vec3> corners;
};

// Unit normal pointing out of the shape.
glm::vec3 facetNormal(const Facet& facet);
