#pragma once

#include <string_view>

// Cleared by initSound when no audio device can be opened: the game then runs silently and
// every sound operation returns at once.
extern bool soundEnabled;

// Opens the audio device and starts the looping wind. Called once at start-up.
void initSound();

// initSound in two halves, so start-up can decode on another thread while it loads the level and
// start the wind only once the game stands: the first opens the device and decodes every sound
// file, the second starts the wind.
void openAndDecodeSounds();
void startWind();

// Frees what the sound library keeps for the calling thread. A thread other than the main one
// that opened or decoded sounds calls it last, as the library never frees it by itself.
void endSoundThread();

// Plays the file once, from the working directory (for example "audio/jump.mp3"). Sounds are not
// positioned, have no volume of their own and are never stopped; several may overlap. Playing a
// file that is already decoded allocates nothing.
void playSound(std::string_view path);
