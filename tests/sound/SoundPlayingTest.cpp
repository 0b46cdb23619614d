/*
 * Tests isSoundPlaying with SDL's dummy driver. Each test starts from initSound, which also starts
 * the wind loop, then plays files by path and asks whether a given path still counts as playing.
 * The cases cover files that never started, a sound running to its end, a channel reused by
 * another file, one file started twice, and a burst of ten sounds that must all play alongside the
 * wind.
 */
#include "SoundTestSupport.h"

#include "sound/Sound.h"
#include "sound/SoundEngine.h"
#include "sound/SoundFiles.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace {

const std::string shortStep = "audio/steps/0.mp3";       // about a quarter of a second
const std::string longChime = triggerActivatedSoundPath; // about 1.7 seconds

class SoundPlayingTest : public testing::Test {
protected:
    void SetUp() override
    {
        useAudioDriver("dummy");
        initSound();
        ASSERT_TRUE(soundEnabled);
    }
};

TEST_F(SoundPlayingTest, NothingCountsAsPlayingThatNeverStarted)
{
    TemporaryFolder folder;
    std::filesystem::path notSound = folder.path() / "notSound.mp3";
    // The file exists but holds no MP3 data, so it is the decoding that fails, not the opening.
    std::ofstream(notSound) << "these bytes are not an MP3 stream";

    playSound("audio/noSuchFile.mp3");
    playSound(notSound.string());

    // An empty path matches nothing, even though the wind's channel is busy.
    EXPECT_FALSE(isSoundPlaying(""));
    EXPECT_FALSE(isSoundPlaying(jumpSoundPath)) << "never played";
    EXPECT_FALSE(isSoundPlaying("audio/noSuchFile.mp3"));
    EXPECT_FALSE(isSoundPlaying(notSound.string()));
    EXPECT_TRUE(isSoundPlaying(windSoundPath)) << "the wind loop starts with the engine";
}

TEST_F(SoundPlayingTest, SoundCountsAsPlayingUntilItsEnd)
{
    playSound(longChime);
    EXPECT_TRUE(isSoundPlaying(longChime));
    // Half a second is well inside the chime's length, so this catches a sound being marked as
    // ended too early.
    sleepSeconds(0.5);
    EXPECT_TRUE(isSoundPlaying(longChime)) << "still within its 1.7 seconds";
    EXPECT_TRUE(waitFor([] { return !isSoundPlaying(longChime); }, 10.0));
    EXPECT_TRUE(isSoundPlaying(windSoundPath)) << "the wind loops on";
}

TEST_F(SoundPlayingTest, ChannelTakenOverByAnotherFileNoLongerCountsForTheFirst)
{
    playSound(shortStep);
    ASSERT_TRUE(waitFor([] { return !isSoundPlaying(shortStep); }, 10.0));
    playSound(longChime); // plays on the channel the step has just left
    EXPECT_TRUE(isSoundPlaying(longChime));
    EXPECT_FALSE(isSoundPlaying(shortStep));
}

TEST_F(SoundPlayingTest, FileStartedTwiceCountsUntilTheLaterOneEnds)
{
    playSound(longChime);
    // The copies start at 0 and 0.9 s and end near 1.7 and 2.6 s, so the check at about 2.1 s
    // falls between the two ends, when only the second copy is still playing.
    sleepSeconds(0.9);
    playSound(longChime);
    sleepSeconds(1.2); // the first has ended, the second has half a second left
    EXPECT_TRUE(isSoundPlaying(longChime));
    EXPECT_TRUE(waitFor([] { return !isSoundPlaying(longChime); }, 10.0));
}

TEST_F(SoundPlayingTest, BusyMomentPlaysEverySoundWithoutCuttingAnyOff)
{
    // Six copies of one sound plus four others and the wind need eleven sounds playing at the same
    // moment.
    for (int shot = 0; shot < 6; ++shot) {
        playSound(projectileDisappearSoundPath);
    }
    for (const std::string path : {shortStep, std::string(jumpSoundPath), std::string(landSoundPath), longChime}) {
        playSound(path);
    }
    for (const std::string path : {std::string(projectileDisappearSoundPath), shortStep, std::string(jumpSoundPath),
             std::string(landSoundPath), longChime, std::string(windSoundPath)}) {
        EXPECT_TRUE(isSoundPlaying(path)) << path;
    }
}

} // namespace
