#include "Recipes.h"

#include "Filters.h"
#include "Random.h"
#include "Tones.h"

#include <cmath>
#include <numbers>
#include <vector>

namespace soundset {

namespace {

constexpr double twoPi = 2.0 * std::numbers::pi;

// The player's own sounds peak well below full scale, so that a few of them at once over the
// wind and an ambient clip still do not clip.
Signal finished(Signal sound, double peak)
{
    fadeEdges(sound, 0.001, 0.05);
    normalisePeak(sound, peak);
    return sound;
}

} // namespace

Signal jumpSound()
{
    // A push off the ground and the rush of air rising past the ears.
    constexpr double seconds = 0.42;
    PinkNoise noise(700);
    Biquad air;
    Signal jump(samplesFor(seconds));
    double phase = 0.0;
    for (std::size_t i = 0; i < jump.size(); ++i) {
        double t = static_cast<double>(i) / sampleRate;
        double x = t / seconds;
        if (i % 32 == 0) {
            air.bandPass(350.0 * std::pow(6.0, x), 1.4);
        }
        phase += twoPi * (140.0 - 50.0 * x) / sampleRate;
        double push = 0.5 * std::sin(phase) * hitEnvelope(t, 0.003, 0.04);
        double whoosh = air.process(noise.next()) * swell(x, 0.2) * 3.0;
        jump[i] = static_cast<float>(push + whoosh);
    }
    return finished(lowPassed(jump, 3500.0), 0.4);
}

Signal landSound()
{
    // A heavy thud whose pitch drops as the body settles, a scuff, and a few grains of grit.
    constexpr double seconds = 0.5;
    PinkNoise bodyNoise(800);
    PinkNoise scuffNoise(801);
    Biquad bodyFilter;
    bodyFilter.lowPass(900.0, 0.7);
    Biquad scuffFilter;
    scuffFilter.bandPass(1500.0, 0.9);
    Signal land(samplesFor(seconds));
    double phase = 0.0;
    for (std::size_t i = 0; i < land.size(); ++i) {
        double t = static_cast<double>(i) / sampleRate;
        phase += twoPi * (55.0 + 45.0 * std::exp(-t / 0.03)) / sampleRate;
        double thud = std::sin(phase) * hitEnvelope(t, 0.002, 0.09);
        double body = bodyFilter.process(bodyNoise.next()) * hitEnvelope(t, 0.002, 0.06) * 3.5;
        double scuff = scuffFilter.process(scuffNoise.next()) * hitEnvelope(t, 0.002, 0.035) * 1.5;
        land[i] = static_cast<float>(thud + body + scuff);
    }
    Random random(802);
    for (int grain = 0; grain < 4; ++grain) {
        Signal tick(samplesFor(0.03));
        Biquad filter;
        filter.bandPass(random.between(2500.0, 4000.0), 3.0);
        for (std::size_t i = 0; i < tick.size(); ++i) {
            double t = static_cast<double>(i) / sampleRate;
            tick[i] = static_cast<float>(filter.process(random.bipolar()) * hitEnvelope(t, 0.0005, 0.006));
        }
        mixInto(land, tick, random.between(0.03, 0.2), 0.4);
    }
    return finished(land, 0.45);
}

Signal triggerActivatedSound()
{
    // A rising arpeggio of small bells: E, B, E an octave up.
    const std::vector<Partial> bell{{1.0, 1.0, 0.9}, {2.0, 0.25, 0.45}, {3.0, 0.08, 0.25}, {4.07, 0.05, 0.15}};
    Signal chime;
    mixInto(chime, strike(659.25, bell, 1.3), 0.0);
    mixInto(chime, strike(987.77, bell, 1.2), 0.11, 0.9);
    mixInto(chime, strike(1318.51, bell, 1.1), 0.22, 0.6);
    // The mechanism clicking into place under the bells.
    PinkNoise noise(900);
    Biquad clickFilter;
    clickFilter.bandPass(1200.0, 2.0);
    Signal click(samplesFor(0.05));
    for (std::size_t i = 0; i < click.size(); ++i) {
        double t = static_cast<double>(i) / sampleRate;
        click[i] = static_cast<float>(clickFilter.process(noise.next()) * hitEnvelope(t, 0.0005, 0.008));
    }
    mixInto(chime, click, 0.0, 1.5);
    return finished(withReverb(chime, 0.7, 0.4), 0.45);
}

Signal projectileDisappearSound()
{
    // A soft pop, a fizz of sparks dying away, and a few bright glints.
    constexpr double seconds = 0.6;
    PinkNoise noise(1000);
    Biquad fizzFilter;
    Signal vanish(samplesFor(seconds));
    double phase = 0.0;
    for (std::size_t i = 0; i < vanish.size(); ++i) {
        double t = static_cast<double>(i) / sampleRate;
        double x = t / seconds;
        if (i % 32 == 0) {
            fizzFilter.bandPass(4000.0 * std::pow(0.5, x), 1.5);
        }
        phase += twoPi * (180.0 + 520.0 * std::exp(-t / 0.03)) / sampleRate;
        double pop = std::sin(phase) * hitEnvelope(t, 0.001, 0.03);
        double fizz = fizzFilter.process(noise.next()) * hitEnvelope(t, 0.005, 0.12) * 1.2;
        vanish[i] = static_cast<float>(pop + fizz);
    }
    Random random(1001);
    const std::vector<Partial> glint{{1.0, 1.0, 0.07}, {2.0, 0.2, 0.04}};
    for (int spark = 0; spark < 6; ++spark) {
        double at = random.between(0.02, 0.3);
        mixInto(vanish, strike(random.between(2200.0, 3600.0), glint, 0.3), at, 0.35 * (1.0 - at));
    }
    return finished(withReverb(vanish, 0.6, 0.3), 0.4);
}

} // namespace soundset
