#include "CubeFaces.h"

#include <array>

const char* cubeFaceFileName(int face) {
    static constexpr std::array<const char*, cubeFaceCount> names = {"right.jpg", "left.jpg",  "front.jpg",
                                                                     "back.jpg",  "top.jpg",   "bottom.jpg"};
    return names.at(static_cast<std::size_t>(face));
}

glm::vec3 cubeFaceDirection(int face, float s, float t) {
    // OpenGL's face selection picks (sc, tc) from the direction by a fixed table; this is that table
    // read backwards.
    const float sc = 2.0f * s - 1.0f;
    const float tc = 2.0f * t - 1.0f;
    switch (face) {
    case 0:
        return {1.0f, -tc, -sc};
    case 1:
        return {-1.0f, -tc, sc};
    case 2:
        return {sc, 1.0f, tc};
    case 3:
        return {sc, -1.0f, -tc};
    case 4:
        return {sc, -tc, 1.0f};
    default:
        return {-sc, -tc, -1.0f};
    }
}
