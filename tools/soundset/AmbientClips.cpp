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
// Ambient clips are far away: below the player's own sounds, above the wind.
constexpr double ambientPeak = 0.3;

Signal finished(Signal clip)
{
    fadeEdges(clip, 0.005, 0.3);
    normalisePeak(clip, ambientPeak);
    return clip;
}

Signal birdsong()
{
    Random random(100);
    Signal song;
    // A small bird: a quick trill, then a falling two-note call.
    auto trillAndCall = [&](double at, double pitch) {
        for (int note = 0; note < 6; ++note) {
            double f = pitch * random.between(0.97, 1.03);
            mixInto(song, chirp(f, f * 1.18, 0.045), at + 0.07 * note, 0.6);
        }
        mixInto(song, chirp(pitch * 1.3, pitch * 1.1, 0.15), at + 0.5, 0.9);
        mixInto(song, chirp(pitch * 0.95, pitch * 0.78, 0.2), at + 0.7, 0.8);
    };
    // A second, lower bird answering: "chip, chip, chiree".
    auto answer = [&](double at, double pitch) {
        mixInto(song, chirp(pitch, pitch * 0.85, 0.06), at, 0.7);
        mixInto(song, chirp(pitch, pitch * 0.85, 0.06), at + 0.18, 0.7);
        mixInto(song, chirp(pitch * 0.9, pitch * 1.35, 0.32), at + 0.38, 0.8);
    };
    trillAndCall(0.3, 3200.0);
    answer(1.7, 2300.0);
    trillAndCall(2.7, 3350.0);
    answer(3.9, 2250.0);
    return finished(withReverb(lowPassed(song, 7000.0), 0.9, 1.0));
}

Signal windChimes()
{
    // Tubes tuned to a major pentatonic scale, so any two that sound together agree.
    const std::vector<double> notes{1046.5, 1174.7, 1318.5, 1568.0, 1760.0};
    const std::vector<Partial> tube{{1.0, 1.0, 1.6}, {2.76, 0.3, 0.7}, {5.40, 0.1, 0.3}};
    Random random(200);
    Signal chimes;
    double at = 0.2;
    std::size_t previous = notes.size();
    while (at < 4.0) {
        std::size_t note = static_cast<std::size_t>(random.unit() * static_cast<double>(notes.size()));
        if (note == previous) {
            note = (note + 2) % notes.size();
        }
        previous = note;
        mixInto(chimes, strike(notes[note], tube, 2.5), at, random.between(0.5, 1.0));
        // The wind sets the tubes swinging in bursts: a few quick touches, then a pause.
        at += random.unit() < 0.7 ? random.between(0.12, 0.3) : random.between(0.5, 0.9);
    }
    return finished(withReverb(chimes, 1.2, 1.2));
}

// One creak of wood under strain: a stream of tiny slips, quick at the height of the strain,
// each ringing the beam's resonances.
Signal creak(std::uint64_t seed, double seconds, double slowRate, double fastRate, const std::vector<double>& modes)
{
    Random random(seed);
    Signal slips(samplesFor(seconds), 0.0f);
    double phase = 0.0;
    for (std::size_t i = 0; i < slips.size(); ++i) {
        double x = static_cast<double>(i) / static_cast<double>(slips.size());
        double strain = swell(x, 0.45);
        phase += (slowRate + (fastRate - slowRate) * strain) * random.between(0.85, 1.15) / sampleRate;
        if (phase >= 1.0) {
            phase -= 1.0;
            slips[i] = static_cast<float>(strain * random.between(0.6, 1.0));
        }
    }
    // Rounded slips ring the wood without the buzz a train of sharp clicks would have.
    Signal rounded = lowPassed(slips, 1800.0);
    Signal wood(slips.size(), 0.0f);
    double gain = 1.0;
    for (double mode : modes) {
        Biquad resonance;
        resonance.bandPass(mode, 12.0);
        for (std::size_t i = 0; i < slips.size(); ++i) {
            wood[i] += static_cast<float>(gain * resonance.process(rounded[i]));
        }
        gain *= 0.6;
    }
    return wood;
}

Signal creakingWood()
{
    Signal wood;
    mixInto(wood, creak(300, 1.1, 30.0, 85.0, {380.0, 690.0, 1150.0, 2050.0}), 0.2);
    mixInto(wood, creak(301, 1.4, 22.0, 65.0, {330.0, 610.0, 1040.0, 1900.0}), 1.8, 0.8);
    return finished(withReverb(lowPassed(lowPassed(wood, 3000.0), 3000.0), 0.8, 0.9));
}

Signal passingGust()
{
    constexpr double seconds = 5.5;
    PinkNoise noise(400);
    PinkNoise whistleNoise(401);
    Drift flutter(402, 0.15);
    Biquad band;
    Biquad whistle;
    Signal gust(samplesFor(seconds));
    double strength = 0.0;
    double ripple = 1.0;
    for (std::size_t i = 0; i < gust.size(); ++i) {
        if (i % 32 == 0) {
            double t = static_cast<double>(i) / sampleRate;
            strength = swell(t / seconds, 0.4);
            ripple = 0.8 + 0.2 * flutter.at(t);
            double centre = 300.0 * std::pow(3.5, strength);
            band.bandPass(centre, 0.9);
            whistle.bandPass(centre * 2.0, 12.0);
        }
        double air = band.process(noise.next()) + 0.35 * whistle.process(whistleNoise.next());
        gust[i] = static_cast<float>(air * strength * ripple);
    }
    return finished(lowPassed(gust, 2200.0));
}

// One coo: a hollow, breathy tone that rises to its peak pitch and sinks back.
Signal coo(Random& random, double seconds, double startHz, double peakHz, double endHz)
{
    Biquad breathFilter;
    Signal tone(samplesFor(seconds));
    double phase = 0.0;
    for (std::size_t i = 0; i < tone.size(); ++i) {
        double x = static_cast<double>(i) / static_cast<double>(tone.size());
        double frequency = x < 0.3 ? startHz + (peakHz - startHz) * swell(x / 0.6, 0.5)
                                   : peakHz + (endHz - peakHz) * (x - 0.3) / 0.7;
        if (i % 32 == 0) {
            breathFilter.bandPass(frequency * 2.0, 3.0);
        }
        phase += twoPi * frequency / sampleRate;
        double voice = std::sin(phase) + 0.3 * std::sin(2.0 * phase) + 0.08 * std::sin(3.0 * phase);
        double breath = breathFilter.process(random.bipolar()) * 0.6;
        tone[i] = static_cast<float>(swell(x, 0.25) * (voice + breath));
    }
    return tone;
}

Signal cooingDoves()
{
    Random random(500);
    Signal doves;
    auto call = [&](double at, double pitch) {
        mixInto(doves, coo(random, 0.30, pitch * 0.98, pitch * 1.07, pitch), at, 0.7);
        mixInto(doves, coo(random, 0.60, pitch, pitch * 1.28, pitch * 0.95), at + 0.42, 1.0);
        for (int n = 0; n < 3; ++n) {
            mixInto(doves, coo(random, 0.28, pitch * 0.96, pitch * 1.03, pitch * 0.94), at + 1.15 + 0.45 * n, 0.7);
        }
    };
    call(0.15, 440.0);
    call(2.75, 425.0);
    return finished(withReverb(lowPassed(doves, 2500.0), 0.8, 1.0));
}

Signal airyChord()
{
    constexpr double seconds = 8.0;
    // A major chord with an added ninth, entering one voice after another.
    const std::vector<double> voices{220.0, 329.63, 440.0, 554.37, 659.26, 987.77};
    Signal chord(samplesFor(seconds), 0.0f);
    for (std::size_t v = 0; v < voices.size(); ++v) {
        double enter = 0.4 * static_cast<double>(v);
        double loudness = 1.0 / (1.0 + 0.35 * static_cast<double>(v));
        for (std::size_t i = samplesFor(enter); i < chord.size(); ++i) {
            double t = static_cast<double>(i) / sampleRate;
            double x = (t - enter) / (seconds - enter);
            double shimmer = 1.0 + 0.15 * std::sin(twoPi * (0.23 + 0.07 * static_cast<double>(v)) * t);
            // Two slightly detuned copies beat slowly against each other, like a choir.
            double tone = std::sin(twoPi * (voices[v] - 0.3) * t) + std::sin(twoPi * (voices[v] + 0.3) * t)
                + 0.15 * std::sin(twoPi * 2.0 * voices[v] * t);
            chord[i] += static_cast<float>(loudness * swell(x, 0.35) * shimmer * tone);
        }
    }
    return finished(withReverb(lowPassed(chord, 3000.0), 0.7, 1.0));
}

Signal farBell()
{
    // The partials of a cast bell: hum, prime, minor-third tierce, quint, nominal and above,
    // with the low ones ringing longest. The doubled hum and prime beat slowly.
    const std::vector<Partial> bell{{0.5, 0.5, 4.0}, {0.5035, 0.3, 4.0}, {1.0, 0.7, 3.0}, {1.004, 0.3, 3.0},
        {1.2, 0.5, 2.2}, {1.5, 0.25, 1.8}, {2.0, 0.6, 1.6}, {2.5, 0.2, 1.0}, {2.67, 0.15, 0.9}, {3.0, 0.12, 0.8},
        {4.0, 0.06, 0.5}};
    Signal tolls;
    mixInto(tolls, strike(196.0, bell, 4.5), 0.1);
    mixInto(tolls, strike(196.0, bell, 4.5), 3.2, 0.8);
    return finished(withReverb(lowPassed(tolls, 2500.0), 1.2, 1.0));
}

} // namespace

Signal ambientClip(int index)
{
    switch (index) {
    case 0:
        return birdsong();
    case 1:
        return windChimes();
    case 2:
        return creakingWood();
    case 3:
        return passingGust();
    case 4:
        return cooingDoves();
    case 5:
        return airyChord();
    default:
        return farBell();
    }
}

} // namespace soundset
