#pragma once

// The shared cube of side 1 centred on the origin (positions only, attribute 0), wound
// counter-clockwise as seen from inside: the sky box's shape. Created on first use.
constexpr int unitCubeVertexCount = 36;
unsigned unitCube();
