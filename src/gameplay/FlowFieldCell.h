#pragma once

#include <cmath>

#include "gameplay/FlowField.h"

// Which of the cells along one horizontal axis a coordinate falls in: the cell of ⌊20·x⌋ wrapped
// into 0 … flowFieldCells − 1, so the field repeats every unit and negative coordinates wrap round
// like positive ones. The index is the one of ⌊fmod(20·x, 20)⌋ (+20 when negative), with 20·x in
// single precision and the rest in double; within the int range it comes from integer arithmetic,
// which gives the same cell without fmod's cost. Larger magnitudes, and NaN, take the fmod road.
inline int flowFieldCell(float coordinate)
{
    const float scaled = coordinate * 20.0f;
    constexpr float intRange = 2147483648.0f;  // 2^31
    int cell = 0;
    if (std::fabs(scaled) < intRange) {
        int whole = static_cast<int>(scaled);  // truncated towards zero
        if (scaled < static_cast<float>(whole))
            --whole;  // down to the floor for negative fractions
        cell = whole % flowFieldCells;
    } else {
        cell = static_cast<int>(std::floor(std::fmod(static_cast<double>(scaled), double{flowFieldCells})));
    }
    return cell < 0 ? cell + flowFieldCells : cell;
}
