#pragma once

#include <string_view>

// Cleared by openSound when no audio device can be opened: the game then runs silently and
// every sound operation returns at once.
extern bool soundEnabled;

// Opens the audio device, decodes every sound file and starts the looping wind, all on the calling
// thread.
void initSound();

// initSound in three steps, so start-up can decode on another thread while it loads the level and
// start the wind only once the game stands: open the device (on the main thread, before other
// threads start: opening may start a helper process, and forking while another thread allocates
// is not safe everywhere), decode every sound file, start the wind.
void openSound();
void decodeSounds();
void startWind();

// Frees what the sound library keeps for the calling thread. A thread other than the main one
// that opened or decoded sounds calls it last, as the library never frees it by itself.
void endSoundThread();

// Plays the file once, from the working directory (for example "audio/jump.mp3"). Sounds are not
// positioned, have no volume of their own and are never stopped; several may overlap. Playing a
// file that is already decoded allocates nothing.
void playSound(std::string_view path);
