#include "RectPacking.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <optional>

namespace {

constexpr float maxStretch = 4.0f;
constexpr int stretchSteps = 48;
constexpr int scaleSearchSteps = 40;

// First fit by decreasing height: rows ("shelves") filled left to right, a new row when none has room.
std::optional<std::vector<glm::vec2>> placeOnShelves(const std::vector<glm::vec2>& sizes, glm::vec2 scale,
                                                      float margin) {
    std::vector<std::size_t> order(sizes.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return sizes[a].y > sizes[b].y || (sizes[a].y == sizes[b].y && sizes[a].x > sizes[b].x);
    });

    struct Shelf {
        float y;
        float height;
        float nextX;
    };
    const float low = margin * 0.5f;
    const float high = 1.0f - margin * 0.5f;
    std::vector<Shelf> shelves;
    std::vector<glm::vec2> corners(sizes.size());
    for (std::size_t index : order) {
        const glm::vec2 size = sizes[index] * scale;
        if (size.x > high - low) {
            return std::nullopt;
        }
        auto shelf = std::find_if(shelves.begin(), shelves.end(), [&](const Shelf& s) {
            return s.nextX + size.x <= high && size.y <= s.height;
        });
        if (shelf == shelves.end()) {
            const float y = shelves.empty() ? low : shelves.back().y + shelves.back().height + margin;
            if (y + size.y > high) {
                return std::nullopt;
            }
            shelves.push_back({y, size.y, low});
            shelf = shelves.end() - 1;
        }
        corners[index] = {shelf->nextX, shelf->y};
        shelf->nextX += size.x + margin;
    }
    return corners;
}

// How good a packing scale is: mostly the resolution along the poorer axis, so that a stretch is
// only taken where it buys a lot more area (a bridge), not for a few percent.
float texelValue(glm::vec2 scale) {
    const float poorer = std::min(scale.x, scale.y);
    const float better = std::max(scale.x, scale.y);
    return poorer * poorer * poorer * better;
}

} // namespace

RectPacking packRects(const std::vector<glm::vec2>& sizes, float margin) {
    RectPacking best{{0.0f, 0.0f}, std::vector<glm::vec2>(sizes.size(), glm::vec2(0.0f))};
    float widest = 0.0f;
    for (const glm::vec2& size : sizes) {
        widest = std::max(widest, size.x);
    }
    if (widest <= 0.0f) {
        return best;
    }
    for (int step = 0; step <= stretchSteps; ++step) {
        // Y stretch from 1/4 to 4, evenly on a log scale, 1 included.
        const float stretch = std::pow(maxStretch, 2.0f * step / stretchSteps - 1.0f);
        float fits = 0.0f;
        float fails = 1.0f / widest; // the widest rectangle alone would span the whole square
        for (int i = 0; i < scaleSearchSteps; ++i) {
            const float scale = 0.5f * (fits + fails);
            (placeOnShelves(sizes, {scale, scale * stretch}, margin) ? fits : fails) = scale;
        }
        const glm::vec2 scale(fits, fits * stretch);
        if (texelValue(scale) > texelValue(best.scale)) {
            best = {scale, *placeOnShelves(sizes, scale, margin)};
        }
    }
    return best;
}
