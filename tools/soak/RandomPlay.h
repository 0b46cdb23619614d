#pragma once

#include <random>

#include "app/InputSnapshot.h"

class Game;

// A restless player for long runs. It opens with a tour of the function keys (every mix of the
// drawing switches is drawn once, so the renderer meets every feature early) and a shot that
// bursts at its feet, then warps to the terrace of the teleport plate and walks onto
// it. From then on it holds random mixes
// of the movement keys and Space, turns with the mouse, clicks the left button four times a second
// and the right one now and then, warps with J and taps a random function key every few seconds.
// It revives at once after a fall.
class RandomPlay {
public:
    explicit RandomPlay(unsigned seed) : generator(seed) {}

    // The input for frame `frame` (counted from 0) of `game`, when every `renderEvery`th frame is
    // drawn.
    InputSnapshot next(Game& game, int frame, int renderEvery);
    // The tour and the walk to the plate are over: random play has begun.
    bool playingAtRandom() const { return atRandom; }

private:
    InputSnapshot randomHold();

    std::mt19937 generator;
    InputSnapshot held;
    bool atRandom = false;
};
