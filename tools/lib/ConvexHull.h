#pragma once

#include "Facet.h"

#include <glm/vec3.hpp>

#include <vector>

// The facets of the smallest convex solid around the points; coplanar neighbours merge into one
// polygon, so a box gives six rectangles. Meant for the few dozen points of a hand-made shape.
std::vector<Facet> convexHull(const std::vector<glm::dvec3>& points);
