#include "SoundTestSupport.h"

#include "sound/AmbientSound.h"
#include "sound/Sound.h"
#include "sound/SoundEngine.h"
#include "sound/SoundFiles.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace {

// The first ambient picks rand() makes after srand(seed).
std::vector<int> clipPicks(unsigned seed, int count)
{
    std::srand(seed);
    std::vector<int> picks;
    for (int i = 0; i < count; ++i) {
        picks.push_back(std::rand() % 7);
    }
    return picks;
}

unsigned seedWhosePicksMatch(const std::function<bool(const std::vector<int>&)>& wanted)
{
    for (unsigned seed = 1;; ++seed) {
        if (wanted(clipPicks(seed, 3))) {
            return seed;
        }
    }
}

std::string clipPath(int index)
{
    return "audio/" + std::to_string(index) + ".mp3";
}

// Runs from a folder holding the wind and a single ambient clip, so every other pick is a missing
// file. The stand-in clip is the trigger chime: long enough to be seen playing over many frames.
// A test clock stands in for the game's: each frame moves it an eighth of a second on while real
// time moves 10 ms, so the 5-second waits pass quickly and the clip plays over many frames.
class AmbientSoundTest : public testing::Test {
protected:
    void SetUp() override
    {
        useAudioDriver("dummy");
        dataFolder = std::filesystem::current_path();
        std::filesystem::create_directories(folder.path() / "audio");
        std::filesystem::copy_file(dataFolder / windSoundPath, folder.path() / windSoundPath);
    }

    void TearDown() override
    {
        std::filesystem::current_path(dataFolder);
    }

    void startIn(int clipIndex, unsigned seed, double clockStart)
    {
        std::filesystem::copy_file(dataFolder / triggerActivatedSoundPath, folder.path() / clipPath(clipIndex));
        std::filesystem::current_path(folder.path());
        initSound();
        ASSERT_TRUE(soundEnabled);
        std::srand(seed);
        startAmbientClock(clockStart);
        now = clockStart;
    }

    void frame()
    {
        sleepSeconds(0.01);
        now += 0.125;
        updateAmbientSound(now);
    }

    std::filesystem::path dataFolder;
    TemporaryFolder folder;
    double now = 0.0;
};

TEST_F(AmbientSoundTest, FirstClipComesFiveSecondsAfterTheClockStartsAndMissingClipsAreRetriedEachFrame)
{
    unsigned seed = seedWhosePicksMatch([](const std::vector<int>& p) { return p[0] != p[2] && p[1] != p[2]; });
    std::vector<int> picks = clipPicks(seed, 3);
    startIn(picks[2], seed, 100.0);

    while (now + 0.125 < 105.0) {
        frame();
        ASSERT_EQ(currentAmbientSound, "") << "at " << now;
    }
    for (int pick = 0; pick < 3; ++pick) {
        frame();
        EXPECT_EQ(currentAmbientSound, clipPath(picks[pick])) << "at " << now;
        EXPECT_EQ(lastAmbientSoundTime, 100.0) << "the clock is only followed while a clip plays";
    }
    EXPECT_TRUE(isSoundPlaying(clipPath(picks[2])));
    frame();
    EXPECT_EQ(currentAmbientSound, clipPath(picks[2]));
    EXPECT_EQ(lastAmbientSoundTime, now);
}

TEST_F(AmbientSoundTest, NextClipComesFiveSecondsAfterThePreviousWasLastSeenPlayingEvenTheSameFile)
{
    unsigned seed = seedWhosePicksMatch([](const std::vector<int>& p) { return p[0] == p[1]; });
    std::string clip = clipPath(clipPicks(seed, 1)[0]);
    startIn(clipPicks(seed, 1)[0], seed, 0.0);

    while (currentAmbientSound.empty()) {
        frame();
        ASSERT_LE(now, 5.0);
    }
    EXPECT_EQ(now, 5.0);
    EXPECT_EQ(currentAmbientSound, clip);
    int framesPlaying = 0;
    while (true) {
        frame();
        if (lastAmbientSoundTime != now) {
            break;
        }
        ++framesPlaying;
        ASSERT_LT(framesPlaying, 2000) << "the clip never ended";
    }
    EXPECT_GT(framesPlaying, 10);
    double lastSeen = lastAmbientSoundTime;
    EXPECT_EQ(lastSeen, now - 0.125);

    while (now + 0.125 < lastSeen + 5.0) {
        frame();
        ASSERT_FALSE(isSoundPlaying(clip)) << "nothing may start before " << lastSeen + 5.0 << ", now " << now;
        ASSERT_EQ(lastAmbientSoundTime, lastSeen);
    }
    frame();
    EXPECT_EQ(currentAmbientSound, clip);
    EXPECT_TRUE(isSoundPlaying(clip)) << "the same file plays a second time";
    frame();
    EXPECT_EQ(lastAmbientSoundTime, now);
}

} // namespace
