#pragma once

#include <array>

// The platforms the debug warp key J visits in turn, by index in the level's platform list.
// A level designer gives these indices platforms worth warping to: the start, the middle of the
// route, the teleport plate, the end.
inline constexpr std::array<int, 4> debugWarpTargets{7, 5, 0, 9};
