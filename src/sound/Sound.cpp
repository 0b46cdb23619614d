#include "sound/Sound.h"

#include "sound/SoundEngine.h"
#include "sound/SoundFiles.h"

bool soundEnabled = true;

void initSound()
{
    if (!openSoundEngine()) {
        soundEnabled = false;
        return;
    }
    if (soundEnabled) {
        // A long clip takes several frames' time to decode: better once here than in the middle of play.
        for (const std::string& path : gameSoundPaths()) {
            decodeSound(path);
        }
        startSound(windSoundPath, true);
    }
}

void playSound(std::string_view path)
{
    if (soundEnabled) {
        startSound(path, false);
    }
}
