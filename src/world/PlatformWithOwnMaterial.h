#pragma once

#include "world/Platform.h"

// A platform that carries its material inside itself (pressure plates and triggers recolour
// theirs). A copy draws with its own copy of the material, not with the original's.
class PlatformWithOwnMaterial : public Platform {
public:
    PlatformMaterial ownMaterial;

    PlatformWithOwnMaterial(const GeometryEntry& shape, const PlatformMaterial& material, glm::vec3 position,
                            int lightMapSize, int lightMapIndex, glm::vec3 movement);
    PlatformWithOwnMaterial(const PlatformWithOwnMaterial& other);
    PlatformWithOwnMaterial& operator=(const PlatformWithOwnMaterial& other);
};
