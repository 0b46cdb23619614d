#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

// One vertex as the game's mesh files store it: 32 bytes, position, texture coordinates, normal.
struct MeshVertex {
    glm::vec3 position;
    glm::vec2 uv;
    glm::vec3 normal;
};
