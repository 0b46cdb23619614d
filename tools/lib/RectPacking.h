#pragma once

#include <glm/vec2.hpp>

#include <vector>

// Rectangles laid side by side in the unit square. Every rectangle is scaled by the same `scale`
// (X and Y may differ, within a factor of four, so long shapes still fill the square).
struct RectPacking {
    glm::vec2 scale;
    std::vector<glm::vec2> corners; // smallest corner of each rectangle, in input order
};

// Packs rectangles of the given sizes as large as they go, with `margin` between any two of them
// and half of it along the square's border.
RectPacking packRects(const std::vector<glm::vec2>& sizes, float margin);
