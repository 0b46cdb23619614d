#include "sound/AmbientSound.h"

#include "sound/Sound.h"
#include "sound/SoundEngine.h"
#include "sound/SoundFiles.h"

namespace {
constexpr double silenceBetweenClips = 5.0;
}

std::string currentAmbientSound;
double lastAmbientSoundTime = 0.0;

void startAmbientClock(double now)
{
    lastAmbientSoundTime = now;
}

void updateAmbientSound(double now)
{
    if (!soundEnabled) {
        return;
    }
    if (isSoundPlaying(currentAmbientSound)) {
        lastAmbientSoundTime = now;
        return;
    }
    // A clip that could not be played never reports playing, so with the wait already over
    // another one is tried in the next frame.
    if (now - lastAmbientSoundTime >= silenceBetweenClips) {
        currentAmbientSound = ambientSoundPath();
        playSound(currentAmbientSound);
    }
}
