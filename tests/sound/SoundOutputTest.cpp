/*
 * Records the actual mix through SDL's disk audio driver into a raw file and measures its
 * loudness. One second of wind is mixed on its own, and the file's size at that moment marks the
 * earliest frame where the jump can appear. After another second the samples are read back, and
 * the half second before the mark is compared with the 0.3 seconds after it.
 */
#include "SoundTestSupport.h"

#include "sound/Sound.h"
#include "sound/SoundFiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <vector>

namespace {

// The mixer's output as SDL's disk driver writes it: 16-bit stereo frames at 44.1 kHz.
constexpr std::size_t bytesPerFrame = 4;
constexpr double framesPerSecond = 44100.0;

// Rebuilds little-endian 16-bit samples from byte pairs, with left and right samples alternating;
// an odd trailing byte is dropped by the halving.
std::vector<std::int16_t> readSamples(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<std::int16_t> samples(bytes.size() / 2);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        auto low = static_cast<std::uint8_t>(bytes[2 * i]);
        auto high = static_cast<std::uint8_t>(bytes[2 * i + 1]);
        // Both bytes are cast to uint8_t first so that a signed char cannot sign-extend into the
        // high bits.
        samples[i] = static_cast<std::int16_t>(low | (high << 8));
    }
    return samples;
}

struct Level {
    double rms;
    double peak;
};

// Loudness, as a fraction of full scale, of the frames from `start` for `seconds`.
Level levelOf(const std::vector<std::int16_t>& samples, std::size_t startFrame, double seconds)
{
    // Each frame holds two samples, so frame positions and counts are doubled: 0.5 s is 22050
    // frames, or 44100 samples. samples.at throws, and the test fails, if the window runs past
    // what was written.
    std::size_t first = startFrame * 2;
    std::size_t count = static_cast<std::size_t>(seconds * framesPerSecond) * 2;
    double sum = 0.0;
    double peak = 0.0;
    for (std::size_t i = first; i < first + count; ++i) {
        double value = samples.at(i) / 32768.0;
        sum += value * value;
        peak = std::max(peak, std::fabs(value));
    }
    return {std::sqrt(sum / static_cast<double>(count)), peak};
}

TEST(SoundOutputTest, WindAloneIsQuietAndAJumpOnTopIsClearlyLouder)
{
    TemporaryFolder folder;
    std::filesystem::path output = folder.path() / "mixed.raw";
    useAudioDriver("disk");
    // Set before initSound, because SDL reads this variable when it opens the disk device.
    setenv("SDL_DISKAUDIOFILE", output.c_str(), 1);

    initSound();
    ASSERT_TRUE(soundEnabled);
    sleepSeconds(1.0);
    // Everything written so far was mixed before the jump was asked for.
    auto framesBeforeJump = static_cast<std::size_t>(std::filesystem::file_size(output) / bytesPerFrame);
    playSound(jumpSoundPath);
    sleepSeconds(1.0);

    std::vector<std::int16_t> samples = readSamples(output);
    // More than 0.6 s of frames before the mark ensures that the 0.5 s wind window lies wholly
    // before the jump and starts inside the file.
    ASSERT_GT(framesBeforeJump, static_cast<std::size_t>(0.6 * framesPerSecond));
    Level wind = levelOf(samples, framesBeforeJump - static_cast<std::size_t>(0.5 * framesPerSecond), 0.5);
    Level jump = levelOf(samples, framesBeforeJump, 0.3);
    EXPECT_GT(wind.rms, 0.005) << "the wind is heard";
    EXPECT_LT(wind.peak, 0.3) << "the wind stays in the background";
    EXPECT_GT(jump.rms, 2.0 * wind.rms);
}

} // namespace
