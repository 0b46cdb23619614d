#pragma once

#include "world/PlatformWithOwnMaterial.h"

// A slab that lights up (twice its colour) while the player's feet are near its centre. A plate
// whose `givesAbility` is 0 grants the teleport projectile the first time it is stepped on.
class PressurePlate : public PlatformWithOwnMaterial {
public:
    int givesAbility = 0;  // 0: grants the teleport ability; anything else grants nothing
    glm::vec3 releasedColor{1.0f};
    glm::vec3 pressedColor{2.0f};

    PressurePlate(const GeometryEntry& shape, const PlatformMaterial& material, int lightMapSize, int lightMapIndex,
                  glm::vec3 position, int givesAbility);
};
