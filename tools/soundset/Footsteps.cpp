/*
 * Builds one short footstep by summing four layers sample by sample: a pitched heel thump, a
 * low-passed pink-noise scuff, a band-passed toe tap that starts after the shape's delay, and a
 * faint high-passed grit. The sum is faded out at the end and scaled to a fixed peak. Each table
 * entry gives one step its own seeds and tone.
 */
#include "Recipes.h"

#include "Filters.h"
#include "Random.h"
#include "Tones.h"

#include <cmath>
#include <numbers>

namespace soundset {

namespace {

// Steps come every second or so while walking: soft, so they never tire the ear.
constexpr double footstepPeak = 0.28;
constexpr double footstepSeconds = 0.26;

struct StepShape {
    std::uint64_t seed;
    double heelHz;      // the low thump of the heel
    double dullness;    // low-pass frequency of the heel's scuff
    double toeDelay;    // seconds from heel to toe
    double toeGain;
};

constexpr StepShape shapes[footstepCount]{
    {600, 95.0, 900.0, 0.045, 0.5},
    {610, 105.0, 1150.0, 0.055, 0.4},
    {620, 88.0, 800.0, 0.040, 0.6},
};

} // namespace

Signal footstep(int index)
{
    const StepShape& shape = shapes[index];
    PinkNoise scuffNoise(shape.seed);
    PinkNoise toeNoise(shape.seed + 1);
    Random grit(shape.seed + 2);
    Biquad scuffFilter;
    scuffFilter.lowPass(shape.dullness, 0.7);
    Biquad toeFilter;
    toeFilter.bandPass(1800.0, 1.2);
    Biquad gritFilter;
    gritFilter.highPass(3000.0, 0.7);

    Signal step(samplesFor(footstepSeconds));
    double phase = 0.0;
    for (std::size_t i = 0; i < step.size(); ++i) {
        double t = static_cast<double>(i) / sampleRate;
        // The heel pitch starts at 1.5 times heelHz and settles with a 10 ms time constant; for
        // example, 95 Hz falls from 142.5 Hz. The phase is accumulated so the glide stays
        // continuous.
        phase += 2.0 * std::numbers::pi * shape.heelHz * (1.0 + 0.5 * std::exp(-t / 0.01)) / sampleRate;
        double heel = 0.5 * std::sin(phase) * hitEnvelope(t, 0.002, 0.035);
        double scuff = scuffFilter.process(scuffNoise.next()) * hitEnvelope(t, 0.002, 0.03) * 4.0;
        double toeTime = t - shape.toeDelay;
        // The toe filter is fed from the first sample, so it has already settled when the toe
        // begins at toeDelay.
        double toeSound = toeFilter.process(toeNoise.next());
        double toe = toeTime < 0.0 ? 0.0 : toeSound * hitEnvelope(toeTime, 0.002, 0.02) * shape.toeGain * 2.0;
        double sand = gritFilter.process(grit.bipolar()) * hitEnvelope(t, 0.001, 0.012) * 0.1;
        step[i] = static_cast<float>(heel + scuff + toe + sand);
    }
    fadeEdges(step, 0.0, 0.03);
    normalisePeak(step, footstepPeak);
    return step;
}

} // namespace soundset
