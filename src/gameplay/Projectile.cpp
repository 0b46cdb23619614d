/*
 * Makes, moves and removes the player's shots. Each shot takes its own pooled material and starts
 * with a random spin. Its update tests for a hit before it moves, then either flies along a
 * falling arc or fades, and bursts into particles once, near the end of the fade.
 * updateProjectiles advances a whole list and drops shots that are far away or finished. With
 * teleporting set, it moves the body to where a shot struck on the update in which that shot's
 * fade ends.
 */
#include "gameplay/Projectile.h"

#include <cmath>
#include <cstdlib>

#include <glm/geometric.hpp>

#include "gameplay/ParticleSystem.h"
#include "math/Rotation.h"
#include "sound/Sound.h"
#include "sound/SoundFiles.h"
#include "world/Level.h"

namespace {

constexpr glm::vec3 projectileAmbientColor{0.635f, 0.773f, 0.98f};

float randomHalfTurn()
{
    // A value in [0, π) in steps of π/128. A roll of 64 gives π/2, and the largest is 127/128 π.
    return static_cast<float>(std::rand() % 128) / 128.0f * static_cast<float>(M_PI);
}

// A vector across the flight direction n: (1, 1, -(n.x + n.y) / n.z). That divides by the vertical
// part of the flight, so a level shot takes the horizontal perpendicular n x z instead.
glm::vec3 acrossFlight(glm::vec3 n)
{
    // The threshold keeps the division away from a vertical part that is too small to give a
    // usable vector.
    if (std::abs(n.z) > 1e-6f)
        return glm::vec3(1.0f, 1.0f, (-n.x - n.y) / n.z);
    return glm::cross(n, glm::vec3(0.0f, 0.0f, 1.0f));
}

}  // namespace

Projectile::Projectile(const GeometryEntry& shape, glm::vec3 position, glm::vec3 velocity)
    : material(makeShotMaterial(shape.colorTexture, shape.linesTexture, projectileAmbientColor)),
      velocity(velocity), fadeRate(material->diffuseColor / 0.5f)
{
    // The pooled material does not move while this shot owns it, so the raw pointer stays valid
    // when the vector relocates shots.
    object.material = material.get();
    object.position = position;
    object.rotation.x = randomHalfTurn();
    object.rotation.y = randomHalfTurn();
    object.rotation.z = randomHalfTurn();
    object.size = glm::vec3(0.2f);
    object.vertexArray = shape.vertexArray;
    object.vertexCount = shape.vertexCount;
}

void Projectile::update(float dt, Level& level)
{
    // This runs before the fade step, so the burst comes on the first update after fadeTime has
    // fallen below 0.05.
    if (!burstDone && hit && !finished && fadeTime < 0.05f) {
        burstIntoParticles(object.position, velocity);
        burstDone = true;
    }
    // Testing happens only until the first hit, so the sound plays once and the shot stays where
    // it struck.
    if (!hit && level.collides(object.position, object.scale)) {
        playSound(projectileDisappearSoundPath);
        hit = true;
    }
    if (finished)
        return;
    if (hit) {
        fadeTime -= dt;
        material->diffuseColor -= fadeRate * dt;
        finished = fadeTime <= 0.0f;
        return;
    }
    object.position += velocity * dt;
    // With lift starting at 1, the extra climb ends after 1/6 s, and from then on the shot sinks
    // faster each frame.
    lift -= 6.0f * dt;
    object.position.z += lift * dt;
    object.rotation.x += 2.0f * dt;
    object.rotation.y += 1.5f * dt;
}

void updateProjectiles(std::vector<Projectile>& projectiles, float dt, Level& level, glm::vec3& bodyPosition,
                       bool teleports)
{
    for (auto it = projectiles.begin(); it != projectiles.end();) {
        // A finished shot is erased on the call after the one that finished it. That leaves one
        // call in which the teleport below can see it.
        if (glm::distance(it->object.position, bodyPosition) > 30.0f || it->finished) {
            it = projectiles.erase(it);
            continue;
        }
        it->update(dt, level);
        if (teleports && it->finished)
            bodyPosition = it->object.position + glm::vec3(0.0f, 0.0f, 1.5f);
        ++it;
    }
}

void burstIntoParticles(glm::vec3 centre, glm::vec3 velocity)
{
    // n points back along the flight, and the ring is built in the plane through the centre that n
    // is normal to.
    const glm::vec3 n = -velocity / glm::length(velocity);
    const glm::vec3 p = acrossFlight(n);
    particles.alignFlowField(n, p);
    const float step = 0.05235988f;  // 3 degrees
    // 2π in steps of 3 degrees gives about 120 angles; the float sum decides the last one.
    for (float angle = 0.0f; angle < 6.2831855f; angle += step) {
        // Turns the across-flight vector p about n by the current angle, tracing the ring.
        const glm::vec3 q(rotate(glm::mat4(1.0f), angle, n) * glm::vec4(p, 1.0f));
        // u sets a ring of radius 0.1. The second emit places a matching ring of radius 0.05
        // inside it.
        const glm::vec3 u = q / glm::length(q) * 0.1f;
        particles.emit(centre + u);
        particles.emit(centre + u / glm::length(u) * 0.05f);
    }
}
