#pragma once

#include "Facet.h"

#include <glm/vec3.hpp>

#include <vector>

// The convex solids the world is built from. Each is centred on the origin, Z up, and fills a box
// of exactly the given full extents.

std::vector<Facet> boxSolid(glm::vec3 size);

// A slab whose top is smaller than its base by `topInset` on every side, so its rim slopes.
std::vector<Facet> bevelledSlabSolid(glm::vec3 size, float topInset);

// A six-sided crystal: a prism with a tall point on top and a shorter one below.
std::vector<Facet> crystalSolid(glm::vec3 size);

// A cut gem: octagonal table, sixteen-sided girdle, a pavilion down to one point.
std::vector<Facet> gemSolid(glm::vec3 size);

// A sphere of 80 flat triangles (an icosahedron split once).
std::vector<Facet> facetedSphereSolid(glm::vec3 size);
