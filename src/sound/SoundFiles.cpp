#include "sound/SoundFiles.h"

#include <cstdlib>

std::string footstepSoundPath()
{
    return "audio/steps/" + std::to_string(std::rand() % 3) + ".mp3";
}

std::string ambientSoundPath()
{
    return "audio/" + std::to_string(std::rand() % 7) + ".mp3";
}
