#pragma once

#include "Signal.h"

#include <vector>

namespace soundset {

// One mode of a struck object: its frequency as a multiple of the fundamental, its loudness,
// and the time it takes to die away to about a third.
struct Partial {
    double ratio;
    double amplitude;
    double decaySeconds;
};

// A struck chime, bell or bar: every partial starts together and dies away exponentially;
// the last quarter of the given length fades out.
Signal strike(double fundamental, const std::vector<Partial>& partials, double seconds);

// A sine whose pitch glides exponentially from startHz to endHz under a smooth swell and fade,
// with a faint octave above: one note of a bird.
Signal chirp(double startHz, double endHz, double seconds);

// Rises over attackSeconds without a click, then dies away exponentially.
double hitEnvelope(double seconds, double attackSeconds, double decaySeconds);

// A smooth hump from 0 up to 1 and back to 0 as x goes from 0 to 1, peaking at x = peakAt.
double swell(double x, double peakAt);

} // namespace soundset
