#include "sound/Sound.h"

#include "sound/SoundEngine.h"
#include "sound/SoundFiles.h"

bool soundEnabled = true;

void initSound()
{
    openSound();
    decodeSounds();
    startWind();
}

void openSound()
{
    if (!openSoundEngine())
        soundEnabled = false;
}

void decodeSounds()
{
    if (soundEnabled) {
        // A long clip takes several frames' time to decode: better once here than in the middle of play.
        for (const std::string& path : gameSoundPaths()) {
            decodeSound(path);
        }
    }
}

void startWind()
{
    if (soundEnabled) {
        startSound(windSoundPath, true);
    }
}

void endSoundThread()
{
    releaseSoundThreadState();
}

void playSound(std::string_view path)
{
    if (soundEnabled) {
        startSound(path, false);
    }
}
