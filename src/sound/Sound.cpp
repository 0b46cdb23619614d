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
        startSound(windSoundPath, true);
    }
}

void playSound(const std::string& path)
{
    if (soundEnabled) {
        startSound(path, false);
    }
}
