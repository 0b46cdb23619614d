/*
 * Integrates the player's box one frame at a time. step moves the shots and applies gravity only
 * while Falling. It marks death below z = −10, accelerates horizontally from moveInput and damps
 * independently of frame rate. It then resolves collisions and sets the movement state from
 * onGround. jump and releaseJump run from the jump key. jump raises the body directly while
 * Jumping, so gravity does not act until the state turns to Falling.
 */
#include "gameplay/PlayerBody.h"

#include <cmath>

#include "sound/Sound.h"
#include "sound/SoundFiles.h"
#include "world/Level.h"

PlayerBody::PlayerBody(glm::vec3 position, glm::vec3 size)
    : position(position), size(size),
      dampingLogInverse(1.0f / static_cast<float>(std::log(static_cast<double>(damping)))),
      lastStepPosition(position)
{
    // Reserving up front keeps firing from reallocating the vector during play.
    projectiles.reserve(reservedShots);
}

void PlayerBody::step(float dt, float gravity, Level& level)
{
    updateProjectiles(projectiles, dt, level, position, false);

    if (movementState == MovementState::Falling) {
        const double t = dt;
        // This is the closed-form fall over dt: z += v·dt − g·dt²/2, applied before v drops by
        // g·dt.
        position.z = static_cast<float>(position.z + t * velocity.z - gravity * 0.5 * t * t);
        velocity.z -= dt * gravity;
    }

    if (position.z < -10.0f)
        dead = true;

    velocity.x += dt * (moveInput.x * acceleration);
    velocity.y += dt * (moveInput.y * acceleration);

    // Exact integral of a velocity decaying by `damping` per second: the same walk at every frame rate.
    const float f = static_cast<float>(std::pow(static_cast<double>(damping), static_cast<double>(dt)));
    // At dt = 1/60, f ≈ 0.797, ln(damping) ≈ −13.63, and the body moves about 0.0149 times its
    // velocity this frame.
    position.x += (f - 1.0f) * velocity.x * dampingLogInverse;
    position.y += (f - 1.0f) * velocity.y * dampingLogInverse;
    velocity.x *= f;
    velocity.y *= f;

    // Kept before collide zeroes the downward speed, so a landing faster than 2 units per second
    // downward still sounds.
    const float verticalSpeedBefore = velocity.z;
    collide(level);

    if (onGround) {
        if (movementState == MovementState::Falling && verticalSpeedBefore < -2.0f)
            playSound(landSoundPath);
        movementState = MovementState::Grounded;
    } else if (movementState == MovementState::Grounded) {
        movementState = MovementState::Falling;
    }

    if (ability)
        ability->update(dt);
}

// Pushes the body out of each active platform in turn, along the axis of least penetration.
void PlayerBody::collide(const Level& level)
{
    onGround = false;
    for (const Platform& platform : level.platforms) {
        if (!platform.active)
            continue;
        const glm::vec3 d = position - platform.position;
        glm::vec3 gap;
        for (int i = 0; i < 3; ++i)
            gap[i] = std::abs(d[i]) - (size[i] + platform.size[i]) * 0.5f;

        // The largest gap; ties go to z, then y.
        int axis;
        // For example, gaps (−0.1, −0.4, −0.05) pick z, the shallowest overlap, so a body above
        // the platform is pushed up by 0.05.
        if (gap.x > gap.y)
            axis = gap.x > gap.z ? 0 : 2;
        else
            axis = gap.y > gap.z ? 1 : 2;

        // A positive largest gap is a separating axis, which means no overlap.
        if (gap[axis] > 0.0f)
            continue;
        if (d[axis] > 0.0f) {
            if (axis == 2)
                onGround = true;
            position[axis] -= gap[axis];
            if (velocity[axis] < 0.0f)
                velocity[axis] = 0.0f;
        } else {
            position[axis] += gap[axis];
            if (velocity[axis] > 0.0f)
                velocity[axis] = 0.0f;
        }
    }
}

void PlayerBody::jump(float dt)
{
    // jumpArmed starts false, so a key held from the start can jump only after it has been
    // released once.
    if (movementState == MovementState::Grounded && jumpArmed) {
        playSound(jumpSoundPath);
        velocity.z = jumpSpeed;
        jumpArmed = false;
        movementState = MovementState::Jumping;
        jumpTime = 0.0f;
        position.z += jumpSpeed * dt;
    } else if (movementState == MovementState::Jumping) {
        position.z += jumpSpeed * dt;
        jumpTime += dt;
        if (jumpTime > maxJumpTime)
            movementState = MovementState::Falling;
    }
}

void PlayerBody::releaseJump()
{
    jumpArmed = true;
    if (movementState == MovementState::Grounded)
        velocity.z = 0.0f;
    else if (movementState == MovementState::Jumping)
        movementState = MovementState::Falling;
}

void PlayerBody::revive(glm::vec3 start)
{
    dead = false;
    position = start + glm::vec3(0.0f, 0.0f, 2.0f);
}

void PlayerBody::drawDepth(const Shader& depthShader) const
{
    for (const Projectile& projectile : projectiles)
        projectile.object.drawDepth(depthShader);
    if (ability)
        ability->drawDepth(depthShader);
}
