/*
 * Building blocks for pitched sounds. hitEnvelope and swell give amplitude shapes, strike sums
 * decaying sines under hitEnvelope, and chirp sweeps a sine with a faint octave under swell.
 */
#include "Tones.h"

#include <cmath>
#include <numbers>

namespace soundset {

namespace {
constexpr double twoPi = 2.0 * std::numbers::pi;
}

double hitEnvelope(double seconds, double attackSeconds, double decaySeconds)
{
    double rise = seconds >= attackSeconds ? 1.0 : 0.5 - 0.5 * std::cos(std::numbers::pi * seconds / attackSeconds);
    // The decay runs from time 0, not from the end of the attack. At t = decaySeconds the level is
    // e^-1, about 0.37.
    return rise * std::exp(-seconds / decaySeconds);
}

double swell(double x, double peakAt)
{
    if (x <= 0.0 || x >= 1.0) {
        return 0.0;
    }
    // phase runs from 0 to 1 up to peakAt and from 1 to 2 after it, so the cosine rises and then
    // falls. peakAt must lie strictly between 0 and 1.
    double phase = x < peakAt ? x / peakAt : 1.0 + (x - peakAt) / (1.0 - peakAt);
    return 0.5 - 0.5 * std::cos(std::numbers::pi * phase);
}

Signal strike(double fundamental, const std::vector<Partial>& partials, double seconds)
{
    Signal result(samplesFor(seconds), 0.0f);
    for (const Partial& partial : partials) {
        double step = twoPi * fundamental * partial.ratio / sampleRate;
        for (std::size_t i = 0; i < result.size(); ++i) {
            double t = static_cast<double>(i) / sampleRate;
            double value = std::sin(step * static_cast<double>(i));
            result[i] += static_cast<float>(partial.amplitude * hitEnvelope(t, 0.002, partial.decaySeconds) * value);
        }
    }
    // Whatever still rings at the end is faded out rather than cut off with a click.
    fadeEdges(result, 0.0, 0.25 * seconds);
    return result;
}

Signal chirp(double startHz, double endHz, double seconds)
{
    Signal result(samplesFor(seconds));
    double phase = 0.0;
    for (std::size_t i = 0; i < result.size(); ++i) {
        double x = static_cast<double>(i) / static_cast<double>(result.size());
        // An exponential glide: halfway through a 2000-to-4000 Hz chirp the pitch is about 2828
        // Hz. Because x never reaches 1, endHz is only approached.
        double frequency = startHz * std::pow(endHz / startHz, x);
        phase += twoPi * frequency / sampleRate;
        double value = std::sin(phase) + 0.12 * std::sin(2.0 * phase);
        result[i] = static_cast<float>(swell(x, 0.3) * value);
    }
    return result;
}

} // namespace soundset
