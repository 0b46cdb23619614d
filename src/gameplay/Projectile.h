#pragma once

#include <cstddef>
#include <vector>

#include <glm/vec3.hpp>

#include "gameplay/ShotMaterial.h"
#include "world/GeometrySet.h"
#include "world/Object3D.h"

class Level;

// A shot: flies on a slight downward arc, stops where it strikes a platform or a trigger, fades
// for half a second, bursts into two rings of particles and is removed.
struct Projectile {
    ShotMaterial material;  // its own, so each one fades alone
    Object3D object;
    glm::vec3 velocity{0.0f};  // units per second
    bool hit = false;
    bool finished = false;      // the fade is over; the next list update removes it
    float fadeTime = 0.5f;      // seconds of fade left after the hit
    bool burstDone = false;
    glm::vec3 fadeRate{2.0f};   // per-second fall of the diffuse colour while fading
    float lift = 1.0f;          // extra upward speed, falling by 6 per second in flight

    // A new shot with the "Projectile" shape at `position`, spun at random.
    Projectile(const GeometryEntry& shape, glm::vec3 position, glm::vec3 velocity);

    // Hit test (before moving), then the fade or the flight. Bursts once when the fade nearly ends.
    void update(float dt, Level& level);
};

// Room that each shot list keeps from the start, so that firing in play does not grow it; a list
// still grows past it when more shots are in flight.
inline constexpr std::size_t reservedShots = 32;

// Walks a list of shots: removes those farther than 30 from `bodyPosition` or finished, and
// advances every other one once. With `teleports` set, a shot whose fade just ended moves that
// position to where it struck, 1.5 higher.
void updateProjectiles(std::vector<Projectile>& projectiles, float dt, Level& level, glm::vec3& bodyPosition,
                       bool teleports);

// Two rings of 120 particles each around `centre`, in the plane across the flight `velocity`.
void burstIntoParticles(glm::vec3 centre, glm::vec3 velocity);
