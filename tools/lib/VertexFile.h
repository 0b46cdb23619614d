#pragma once

#include "world/MeshFile.h"

#include <string>
#include <vector>

// Mesh files are headerless runs of 32-byte vertices, little-endian floats, three per triangle.
bool writeVertexFile(const std::string& path, const std::vector<MeshVertex>& vertices);

// Reads every whole vertex of a mesh file; a missing file reads as no vertices.
std::vector<MeshVertex> readVertexFile(const std::string& path);
