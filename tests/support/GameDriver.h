#pragma once

#include <string>

#include "FixtureWorld.h"
#include "app/Game.h"

// A game on a fixture level, stepped frame by frame with chosen input and time steps.
class GameDriver {
public:
    explicit GameDriver(const std::string& levelJson, FixtureShapes shapes = FixtureShapes::PlainBoxes)
        : world(levelJson, shapes)
    {
        game.startClock(0.0);
    }

    // Runs `frames` frames of `dt` seconds each with the same input.
    void run(const InputSnapshot& input, double dt, int frames = 1,
             FrameParts parts = FrameParts::SimulationOnly)
    {
        for (int i = 0; i < frames; ++i) {
            clock += dt;
            game.runFrame(input, clock, parts);
        }
    }

    // Runs for `seconds` at `dt` per frame.
    void runFor(const InputSnapshot& input, double seconds, double dt)
    {
        run(input, dt, static_cast<int>(seconds / dt + 0.5));
    }

    Player& player() { return game.player(); }
    PlayerBody& body() { return game.player().body; }
    Level& level() { return game.level(); }

    FixtureWorld world;
    Game game;
    double clock = 0.0;
};

// A snapshot with these keys held.
inline InputSnapshot holding(std::initializer_list<GameKey> keys)
{
    InputSnapshot input;
    for (GameKey key : keys)
        input.press(key);
    return input;
}
