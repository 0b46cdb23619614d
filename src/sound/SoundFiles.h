#pragma once

#include <string>
#include <vector>

// The game's sound files, relative to the working directory.
inline constexpr const char* windSoundPath = "audio/wind.mp3";
inline constexpr const char* jumpSoundPath = "audio/jump.mp3";
inline constexpr const char* landSoundPath = "audio/land.mp3";
inline constexpr const char* triggerActivatedSoundPath = "audio/triggerActivated.mp3";
inline constexpr const char* projectileDisappearSoundPath = "audio/projectileDisappear.mp3";

// Every file above, the seven ambient clips and the three footsteps.
std::vector<std::string> gameSoundPaths();

// One of the three footsteps, "audio/steps/0.mp3" to "audio/steps/2.mp3", chosen with rand().
// The path is a constant of the program, so a step allocates nothing.
const char* footstepSoundPath();

// One of the seven ambient clips, "audio/0.mp3" to "audio/6.mp3", chosen with rand(); a constant too.
const char* ambientSoundPath();
