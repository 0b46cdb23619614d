#pragma once

#include <memory>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "gameplay/Ability.h"
#include "gameplay/MovementState.h"
#include "gameplay/Projectile.h"

class Level;

// The player's physical body: an axis-aligned box that walks, jumps, falls and collides with the
// level's active platforms, and carries the player's shots and granted ability.
struct PlayerBody {
    glm::vec3 position;            // centre of the box
    glm::vec3 size;                // full extents; the feet are at position.z - size.z / 2
    glm::vec2 moveInput{0.0f};     // this frame's summed walking directions, not normalised
    float projectileSpeed = 12.0f;
    bool dead = false;             // fell below z = -10; only revive clears it
    bool hasAbility = false;
    float acceleration = 54.0f;    // horizontal, per unit of moveInput
    float jumpSpeed = 3.5f;
    float maxJumpTime = 0.3f;      // seconds of rise while the key is held
    float damping = 1.2e-6f;       // horizontal velocity keeps this fraction after one second
    float dampingLogInverse;       // 1 / ln(damping)
    glm::vec3 lastStepPosition;    // where the footstep check last fired
    MovementState movementState = MovementState::Falling;
    glm::vec3 velocity{0.0f};      // units per second
    float jumpTime = 0.0f;
    bool jumpArmed = false;        // the jump key was released since the last jump
    bool onGround = false;         // a platform top was touched in the latest collision pass
    std::vector<Projectile> projectiles;
    std::unique_ptr<Ability> ability;

    PlayerBody(glm::vec3 position, glm::vec3 size);

    // One physics step: shots, gravity, death, walking, damping, collision, ground state, ability.
    void step(float dt, float gravity, Level& level);
    // Called every frame the jump key is held (with the previous frame's step).
    void jump(float dt);
    // Called every frame the jump key is up.
    void releaseJump();
    // Back to 2 above the start; everything else is kept.
    void revive(glm::vec3 start);

    void drawDepth(const Shader& depthShader) const;

private:
    void collide(const Level& level);
};
