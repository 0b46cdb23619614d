#pragma once

#include <array>

#include "app/FrameSwitches.h"
#include "app/InputSnapshot.h"

class Player;
class Level;
struct Shader;

// Turns one frame's keys and buttons into player actions and debug toggles, in a fixed order:
// walking, jump or revive, the debug warp (J), both mouse buttons, then F1 to F10.
class InputHandler {
public:
    // `before` is how the switches stood when the frame began: the toggle messages are worded from it.
    void handleKeysAndButtons(const InputSnapshot& input, Player& player, Level& level, FrameSwitches& switches,
                              const FrameSwitches& before, const Shader& postProcessingShader);

private:
    void warp(Player& player, const Level& level);
    void actOnFunctionKey(int number, Level& level, FrameSwitches& switches, const FrameSwitches& before,
                     const Shader& postProcessingShader);

    std::array<bool, 10> functionKeysDown{};  // F1 to F10 as they were at the end of the last frame
    bool warpLatch = false;                   // J seen down since the last warp
    int debugWarpIndex = 0;  // next entry of debugWarpTargets
};
