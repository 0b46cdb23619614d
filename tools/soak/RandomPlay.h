#pragma once

#include <random>

#include "app/InputSnapshot.h"

class Game;

// A restless player for long runs: first warps to the terrace of the teleport plate and walks
// onto it, then holds random mixes of the movement keys and Space, turns with the mouse, clicks
// the left button four times a second and the right one now and then, warps with J and taps a
// random function key every few seconds. Revives at once after a fall.
class RandomPlay {
public:
    explicit RandomPlay(unsigned seed) : random(seed) {}

    // The input for the next frame of `game`; frames are counted from 0.
    InputSnapshot next(Game& game, int frame);

private:
    InputSnapshot randomHold();

    std::mt19937 random;
    InputSnapshot held;
};
