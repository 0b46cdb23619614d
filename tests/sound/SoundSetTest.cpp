/*
 * Checks the sound files themselves rather than the game's playback. Setup opens SDL_mixer once
 * for the whole suite as a 44.1 kHz mono float device, so Mix_LoadWAV converts each file into that
 * format and each chunk's buffer can be read as one float per sample. The tests check each file's
 * declared sampling rate, its length range, its loudness and headroom, that the wind has the
 * lowest peak, that the wind loops without a seam, and that the files within the ambient group and
 * within the footstep group differ from each other.
 */
#include "SoundTestSupport.h"

#include "sound/SoundFiles.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

namespace {

constexpr int sampleRate = 44100;

// Bounds in seconds, both inclusive, for the decoded sample count divided by 44100.
struct SoundFile {
    std::string path;
    double shortestSeconds;
    double longestSeconds;
};

const std::vector<SoundFile> soundSet{
    {windSoundPath, 20.0, 60.0},
    {"audio/0.mp3", 3.0, 10.0},
    {"audio/1.mp3", 3.0, 10.0},
    {"audio/2.mp3", 3.0, 10.0},
    {"audio/3.mp3", 3.0, 10.0},
    {"audio/4.mp3", 3.0, 10.0},
    {"audio/5.mp3", 3.0, 10.0},
    {"audio/6.mp3", 3.0, 10.0},
    {"audio/steps/0.mp3", 0.1, 0.5},
    {"audio/steps/1.mp3", 0.1, 0.5},
    {"audio/steps/2.mp3", 0.1, 0.5},
    {jumpSoundPath, 0.1, 2.0},
    {landSoundPath, 0.1, 2.0},
    {triggerActivatedSoundPath, 0.1, 2.0},
    {projectileDisappearSoundPath, 0.1, 2.0},
};

using Samples = std::vector<float>;

// Empty input gives 0/0, which is NaN, so any comparison against the result fails.
double rmsOf(const Samples& samples)
{
    double sum = 0.0;
    for (float s : samples) {
        sum += static_cast<double>(s) * s;
    }
    return std::sqrt(sum / static_cast<double>(samples.size()));
}

double peakOf(const Samples& samples)
{
    double peak = 0.0;
    for (float s : samples) {
        peak = std::max(peak, static_cast<double>(std::fabs(s)));
    }
    return peak;
}

// The sampling rate written in the first MPEG audio frame header, after any ID3v2 tag;
// 0 when the file does not start with an MPEG-1 Layer III frame.
int mp3SampleRate(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::vector<unsigned char> head(10);
    in.read(reinterpret_cast<char*>(head.data()), 10);
    std::size_t skip = 0;
    if (head[0] == 'I' && head[1] == 'D' && head[2] == '3') {
        // ID3v2 stores the tag size as four 7-bit bytes, and the 10-byte tag header is added on
        // top; for example, size bytes 0, 0, 1, 0 give 128 + 10 = 138 bytes to skip.
        skip = 10 + ((head[6] & 0x7F) << 21 | (head[7] & 0x7F) << 14 | (head[8] & 0x7F) << 7 | (head[9] & 0x7F));
    }
    in.seekg(static_cast<std::streamoff>(skip));
    unsigned char header[4] = {};
    in.read(reinterpret_cast<char*>(header), 4);
    bool mpeg1Layer3 = header[0] == 0xFF && (header[1] & 0xFE) == 0xFA;
    if (!mpeg1Layer3) {
        return 0;
    }
    static const int rates[] = {44100, 48000, 32000, 0};
    return rates[(header[2] >> 2) & 0x3];
}

// Decodes with the same library and decoder the game plays with, as mono float samples.
class SoundSetTest : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        useAudioDriver("dummy");
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_AUDIO), 0) << SDL_GetError();
        ASSERT_NE(Mix_Init(MIX_INIT_MP3) & MIX_INIT_MP3, 0) << Mix_GetError();
        // One channel and float samples here are what every decoded chunk is converted to.
        ASSERT_EQ(Mix_OpenAudioDevice(sampleRate, AUDIO_F32SYS, 1, 1024, nullptr, 0), 0) << Mix_GetError();
    }

    static Samples decode(const std::string& path)
    {
        Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
        if (chunk == nullptr) {
            // A failed decode is reported and an empty vector is returned, so the caller's length
            // checks also fail while its loop goes on.
            ADD_FAILURE() << path << ": " << Mix_GetError();
            return {};
        }
        const auto* first = reinterpret_cast<const float*>(chunk->abuf);
        // alen counts bytes, so dividing by sizeof(float) gives the number of samples.
        Samples samples(first, first + chunk->alen / sizeof(float));
        Mix_FreeChunk(chunk);
        return samples;
    }
};

TEST_F(SoundSetTest, EveryFileDecodesWithItsLengthNeitherSilentNorClipped)
{
    for (const SoundFile& file : soundSet) {
        SCOPED_TRACE(file.path);
        // Read from the file's own header, so a file recorded at another rate is caught even
        // though decoding resamples it to 44.1 kHz.
        EXPECT_EQ(mp3SampleRate(file.path), sampleRate);
        Samples samples = decode(file.path);
        double seconds = static_cast<double>(samples.size()) / sampleRate;
        EXPECT_GE(seconds, file.shortestSeconds);
        EXPECT_LE(seconds, file.longestSeconds);
        if (samples.empty()) {
            continue;
        }
        EXPECT_GT(rmsOf(samples), 0.01);
        EXPECT_GT(peakOf(samples), 0.1);
        EXPECT_LT(peakOf(samples), 0.9) << "headroom for several sounds at once";
    }
}

TEST_F(SoundSetTest, WindSitsUnderEveryOtherSound)
{
    // Compares peaks, not RMS, against each other file in the set.
    double windPeak = peakOf(decode(windSoundPath));
    for (const SoundFile& file : soundSet) {
        if (file.path != windSoundPath) {
            EXPECT_LT(windPeak, peakOf(decode(file.path))) << file.path;
        }
    }
}

TEST_F(SoundSetTest, WindLoopsWithoutSeamOrGap)
{
    Samples wind = decode(windSoundPath);
    ASSERT_GT(wind.size(), static_cast<std::size_t>(sampleRate));
    std::vector<float> steps;
    for (std::size_t i = 1; i < wind.size(); ++i) {
        steps.push_back(std::fabs(wind[i] - wind[i - 1]));
    }
    std::sort(steps.begin(), steps.end());
    // The 99th-percentile sample-to-sample change serves as the largest ordinary step; the jump
    // from the last sample back to the first must be no bigger than that, or the loop point would
    // click.
    float usualStep = steps[steps.size() * 99 / 100];
    EXPECT_LE(std::fabs(wind.front() - wind.back()), usualStep) << "the end runs into the start";

    // edge is 2205 samples, 50 ms at 44.1 kHz, and each end must keep more than half of the file's
    // overall RMS.
    std::size_t edge = sampleRate / 20;
    double overall = rmsOf(wind);
    EXPECT_GT(rmsOf(Samples(wind.begin(), wind.begin() + edge)), 0.5 * overall) << "no silence or fade at the start";
    EXPECT_GT(rmsOf(Samples(wind.end() - edge, wind.end())), 0.5 * overall) << "no silence or fade at the end";
}

TEST_F(SoundSetTest, AmbientClipsAndFootstepsAreAllDifferent)
{
    std::vector<std::vector<std::string>> groups{
        {"audio/0.mp3", "audio/1.mp3", "audio/2.mp3", "audio/3.mp3", "audio/4.mp3", "audio/5.mp3", "audio/6.mp3"},
        {"audio/steps/0.mp3", "audio/steps/1.mp3", "audio/steps/2.mp3"}};
    for (const auto& group : groups) {
        std::vector<Samples> decoded;
        for (const std::string& path : group) {
            decoded.push_back(decode(path));
        }
        for (std::size_t a = 0; a < decoded.size(); ++a) {
            for (std::size_t b = a + 1; b < decoded.size(); ++b) {
                // Only the overlapping start of each pair is compared; the RMS of their
                // sample-by-sample difference must exceed a fifth of the first file's RMS, so
                // near-copies fail.
                std::size_t common = std::min(decoded[a].size(), decoded[b].size());
                Samples difference(common);
                for (std::size_t i = 0; i < common; ++i) {
                    difference[i] = decoded[a][i] - decoded[b][i];
                }
                EXPECT_GT(rmsOf(difference), 0.2 * rmsOf(decoded[a])) << group[a] << " and " << group[b];
            }
        }
    }
}

} // namespace
