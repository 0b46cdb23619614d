#pragma once

#include "Signal.h"

#include <array>
#include <vector>

namespace soundset {

// A second-order filter; its frequency may be changed between samples to sweep it.
class Biquad {
public:
    void lowPass(double frequency, double q);
    void highPass(double frequency, double q);
    // Peak gain 1 at the centre frequency; a high q makes a narrow, whistling band.
    void bandPass(double frequency, double q);

    double process(double input);

private:
    void set(double b0, double b1, double b2, double a0, double a1, double a2);

    double b0 = 1.0, b1 = 0.0, b2 = 0.0, a1 = 0.0, a2 = 0.0;
    double x1 = 0.0, x2 = 0.0, y1 = 0.0, y2 = 0.0;
};

Signal lowPassed(const Signal& signal, double frequency);
Signal highPassed(const Signal& signal, double frequency);

// The signal followed by the sound of a large open space: parallel damped echoes smeared by
// all-pass stages. `wet` sets the level of the echoes, `tailSeconds` the silence added for them.
Signal withReverb(const Signal& signal, double wet, double tailSeconds);

} // namespace soundset
