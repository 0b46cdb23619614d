/*
 * Deterministic noise sources. Random steps a 64-bit counter and mixes it into uniform doubles.
 * PinkNoise shapes Random's white noise through a bank of one-pole filters. Drift eases between
 * successive Random targets with a half cosine.
 */
#include "Random.h"

#include <cmath>
#include <numbers>

namespace soundset {

Random::Random(std::uint64_t seed)
    : state(seed * 0x9E3779B97F4A7C15ull + 0x2545F4914F6CDD1Dull)
{
}

double Random::unit()
{
    // splitmix64
    std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    // Keeps the top 53 bits and scales them so the result stays below 1.
    return static_cast<double>(z >> 11) * (1.0 / 9007199254740992.0);
}

double Random::between(double low, double high)
{
    return low + (high - low) * unit();
}

double Random::bipolar()
{
    return between(-1.0, 1.0);
}

PinkNoise::PinkNoise(std::uint64_t seed)
    : random(seed)
{
}

double PinkNoise::next()
{
    // Paul Kellett's filter: white noise through a bank of first-order low passes.
    double white = random.bipolar();
    b0 = 0.99886 * b0 + white * 0.0555179;
    b1 = 0.99332 * b1 + white * 0.0750759;
    b2 = 0.96900 * b2 + white * 0.1538520;
    b3 = 0.86650 * b3 + white * 0.3104856;
    b4 = 0.55000 * b4 + white * 0.5329522;
    b5 = -0.7616 * b5 - white * 0.0168980;
    double pink = b0 + b1 + b2 + b3 + b4 + b5 + b6 + white * 0.5362;
    // b6 stores this sample's white term for the next call, so it enters the sum one sample late.
    b6 = white * 0.115926;
    return pink * 0.11;
}

// Relies on random being declared before from and to, so it is built before they draw from it.
Drift::Drift(std::uint64_t seed, double step)
    : random(seed)
    , step(step)
    , from(random.unit())
    , to(random.unit())
{
}

double Drift::at(double seconds)
{
    // Loops so that a time several steps ahead skips every segment in between; a time earlier than
    // segmentStart is never rewound.
    while (seconds >= segmentStart + step) {
        segmentStart += step;
        from = to;
        to = random.unit();
    }
    double x = (seconds - segmentStart) / step;
    double eased = 0.5 - 0.5 * std::cos(std::numbers::pi * x);
    return from + (to - from) * eased;
}

} // namespace soundset
