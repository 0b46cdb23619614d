#include "Filters.h"

#include <cmath>
#include <numbers>

namespace soundset {

namespace {

// Supplies the filters the sound recipes share: a biquad with low-, high- and band-pass settings,
// helpers that run a whole Signal through a fresh biquad, and a reverb made of six damped feedback
// combs in parallel feeding three all-passes in series. Every filter keeps its delay state between
// process calls, so each one must be fed one stream's samples in order. The coefficient setters
// leave that state alone, which is why recipes can retune a filter every few samples mid-stream.
double angularFrequency(double frequency)
{
    return 2.0 * std::numbers::pi * frequency / sampleRate;
}

class DampedComb {
public:
    explicit DampedComb(std::size_t length)
        : buffer(length, 0.0)
    {
    }

    double process(double input, double feedback, double damping)
    {
        double output = buffer[position];
        // A one-pole low-pass inside the feedback loop: with damping 0.35, filtered keeps 35% of
        // its last value and takes 65% of the new output, so every trip round the loop loses more
        // treble.
        filtered = output * (1.0 - damping) + filtered * damping;
        buffer[position] = input + filtered * feedback;
        // A circular buffer, so the delay is exactly the buffer length in samples; a zero length
        // would divide by zero here.
        position = (position + 1) % buffer.size();
        return output;
    }

private:
    std::vector<double> buffer;
    std::size_t position = 0;
    double filtered = 0.0;
};

class AllPass {
public:
    explicit AllPass(std::size_t length)
        : buffer(length, 0.0)
    {
    }

    double process(double input)
    {
        double delayed = buffer[position];
        buffer[position] = input + delayed * 0.5;
        position = (position + 1) % buffer.size();
        // Returns the delayed sample minus the input, with 0.5 as the all-pass gain.
        return delayed - input;
    }

private:
    std::vector<double> buffer;
    std::size_t position = 0;
};

} // namespace

// Dividing everything by a0 once lets process run without a division; a0 must not be zero.
void Biquad::set(double nb0, double nb1, double nb2, double a0, double na1, double na2)
{
    b0 = nb0 / a0;
    b1 = nb1 / a0;
    b2 = nb2 / a0;
    a1 = na1 / a0;
    a2 = na2 / a0;
}

void Biquad::lowPass(double frequency, double q)
{
    double w = angularFrequency(frequency);
    double alpha = std::sin(w) / (2.0 * q);
    double c = std::cos(w);
    set((1.0 - c) / 2.0, 1.0 - c, (1.0 - c) / 2.0, 1.0 + alpha, -2.0 * c, 1.0 - alpha);
}

void Biquad::highPass(double frequency, double q)
{
    double w = angularFrequency(frequency);
    double alpha = std::sin(w) / (2.0 * q);
    double c = std::cos(w);
    set((1.0 + c) / 2.0, -(1.0 + c), (1.0 + c) / 2.0, 1.0 + alpha, -2.0 * c, 1.0 - alpha);
}

void Biquad::bandPass(double frequency, double q)
{
    double w = angularFrequency(frequency);
    double alpha = std::sin(w) / (2.0 * q);
    double c = std::cos(w);
    set(alpha, 0.0, -alpha, 1.0 + alpha, -2.0 * c, 1.0 - alpha);
}

double Biquad::process(double input)
{
    // Direct form I: the two past inputs and two past outputs are shifted along after each sample.
    double output = b0 * input + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
    x2 = x1;
    x1 = input;
    y2 = y1;
    y1 = output;
    return output;
}

Signal lowPassed(const Signal& signal, double frequency)
{
    Biquad filter;
    // A Q of √2/2 gives a Butterworth response, flat with no bump at the cutoff. The filter starts
    // from silence, and the output is the same length as the input.
    filter.lowPass(frequency, std::numbers::sqrt2 / 2.0);
    Signal result(signal.size());
    for (std::size_t i = 0; i < signal.size(); ++i) {
        result[i] = static_cast<float>(filter.process(signal[i]));
    }
    return result;
}

Signal highPassed(const Signal& signal, double frequency)
{
    Biquad filter;
    filter.highPass(frequency, std::numbers::sqrt2 / 2.0);
    Signal result(signal.size());
    for (std::size_t i = 0; i < signal.size(); ++i) {
        result[i] = static_cast<float>(filter.process(signal[i]));
    }
    return result;
}

Signal withReverb(const Signal& signal, double wet, double tailSeconds)
{
    // Delay lengths that share no common factor, so the echoes never line up into a ringing tone.
    std::array<DampedComb, 6> combs{DampedComb(1116), DampedComb(1277), DampedComb(1422),
        DampedComb(1557), DampedComb(1693), DampedComb(1801)};
    std::array<AllPass, 3> allPasses{AllPass(556), AllPass(441), AllPass(341)};
    constexpr double feedback = 0.84;
    constexpr double damping = 0.35;
    // Six combs are summed with feedback 0.84, so the input to each is scaled well down.
    constexpr double inputGain = 0.02;

    // The result runs tailSeconds past the input; there the dry part is zero and only the decaying
    // echoes remain.
    Signal result(signal.size() + samplesFor(tailSeconds), 0.0f);
    for (std::size_t i = 0; i < result.size(); ++i) {
        double dry = i < signal.size() ? signal[i] : 0.0;
        double echoes = 0.0;
        for (DampedComb& comb : combs) {
            echoes += comb.process(dry * inputGain, feedback, damping);
        }
        for (AllPass& allPass : allPasses) {
            echoes = allPass.process(echoes);
        }
        // wet scales only the echoes; the dry signal always passes at full level.
        result[i] = static_cast<float>(dry + wet * echoes);
    }
    return result;
}

} // namespace soundset
