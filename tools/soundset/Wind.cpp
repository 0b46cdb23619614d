#include "Recipes.h"

#include "Filters.h"
#include "Random.h"

#include <cmath>

namespace soundset {

namespace {

constexpr double loopSeconds = 24.0;
constexpr double crossfadeSeconds = 3.0;
// Quiet enough that every other sound of the game stands out above it.
constexpr double windLevel = 0.035;
// Filters are retuned every few samples: often enough for a smooth sweep, cheaply.
constexpr std::size_t retuneEvery = 32;

Signal rushing(std::size_t length, std::uint64_t seed)
{
    PinkNoise noise(seed);
    Drift gust(seed + 1, 2.6);
    Biquad filter;
    Signal result(length);
    double strength = 0.0;
    for (std::size_t i = 0; i < length; ++i) {
        if (i % retuneEvery == 0) {
            strength = gust.at(static_cast<double>(i) / sampleRate);
            filter.lowPass(400.0 + 1000.0 * strength, 0.8);
        }
        result[i] = static_cast<float>(filter.process(noise.next()) * (0.35 + 0.65 * strength));
    }
    return result;
}

// Air through a narrow gap: a band of noise so narrow it is almost a note, sliding slowly.
Signal whistle(std::size_t length, std::uint64_t seed, double lowHz, double highHz, double q)
{
    PinkNoise noise(seed);
    Drift pitch(seed + 1, 3.3);
    Drift strength(seed + 2, 2.1);
    Biquad filter;
    Signal result(length);
    double level = 0.0;
    for (std::size_t i = 0; i < length; ++i) {
        if (i % retuneEvery == 0) {
            double t = static_cast<double>(i) / sampleRate;
            filter.bandPass(lowHz + (highHz - lowHz) * pitch.at(t), q);
            level = std::pow(strength.at(t), 2.0);
        }
        result[i] = static_cast<float>(filter.process(noise.next()) * level);
    }
    return result;
}

} // namespace

Signal windLoop()
{
    std::size_t length = samplesFor(loopSeconds + crossfadeSeconds);
    Signal body = rushing(length, 11);
    Signal low = whistle(length, 21, 420.0, 820.0, 14.0);
    Signal high = whistle(length, 31, 1050.0, 1500.0, 22.0);
    Signal rumble = lowPassed(rushing(length, 41), 110.0);
    normaliseRms(body, 1.0);
    normaliseRms(low, 0.22);
    normaliseRms(high, 0.08);
    normaliseRms(rumble, 0.25);

    Signal wind(length, 0.0f);
    for (const Signal* part : {&body, &low, &high, &rumble}) {
        mixInto(wind, *part, 0.0);
    }
    // Pink noise carries much energy below hearing; it would only make small speakers pump.
    Signal loop = loopSeamlessly(highPassed(wind, 45.0), crossfadeSeconds);
    normaliseRms(loop, windLevel);
    return loop;
}

} // namespace soundset
