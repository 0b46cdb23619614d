/*
 * Drives a GameDriver through input alone: each action is a loop of frames, each frame a fresh
 * InputSnapshot whose cursor position face sets to turn the view and whose keys and buttons move,
 * jump or shoot. frame alternates 1/90 s and 1/30 s steps and keeps the bot's clock, against which
 * every timeout is measured. walkTo, jumpTo and ride steer only in the horizontal plane, reading
 * position, view and movement state after each frame.
 */
#include "PlayerBot.h"

#include <cmath>

#include <glm/geometric.hpp>

namespace {
constexpr double sensitivity = 0.004363323096185923;

glm::vec2 flat(glm::vec3 v)
{
    return glm::vec2(v.x, v.y);
}
}  // namespace

void PlayerBot::frame(InputSnapshot input)
{
    // longFrame starts false, so steps run 1/90, 1/30, 1/90 and so on, and the bot's clock gains
    // 4/90 s every two frames.
    const double dt = longFrame ? 1.0 / 30 : 1.0 / 90;
    longFrame = !longFrame;
    driver.run(input, dt);
    time += dt;
}

// Sets the cursor offset that turns the view onto `direction` in this frame's mouse look.
void PlayerBot::face(glm::vec3 direction, InputSnapshot& input) const
{
    const Player& player = driver.game.player();
    const glm::vec3 d = glm::normalize(direction);
    // Yaw 0 faces +y and +x gives -pi/2; pitch is acos(-z), so 0 looks straight down, pi/2 level
    // and pi straight up.
    const double wantedYaw = std::atan2(-d.x, d.y);
    const double wantedPitch = std::acos(-d.z);
    double turn = wantedYaw - player.yaw;
    // Wrapping into [-pi, pi] takes the short way round: a turn of 3pi/2 becomes -pi/2.
    turn = std::remainder(turn, 2.0 * M_PI);
    input.cursorX = 640.0 - turn / sensitivity;
    input.cursorY = 360.0 - (wantedPitch - player.pitch) / sensitivity;
}

bool PlayerBot::standingOnSomething() const
{
    return driver.game.player().body.movementState == MovementState::Grounded;
}

bool PlayerBot::walkTo(glm::vec3 point, double timeout)
{
    const double end = time + timeout;
    while (time < end) {
        const glm::vec3 position = driver.game.player().body.position;
        const glm::vec2 away = flat(point) - flat(position);
        InputSnapshot input;
        if (glm::length(away) < 0.2f) {
            frame(input);
            frame(input);
            return standingOnSomething();
        }
        face(glm::vec3(away, 0.0f), input);
        // Walk only once facing the point: the turn lands in this frame's mouse look.
        const glm::vec3 view = driver.game.player().viewDirection();
        // A dot product above 0.99 allows about 8 degrees of error.
        if (glm::dot(glm::normalize(flat(view)), glm::normalize(away)) > 0.99f)
            input.press(GameKey::W);
        frame(input);
    }
    return false;
}

bool PlayerBot::jumpTo(const std::function<glm::vec3()>& target, double timeout)
{
    const double end = time + timeout;
    bool leftGround = false;
    double heldFor = 0.0;
    while (time < end) {
        const PlayerBody& body = driver.game.player().body;
        const glm::vec2 away = flat(target()) - flat(body.position);
        InputSnapshot input;
        face(glm::vec3(away, 0.0f), input);
        if (glm::length(away) > 0.15f)
            input.press(GameKey::W);
        // Space is held until about 0.45 s of frames have passed; the step added is the one frame
        // is about to run, since longFrame flips only inside it.
        if (heldFor < 0.45) {
            input.press(GameKey::Space);
            heldFor += longFrame ? 1.0 / 30 : 1.0 / 90;
        }
        frame(input);
        leftGround |= body.movementState != MovementState::Grounded;
        // Success needs a takeoff and then a landing; a jump that never leaves the ground runs
        // until the timeout, and a landing counts only within 1 unit horizontally of the target.
        if (leftGround && body.movementState == MovementState::Grounded) {
            frame({});
            return glm::length(flat(target()) - flat(body.position)) < 1.0f;
        }
        if (body.dead)
            return false;
    }
    return false;
}

bool PlayerBot::ride(const std::function<glm::vec3()>& point, const std::function<bool()>& until, double timeout)
{
    const double end = time + timeout;
    while (time < end) {
        if (until())
            return standingOnSomething();
        const glm::vec2 away = flat(point()) - flat(driver.game.player().body.position);
        InputSnapshot input;
        face(glm::vec3(away, 0.0f), input);
        if (glm::length(away) > 0.2f)
            input.press(GameKey::W);
        frame(input);
        if (driver.game.player().body.dead)
            return false;
    }
    return false;
}

bool PlayerBot::waitFor(const std::function<bool()>& until, double timeout)
{
    const double end = time + timeout;
    while (time < end) {
        if (until())
            return true;
        frame({});
    }
    return false;
}

void PlayerBot::shootAt(glm::vec3 target, bool teleport)
{
    // The shot leaves 0.5 ahead of the eye at 12 units a second and sinks as its lift runs out:
    // height gained after t seconds is vz t + t - 3 t^2. Find the pitch whose arc meets the target.
    const Player& player = driver.game.player();
    const glm::vec3 eye = player.body.position + glm::vec3(0.0f, 0.0f, 0.5f);
    const glm::vec2 across = flat(target) - flat(eye);
    const double distance = glm::length(across);
    double bestPitch = M_PI / 2, bestMiss = 1e9;
    // Brute-force scan of about 4000 pitches between 0.6 and 2.6 radians, keeping the one whose
    // height at the target's horizontal distance misses least.
    for (double pitch = 0.6; pitch < 2.6; pitch += 0.0005) {
        const double horizontalSpeed = 12.0 * std::sin(pitch);
        const double t = (distance - 0.5 * std::sin(pitch)) / horizontalSpeed;
        const double height = eye.z - 0.5 * std::cos(pitch) - 12.0 * std::cos(pitch) * t + t - 3.0 * t * t;
        const double miss = std::abs(height - target.z);
        if (miss < bestMiss)
            bestMiss = miss, bestPitch = pitch;
    }
    // A horizontal part of length distance with z = -cot(pitch) times distance normalizes to a z
    // of -cos(pitch), which face turns back into that pitch.
    const glm::vec3 direction(across.x, across.y, static_cast<float>(-std::cos(bestPitch) / std::sin(bestPitch) * distance));
    // Two frames to turn and settle, one with the button down, one to let it go.
    for (int i = 0; i < 2; ++i) {
        InputSnapshot input;
        face(direction, input);
        frame(input);
    }
    InputSnapshot press;
    (teleport ? press.rightButton : press.leftButton) = true;
    frame(press);
    frame({});
}

void PlayerBot::tap(GameKey key)
{
    frame(holding({key}));
    frame({});
}
