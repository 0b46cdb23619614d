#pragma once

#include <memory>

#include "app/FrameRenderer.h"
#include "app/FrameSwitches.h"
#include "app/HeadsUpDisplay.h"
#include "app/InputHandler.h"
#include "app/InputSnapshot.h"
#include "gameplay/Player.h"
#include "render/Skybox.h"
#include "world/GeometrySet.h"
#include "world/Level.h"

enum class FrameParts {
    SimulationAndRendering,  // the whole frame
    SimulationOnly,          // input, world update and mouse look; nothing is drawn
};

// Everything start-up creates, and one frame of the game. Needs a current OpenGL context with
// the global state set up, and the data folder as working directory. The frame loop owns one
// Game; tests make their own and drive frames with chosen input and clock readings.
class Game {
public:
    // Start-up: builds every long-lived object in order. Throws DataFileError when the level or
    // the geometry set cannot be used.
    Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    // One frame: time step since the previous clock reading, ambient sound, keys and buttons,
    // the world's update, mouse look (the cursor's offset from the window centre) and, unless
    // told otherwise, the rendering into framebuffer 0.
    // The last step of start-up: the clock reading that the first frame's time step and the wait
    // for the first ambient clip are measured from.
    void startClock(double now);

    void runFrame(const InputSnapshot& input, double now, FrameParts parts = FrameParts::SimulationAndRendering);

    Level& level() { return *level_; }
    Player& player() { return *player_; }
    const FrameRenderer& renderer() const { return *renderer_; }

    FrameSwitches switches;
    double previousFrameTime = 0.0;  // clock reading of the previous frame, seconds

private:
    std::unique_ptr<FrameRenderer> renderer_;
    std::unique_ptr<Skybox> skybox;
    GeometrySet shapes;
    std::unique_ptr<Level> level_;
    std::unique_ptr<Player> player_;
    std::unique_ptr<HeadsUpDisplay> hud;
    InputHandler inputHandler;
};
