#pragma once

#include <glm/vec3.hpp>

class Game;

// A fixed flight over the shipped level: from the start platform along the stepping stones and
// ferries, up past the lift, across the ghost bridges to the end island, up into the sun and back
// over the level, firing a shot every half second. The camera is placed, not walked, so every run
// shows the same pictures whatever the frame rate.
inline constexpr int routeFrames = 240;
// Before the route the camera looks down at the start platform and fires once, so every shader
// variant the route needs, the particles' included, is built before measuring starts.
inline constexpr int warmUpFrames = 60;
inline constexpr double routeTimeStep = 1.0 / 60.0;

struct CameraPose {
    glm::vec3 body;  // centre of the player's body; the eye is 0.5 above it
    float yaw;
    float pitch;
};

// Frames -warmUpFrames .. -1 are the warm-up, 0 .. routeFrames - 1 the route.
CameraPose routePose(int frame);

// Places the player for `frame` and runs the game's whole frame at the route's clock.
void playRouteFrame(Game& game, int frame);
