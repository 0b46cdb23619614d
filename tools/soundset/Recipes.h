#pragma once

#include "Signal.h"

namespace soundset {

// The game's sounds, each made from fixed seeds so every run writes the same files.

// Soft wind with slow gusts and a faint whistle, looping without a seam (24 seconds).
Signal windLoop();

inline constexpr int ambientClipCount = 7;
// Distant sounds of the sky between 3 and 10 seconds long: 0 birdsong, 1 wind chimes,
// 2 creaking wood, 3 a passing gust, 4 cooing doves, 5 an airy chord, 6 a far-off bell.
Signal ambientClip(int index);

inline constexpr int footstepCount = 3;
// A short soft step on stone; the three differ a little in weight and grit.
Signal footstep(int index);

Signal jumpSound();
Signal landSound();
Signal triggerActivatedSound();
Signal projectileDisappearSound();

} // namespace soundset
