#pragma once

#include <cstddef>
#include <vector>

namespace soundset {

inline constexpr double sampleRate = 44100.0;

// Mono samples in the range -1 to 1.
using Signal = std::vector<float>;

std::size_t samplesFor(double seconds);

// Adds source into target from `at` seconds on, scaled by gain; target grows when needed.
void mixInto(Signal& target, const Signal& source, double at, double gain = 1.0);

// Scales the whole signal so that its loudest sample reaches peak.
void normalisePeak(Signal& signal, double peak);

// Scales the whole signal so that its root mean square level reaches level.
void normaliseRms(Signal& signal, double level);

double peakOf(const Signal& signal);

// Smooth (raised-cosine) fades at both ends, so no clip starts or stops with a click.
void fadeEdges(Signal& signal, double fadeInSeconds, double fadeOutSeconds);

// Folds the last crossfadeSeconds over the start with an equal-power crossfade: the result
// is that much shorter and its end runs straight into its beginning when played in a loop.
Signal loopSeamlessly(const Signal& signal, double crossfadeSeconds);

} // namespace soundset
