#pragma once

#include <memory>
#include <string>

#include <glm/vec3.hpp>

#include "render/PlatformMaterial.h"
#include "world/GeometrySet.h"
#include "world/Object3D.h"

// A solid block of the level. It may swing back and forth along `movement`, and triggers may
// switch it between active (solid, visible) and inactive (a ghost: not solid, drawn invisible,
// still casting its shadow). The end object is a platform named "End".
class Platform : public Object3D {
public:
    std::string name;          // "End" for the end object; empty for plates and triggers
    bool active = true;
    int lightMapIndex = 0;
    glm::vec3 basePosition{0.0f};  // centre of the movement
    float moveTime = 0.0f;         // seconds of movement since the level was loaded
    glm::vec3 movement{0.0f};      // amplitude; zero for a still platform

    // A platform with a material of its own (copies share it).
    Platform(const GeometryEntry& shape, glm::vec3 position, std::string name, int lightMapSize,
             int lightMapIndex, glm::vec3 movement);

    // Strict overlap of this platform's box, when active, with a box of full extents `size`.
    virtual bool collides(glm::vec3 centre, glm::vec3 size);

    // position = basePosition + sin(0.4 moveTime) movement, after moveTime grows by dt.
    void advanceMovement(float dt);

    PlatformMaterial& platformMaterial() const { return *static_cast<PlatformMaterial*>(material); }

protected:
    // For plates and triggers, which carry their material inside themselves.
    Platform(const GeometryEntry& shape, PlatformMaterial& ownMaterial, glm::vec3 position, int lightMapSize,
             int lightMapIndex, glm::vec3 movement);

private:
    std::shared_ptr<PlatformMaterial> sharedMaterial;
};

// True when boxes at `a` and `b` with full extents `sizeA` and `sizeB` overlap on every axis
// (touching is not overlapping).
bool boxesOverlap(glm::vec3 a, glm::vec3 sizeA, glm::vec3 b, glm::vec3 sizeB);
