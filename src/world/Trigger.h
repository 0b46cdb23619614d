#pragma once

#include <vector>

#include "world/PlatformWithOwnMaterial.h"

// A crystal that projectiles switch on and off. Switched on ("triggered") it glows green, spins,
// and makes its target platforms solid; switched off its targets become ghosts.
class Trigger : public PlatformWithOwnMaterial {
public:
    bool isTriggered = false;
    std::vector<Platform*> targets;  // platforms of the same level, in the order the file names them
    glm::vec3 baseColor{1.0f};
    glm::vec3 triggeredColor{0.0f, 1.0f, 0.0f};

    Trigger(const GeometryEntry& shape, const PlatformMaterial& material, int lightMapSize, int lightMapIndex,
            glm::vec3 position, bool isTriggered, std::vector<Platform*> targets, glm::vec3 movement);

    // An overlapping box switches the trigger over.
    bool collides(glm::vec3 centre, glm::vec3 size) override;
    void toggle();
};
