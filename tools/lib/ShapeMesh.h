#pragma once

#include "ChartLayout.h"
#include "world/MeshFile.h"

#include <vector>

// The triangles of every chart's facet (a fan from its first corner), flat-shaded, with the chart's
// texture coordinates.
std::vector<MeshVertex> shapeMesh(const std::vector<Chart>& charts);
