#pragma once

#include <vector>

#include <glm/vec3.hpp>

#include "world/Platform.h"
#include "world/PressurePlate.h"
#include "world/Trigger.h"

struct Shader;

// The one level of a run: its platforms, triggers and pressure plates, the end object, where the
// player starts, and the light-map atlas every object samples its tile from. Triggers point into
// `platforms`, so that list never changes after loading.
class Level {
public:
    std::vector<Platform> platforms;
    std::vector<Trigger> triggers;
    std::vector<PressurePlate> pressurePlates;
    Platform end;                // bobs and tumbles at endPosition
    glm::vec3 start{0.0f};       // the player's body starts 1 above it and revives 2 above it
    glm::vec3 endPosition{0.0f};
    float startOrientation = 0.0f;  // the player's initial yaw, radians
    unsigned lightMap = 0;
    float endTime = 0.0f;        // seconds the end object has been animated

    Level(Platform end, glm::vec3 start, glm::vec3 endPosition, float startOrientation, unsigned lightMap);
    Level(const Level&) = delete;
    Level& operator=(const Level&) = delete;
    Level(Level&&) = default;

    // Animates the end object, then the triggers, then the platforms. Only while the player lives.
    void update(float dt);
    // The projectile hit test: an active platform first, else the first trigger it reaches
    // (which switches over). At most one trigger toggles per test.
    bool collides(glm::vec3 centre, glm::vec3 size);
    // Lights every plate whose centre is closer to `feet` than its x extent. Returns true when the
    // player, who does not have it yet, is to be granted the teleport ability.
    bool stepOnPlates(glm::vec3 feet, bool playerHasAbility);
    // Main pass: every platform (ghosts included), then active triggers, active plates, the end.
    void draw(const SceneView& scene) const;
    // Shadow pass, in the same order: ghosts cast shadows too.
    void drawDepth(const Shader& depthShader) const;

    // Number of objects the heads-up display counts: platforms, triggers, plates and the end.
    int objectCount() const;
};
