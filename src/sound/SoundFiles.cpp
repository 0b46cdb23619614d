#include "sound/SoundFiles.h"

#include <cstdlib>

namespace {

constexpr int ambientClipCount = 7;
constexpr int footstepCount = 3;

std::string ambientClipPath(int number)
{
    return "audio/" + std::to_string(number) + ".mp3";
}

std::string footstepPath(int number)
{
    return "audio/steps/" + std::to_string(number) + ".mp3";
}

} // namespace

std::vector<std::string> gameSoundPaths()
{
    std::vector<std::string> paths{
        windSoundPath, jumpSoundPath, landSoundPath, triggerActivatedSoundPath, projectileDisappearSoundPath};
    for (int number = 0; number < ambientClipCount; ++number) {
        paths.push_back(ambientClipPath(number));
    }
    for (int number = 0; number < footstepCount; ++number) {
        paths.push_back(footstepPath(number));
    }
    return paths;
}

std::string footstepSoundPath()
{
    return footstepPath(std::rand() % footstepCount);
}

std::string ambientSoundPath()
{
    return ambientClipPath(std::rand() % ambientClipCount);
}
