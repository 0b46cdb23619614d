#pragma once

#include <cstdint>

// How the player's body moves vertically.
enum class MovementState : std::int32_t {
    Grounded = 0,  // standing on a platform top; no gravity
    Jumping = 1,   // rising at jumpSpeed while the jump key is held, at most maxJumpTime
    Falling = 2,   // airborne under gravity
};
