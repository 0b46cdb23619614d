#pragma once

#include <vector>

#include "world/Platform.h"

// A crystal that projectiles switch on and off. Switched on ("triggered") it glows green, spins,
// and makes its target platforms solid; switched off its targets become ghosts.
class Trigger : public Platform {
public:
    bool isTriggered = false;
    PlatformMaterial ownMaterial;
    std::vector<Platform*> targets;  // platforms of the same level, in the order the file names them
    glm::vec3 baseColor{1.0f};
    glm::vec3 triggeredColor{0.0f, 1.0f, 0.0f};

    Trigger(const GeometryEntry& shape, const PlatformMaterial& material, int lightMapSize, int lightMapIndex,
            glm::vec3 position, bool isTriggered, std::vector<Platform*> targets, glm::vec3 movement);
    // A copy draws with its own material.
    Trigger(const Trigger& other);
    Trigger& operator=(const Trigger& other);

    // An overlapping box switches the trigger over.
    bool collides(glm::vec3 centre, glm::vec3 size) override;
    void toggle();
};
