#pragma once

#include <functional>

#include <glm/vec3.hpp>

#include "GameDriver.h"

// Plays the game through its controls only: keys, mouse offsets and clicks, one frame at a time.
// Like a player it watches the world (where platforms are, whether a trigger glows) to decide
// what to press, but it never moves anything itself. Frames alternate between a short and a long
// time step, so a route that works does not depend on one frame rate.
class PlayerBot {
public:
    explicit PlayerBot(GameDriver& driver) : driver(driver) {}

    // Walks to a point of the platform it stands on (or of one it can step onto).
    bool walkTo(glm::vec3 point, double timeout = 10.0);
    // Jumps (full height) towards `target` (a point on a platform top) and stops over it.
    // `target` is asked again every frame, so it may follow a moving platform.
    bool jumpTo(const std::function<glm::vec3()>& target, double timeout = 4.0);
    // Stays over a moving point until `until` holds.
    bool ride(const std::function<glm::vec3()>& point, const std::function<bool()>& until, double timeout = 30.0);
    // Waits, standing still, until `until` holds.
    bool waitFor(const std::function<bool()>& until, double timeout = 30.0);
    // Turns to throw a shot that passes through `target`, then clicks the left (ordinary shot) or
    // right (teleport) button.
    void shootAt(glm::vec3 target, bool teleport);
    // Presses and releases a key.
    void tap(GameKey key);

    double elapsed() const { return time; }

private:
    // One frame with this input; the frame's mouse offset turns the view towards the wanted angles.
    void frame(InputSnapshot input);
    void face(glm::vec3 direction, InputSnapshot& input) const;
    bool standingOnSomething() const;

    GameDriver& driver;
    double time = 0.0;
    bool longFrame = false;
};
