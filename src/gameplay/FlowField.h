#pragma once

#include <array>

#include <glm/vec3.hpp>

// A flow field tiles the horizontal plane with period 1 unit in cells of 0.05 units; each cell
// holds the unit direction in which it pushes the particles of one burst.
constexpr int flowFieldCells = 20;

using FlowField = std::array<std::array<glm::vec3, flowFieldCells>, flowFieldCells>;  // [row][column]

// Per-cell rotation angles (radians) from which a flow field is turned about a burst's axis.
using FlowAngleTable = std::array<std::array<float, flowFieldCells>, flowFieldCells>;  // [row][column]
