#pragma once

#include <string>

// Cleared by initSound when no audio device can be opened: the game then runs silently and
// every sound operation returns at once.
extern bool soundEnabled;

// Opens the audio device and starts the looping wind. Called once at start-up.
void initSound();

// Plays the file once, from the working directory (for example "audio/jump.mp3"). Sounds are not
// positioned, have no volume of their own and are never stopped; several may overlap.
void playSound(const std::string& path);
