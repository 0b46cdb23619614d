/*
 * Helpers on sample vectors at the fixed sample rate: converting seconds to sample counts, mixing,
 * measuring and scaling levels, fading the ends, and folding a tail into a loop. The scaling and
 * fading functions change the signal in place, while loopSeamlessly returns a new, shorter signal.
 */
#include "Signal.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace soundset {

std::size_t samplesFor(double seconds)
{
    // Rounded to the nearest sample, so 0.26 s gives 11466.
    return static_cast<std::size_t>(std::lround(seconds * sampleRate));
}

void mixInto(Signal& target, const Signal& source, double at, double gain)
{
    std::size_t start = samplesFor(at);
    if (target.size() < start + source.size()) {
        target.resize(start + source.size(), 0.0f);
    }
    for (std::size_t i = 0; i < source.size(); ++i) {
        target[start + i] += static_cast<float>(source[i] * gain);
    }
}

double peakOf(const Signal& signal)
{
    double peak = 0.0;
    for (float sample : signal) {
        peak = std::max(peak, static_cast<double>(std::fabs(sample)));
    }
    return peak;
}

void normalisePeak(Signal& signal, double peak)
{
    double current = peakOf(signal);
    // A silent or empty signal is left as it is rather than divided by zero.
    if (current <= 0.0) {
        return;
    }
    auto scale = static_cast<float>(peak / current);
    for (float& sample : signal) {
        sample *= scale;
    }
}

void normaliseRms(Signal& signal, double level)
{
    double sum = 0.0;
    for (float sample : signal) {
        sum += static_cast<double>(sample) * sample;
    }
    if (sum <= 0.0) {
        return;
    }
    // The RMS is the square root of the mean square. For example, an RMS of 0.1 aimed at 0.035
    // scales every sample by 0.35.
    auto scale = static_cast<float>(level / std::sqrt(sum / static_cast<double>(signal.size())));
    for (float& sample : signal) {
        sample *= scale;
    }
}

void fadeEdges(Signal& signal, double fadeInSeconds, double fadeOutSeconds)
{
    std::size_t fadeIn = std::min(samplesFor(fadeInSeconds), signal.size());
    std::size_t fadeOut = std::min(samplesFor(fadeOutSeconds), signal.size());
    for (std::size_t i = 0; i < fadeIn; ++i) {
        // The gain rises from 0 at the first sample towards 1, and the fade-out mirrors it so the
        // last sample becomes 0. A fade longer than the signal is cut to the signal's length.
        double x = static_cast<double>(i) / static_cast<double>(fadeIn);
        signal[i] *= static_cast<float>(0.5 - 0.5 * std::cos(std::numbers::pi * x));
    }
    for (std::size_t i = 0; i < fadeOut; ++i) {
        double x = static_cast<double>(i) / static_cast<double>(fadeOut);
        signal[signal.size() - 1 - i] *= static_cast<float>(0.5 - 0.5 * std::cos(std::numbers::pi * x));
    }
}

Signal loopSeamlessly(const Signal& signal, double crossfadeSeconds)
{
    std::size_t fade = samplesFor(crossfadeSeconds);
    // For example, 27 s with a 3 s crossfade gives a 24 s loop.
    std::size_t length = signal.size() - fade;
    Signal loop(signal.begin(), signal.begin() + static_cast<std::ptrdiff_t>(length));
    // The loop's start fades in while the material that followed its end fades out, so the
    // last sample of the loop is followed by the very sample that followed it in the source.
    for (std::size_t i = 0; i < fade; ++i) {
        double angle = 0.5 * std::numbers::pi * static_cast<double>(i) / static_cast<double>(fade);
        // At i = 0 the sample is signal[length], the one that followed the loop's end. Because
        // sin² + cos² = 1, the power stays steady across the fade.
        loop[i] = static_cast<float>(signal[i] * std::sin(angle) + signal[length + i] * std::cos(angle));
    }
    return loop;
}

} // namespace soundset
