#pragma once

#include <glm/mat4x4.hpp>

#include "app/FrameSwitches.h"
#include "app/InputSnapshot.h"
#include "render/BlinnMaterial.h"
#include "world/Object3D.h"

enum class FrameParts {
    SimulationAndRendering,  // the whole frame
    SimulationOnly,          // input, world update and mouse look; nothing is drawn
};

// Everything start-up creates, and one frame of the game. Needs a current OpenGL context with
// the global state set up. The frame loop owns one Game; tests make their own and drive
// frames with chosen input and times.
class Game {
public:
    // Start-up: builds every long-lived object. `now` is the clock reading that the first
    // frame's time step is measured from.
    explicit Game(double now);

    // One frame: time step from the previous frame's clock reading, input, world update,
    // mouse look and, unless told otherwise, the rendering into the bound default framebuffer.
    void runFrame(const InputSnapshot& input, double now, FrameParts parts = FrameParts::SimulationAndRendering);

    FrameSwitches switches;
    double previousFrameTime;  // seconds of the game clock
    float lastFrameStep = 0.0f;  // the latest dt, seconds

private:
    void render();

    glm::mat4 projection;
    BlinnMaterial cubeMaterial;
    Object3D cube;
};
