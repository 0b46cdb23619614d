#include "sound/Sound.h"

#include "sound/SoundEngine.h"
#include "sound/SoundFiles.h"

bool soundEnabled = true;

void initSound()
{
    openAndDecodeSounds();
    startWind();
}

void openAndDecodeSounds()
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
