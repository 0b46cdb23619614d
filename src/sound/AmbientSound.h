#pragma once

#include <string>

// The random ambient clips that play over the wind: a new one starts 5 seconds after the previous
// one was last seen playing, and the first one 5 seconds after the clock was started.

// Path of the ambient clip started last; empty before the first.
extern std::string currentAmbientSound;

// Clock value (seconds) at which the current clip was last seen playing.
extern double lastAmbientSoundTime;

// Starts the 5-second wait from the clock value read just before the first frame.
void startAmbientClock(double now);

// Called once per frame with the clock value read at the start of the frame.
void updateAmbientSound(double now);
