#include "SoundTestSupport.h"

#include "sound/Sound.h"
#include "sound/SoundEngine.h"
#include "sound/SoundFiles.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

// Runs from a folder whose files are removed once the game has them: what still plays was kept.
TEST(SoundFileCacheTest, GameSoundsAreDecodedAtStartAndEveryFileIsKeptAfterItsFirstPlay)
{
    useAudioDriver("dummy");
    std::filesystem::path dataFolder = std::filesystem::current_path();
    TemporaryFolder folder;
    std::filesystem::create_directories(folder.path() / "audio");
    for (const char* path : {windSoundPath, jumpSoundPath}) {
        std::filesystem::copy_file(dataFolder / path, folder.path() / path);
    }
    const std::string extra = "audio/extra.mp3"; // not one of the game's sounds
    std::filesystem::copy_file(dataFolder / "audio/steps/0.mp3", folder.path() / extra);
    std::filesystem::current_path(folder.path());

    initSound();
    ASSERT_TRUE(soundEnabled);
    std::filesystem::remove(jumpSoundPath);
    playSound(jumpSoundPath);
    EXPECT_TRUE(isSoundPlaying(jumpSoundPath)) << "decoded by initSound";

    playSound(extra);
    ASSERT_TRUE(waitFor([&] { return !isSoundPlaying(extra); }, 10.0));
    std::filesystem::remove(extra);
    playSound(extra);
    EXPECT_TRUE(isSoundPlaying(extra)) << "kept after its first play";

    std::filesystem::current_path(dataFolder);
}

} // namespace
