#pragma once

#include <cstdint>

namespace soundset {

// A small seeded generator, so that every run of the tool writes the same sounds on any machine
// (the standard distributions may differ between library versions).
class Random {
public:
    explicit Random(std::uint64_t seed);

    // Uniform in [0, 1).
    double unit();
    // Uniform in [low, high).
    double between(double low, double high);
    // Uniform in [-1, 1): white noise.
    double bipolar();

private:
    std::uint64_t state;
};

// Noise with equal energy per octave: softer and warmer than white noise.
class PinkNoise {
public:
    explicit PinkNoise(std::uint64_t seed);
    double next();

private:
    Random random;
    double b0 = 0.0, b1 = 0.0, b2 = 0.0, b3 = 0.0, b4 = 0.0, b5 = 0.0, b6 = 0.0;
};

// A value between 0 and 1 that drifts smoothly from one random target to the next every
// `step` seconds: the strength of gusts, the wandering pitch of a whistle. Asked with rising times.
class Drift {
public:
    Drift(std::uint64_t seed, double step);
    double at(double seconds);

private:
    Random random;
    double step;
    double from;
    double to;
    double segmentStart = 0.0;
};

} // namespace soundset
