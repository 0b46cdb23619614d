/*
 * Turns input into camera orientation and body motion, and runs the world update for each frame.
 * Mouse offsets change yaw and clamped pitch, which viewMatrix combines with the eye position. The
 * four move methods add unit directions relative to yaw into the body's moveInput. update feeds
 * that to PlayerBody::step and then clears it. update also advances the level and the shared
 * particles, and grants the teleport ability when the pressure plates report it. draw hands one
 * SceneView to the level, the shots and the ability.
 */
#include "gameplay/Player.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "gameplay/ParticleSystem.h"
#include "gameplay/TeleportProjectileAbility.h"
#include "math/Rotation.h"
#include "sound/Sound.h"
#include "sound/SoundFiles.h"
#include "world/Level.h"

namespace {
constexpr float pi = 3.1415927f;
}

Player::Player(Level& level, glm::vec3 start, float startOrientation, const GeometryEntry& projectileShape)
    : yaw(startOrientation), level(level), body(start + glm::vec3(0.0f, 0.0f, 1.0f), glm::vec3(0.5f, 0.5f, 2.0f)),
      projectileShape(projectileShape)
{
}

glm::mat4 Player::viewMatrix() const
{
    // The rotations are applied as pitch about −x, then roll about −y, then yaw about −z, followed
    // by the translation to the eye.
    glm::mat4 view = rotate(glm::mat4(1.0f), pitch, glm::vec3(-1.0f, 0.0f, 0.0f));
    view = rotate(view, roll, glm::vec3(0.0f, -1.0f, 0.0f));
    view = rotate(view, yaw, glm::vec3(0.0f, 0.0f, -1.0f));
    return glm::translate(view, -cameraPosition);
}

glm::vec3 Player::viewDirection() const
{
    const glm::mat4 view = viewMatrix();
    // This row of the view rotation is the camera's +z axis in world coordinates, and its negation
    // is the direction the camera looks.
    return glm::normalize(-glm::vec3(view[0][2], view[1][2], view[2][2]));
}

void Player::look(double dx, double dy)
{
    yaw = static_cast<float>(yaw - mouseSensitivity * dx);
    const float p = std::max(static_cast<float>(pitch - mouseSensitivity * dy), 0.0f);
    pitch = p < pi ? p : pi;
}

void Player::moveForward()
{
    // At yaw 0, forward is (0, 1) and left is (−1, 0). Each direction has unit length, so holding
    // two keys adds both directions.
    const double y = yaw;
    walk(glm::vec2(-std::sin(y), std::cos(y)));
}

void Player::moveLeft()
{
    const double y = yaw;
    walk(glm::vec2(-std::cos(y), -std::sin(y)));
}

void Player::moveBackward()
{
    const double y = yaw;
    walk(glm::vec2(std::sin(y), -std::cos(y)));
}

void Player::moveRight()
{
    const double y = yaw;
    walk(glm::vec2(std::cos(y), std::sin(y)));
}

// Adds a walking direction; every 1.3 units of travel a footstep sounds if the body is on the ground.
void Player::walk(glm::vec2 direction)
{
    body.moveInput += direction;
    // The distance is measured from the last footstep position, not per frame, so a 1.3-unit
    // stride sounds once at any frame rate.
    if (glm::distance(body.lastStepPosition, body.position) >= 1.3f) {
        body.lastStepPosition = body.position;
        if (body.movementState == MovementState::Grounded)
            playSound(footstepSoundPath());
    }
}

void Player::update(float dt)
{
    lastFrameTime = dt;
    if (!body.dead) {
        body.step(dt, gravity, level);
        level.update(dt);
        particles.update(dt);
        const glm::vec3 feet = body.position - glm::vec3(0.0f, 0.0f, body.size.z * 0.5f);
        // When the plates return true, a new ability replaces any ability held before.
        if (level.stepOnPlates(feet, body.hasAbility)) {
            body.ability = std::make_unique<TeleportProjectileAbility>(*this, projectileShape);
            body.hasAbility = true;
        }
    }
    // moveInput is cleared even while dead, so directions added in one frame never carry into a
    // later step.
    body.moveInput = glm::vec2(0.0f);
    cameraPosition = body.position + glm::vec3(0.0f, 0.0f, 0.5f);
}

Projectile Player::newShot() const
{
    const glm::vec3 direction = viewDirection();
    // With size (0.5, 0.5, 2), the spawn point before the forward half unit is offset (−0.025,
    // −0.025, 0.5) from the body centre.
    const glm::vec3 spawn =
        body.position + body.size * 0.25f + direction * 0.5f - glm::vec3(0.15f, 0.15f, 0.0f);
    return Projectile(projectileShape, spawn, direction * body.projectileSpeed);
}

void Player::shoot()
{
    // The latch is set by input, so each press fires at most one shot.
    if (!shootLatch)
        return;
    shootLatch = false;
    body.projectiles.push_back(newShot());
}

void Player::draw(const glm::mat4& projection, const FrustumPlanes& planes, const ShadowData& shadow) const
{
    SceneView scene;
    scene.view = viewMatrix();
    scene.projection = projection;
    scene.cameraPosition = cameraPosition;
    scene.planes = planes;
    scene.shadow = shadow;
    level.draw(scene);
    for (const Projectile& projectile : body.projectiles)
        projectile.object.draw(scene, 0);
    if (body.ability)
        body.ability->draw(scene);
}

bool Player::hasWon() const
{
    const glm::vec3 d = level.endPosition - body.position;
    return static_cast<float>(std::sqrt(static_cast<double>(glm::dot(d, d)))) < 2.0f;
}
