/*
 * Holds the fixed lists of ambient and footstep clip paths, joins them with the single named
 * sounds for decoding up front, and picks a random clip from either list with rand(), so the
 * choice follows rand's seed.
 */
#include "sound/SoundFiles.h"

#include <cstdlib>
#include <iterator>

namespace {

constexpr const char* ambientClipPaths[] = {"audio/0.mp3", "audio/1.mp3", "audio/2.mp3", "audio/3.mp3",
                                            "audio/4.mp3", "audio/5.mp3", "audio/6.mp3"};
constexpr const char* footstepPaths[] = {"audio/steps/0.mp3", "audio/steps/1.mp3", "audio/steps/2.mp3"};

// The counts come from the arrays, so adding a path to a list widens the random pick with no other
// change.
constexpr int ambientClipCount = static_cast<int>(std::size(ambientClipPaths));
constexpr int footstepCount = static_cast<int>(std::size(footstepPaths));

} // namespace

std::vector<std::string> gameSoundPaths()
{
    std::vector<std::string> paths{
        windSoundPath, jumpSoundPath, landSoundPath, triggerActivatedSoundPath, projectileDisappearSoundPath};
    paths.insert(paths.end(), std::begin(ambientClipPaths), std::end(ambientClipPaths));
    paths.insert(paths.end(), std::begin(footstepPaths), std::end(footstepPaths));
    return paths;
}

const char* footstepSoundPath()
{
    return footstepPaths[std::rand() % footstepCount];
}

const char* ambientSoundPath()
{
    return ambientClipPaths[std::rand() % ambientClipCount];
}
