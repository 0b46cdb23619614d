/*
 * Checks that footstepSoundPath and ambientSoundPath draw among three footstep files and seven
 * ambient clips using std::rand. Seeding with std::srand makes the draws repeat.
 */
#include <cstdlib>
#include <map>
#include <string>

#include <gtest/gtest.h>

#include "sound/SoundFiles.h"

namespace {

// Draws `draws` paths and counts each one.
template <typename Pick>
std::map<std::string, int> countPicks(Pick pick, int draws)
{
    std::map<std::string, int> counts;
    for (int i = 0; i < draws; ++i)
        ++counts[pick()];
    return counts;
}

}  // namespace

TEST(SoundPaths, FootstepsAndAmbientClipsPickEveryFileOfTheirSetAndNoOther)
{
    // From a fixed seed, 300 and 700 draws turn up every file. The number of map keys shows that
    // no other path appears.
    std::srand(3);
    const auto steps = countPicks(footstepSoundPath, 300);
    EXPECT_EQ(steps.size(), 3u);
    for (const auto& [path, count] : steps)
        EXPECT_TRUE(path == "audio/steps/0.mp3" || path == "audio/steps/1.mp3" || path == "audio/steps/2.mp3") << path;

    const auto clips = countPicks(ambientSoundPath, 700);
    EXPECT_EQ(clips.size(), 7u);
    for (int n = 0; n < 7; ++n)
        EXPECT_EQ(clips.count("audio/" + std::to_string(n) + ".mp3"), 1u) << n;
}

TEST(SoundPaths, ThePickFollowsTheRandomGenerator)
{
    std::srand(11);
    // The same seed is replayed to predict both picks: rand() % 3 for the footstep, then the next
    // rand() % 7 for the clip. The test therefore needs each call to use exactly one rand().
    const int first = std::rand() % 3;
    const int second = std::rand() % 7;
    std::srand(11);
    EXPECT_EQ(std::string(footstepSoundPath()), "audio/steps/" + std::to_string(first) + ".mp3");
    EXPECT_EQ(std::string(ambientSoundPath()), "audio/" + std::to_string(second) + ".mp3");
}
