/*
 * Checks that when SDL is given a driver it does not have, initSound leaves soundEnabled false and
 * every later sound call does nothing visible: no ambient clip, nothing playing, and no text on
 * the console or stdout. Seeding rand() with 5 before and after drawing one number lets the test
 * see whether the ambient code took a random pick.
 */
#include "SoundTestSupport.h"

#include "app/Console.h"
#include "sound/AmbientSound.h"
#include "sound/Sound.h"
#include "sound/SoundEngine.h"
#include "sound/SoundFiles.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>
#include <sstream>

namespace {

TEST(NoAudioDeviceTest, GameRunsSilentlyAndSaysNothing)
{
    useAudioDriver("vellmoraNoSuchDriver");
    std::ostringstream said;
    setConsole(said);
    testing::internal::CaptureStdout();

    initSound();
    std::srand(5);
    int nextRandom = std::rand();
    std::srand(5);
    startAmbientClock(0.0);
    playSound(jumpSoundPath);
    updateAmbientSound(100.0);

    std::string printed = testing::internal::GetCapturedStdout();
    setConsole(std::cout);
    EXPECT_FALSE(soundEnabled);
    EXPECT_EQ(currentAmbientSound, "");
    EXPECT_EQ(lastAmbientSoundTime, 0.0);
    EXPECT_EQ(std::rand(), nextRandom) << "no ambient clip may be chosen";
    EXPECT_FALSE(isSoundPlaying(windSoundPath));
    EXPECT_FALSE(isSoundPlaying(jumpSoundPath));
    EXPECT_EQ(said.str(), "");
    EXPECT_EQ(printed, "");
}

} // namespace
