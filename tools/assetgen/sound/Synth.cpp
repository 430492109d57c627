/*
 * Builds sounds sample by sample: oscillators and noise make the raw signal, envelopes and filters
 * shape it, and the buffer functions mix and level the result. Oscillators, filters and the noise
 * source carry state from one call to the next, so calls must follow sample order and each voice
 * needs its own oscillator and filter. Envelopes depend on the time passed in alone.
 */
#include "tools/assetgen/sound/Synth.h"

#include <algorithm>
#include <cmath>

namespace assetgen::synth {

long samplesFor(double seconds)
{
    return std::lround(seconds * kSampleRate);
}

double Random::uniform()
{
    // xorshift32
    mState ^= mState << 13;
    mState ^= mState >> 17;
    mState ^= mState << 5;
    // Keeps the bits above the lowest 8 and divides by 2^24, giving a value from 0 up to but
    // excluding 1. A state of zero would stay zero, so the seed must not be zero.
    return (mState >> 8) / 16777216.0;
}

// Returns the phase from before the step, so a wave starts at its initial phase. The step stays in
// mStep for polyBlep, and its clamp at 0.5 stops at half the sample rate.
double Oscillator::advance(double frequency)
{
    double phase = mPhase;
    mStep = std::clamp(frequency / kSampleRate, 0.0, 0.5);
    mPhase += mStep;
    mPhase -= std::floor(mPhase);
    return phase;
}

namespace {

// The polyBLEP residual that rounds off a step discontinuity at phase 0.
double polyBlep(double t, double dt)
{
    // A stopped oscillator has no edge to smooth, and dt would be a zero divisor below.
    if (dt <= 0) {
        return 0;
    }
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1;
    }
    if (t > 1 - dt) {
        t = (t - 1) / dt;
        return t * t + t + t + 1;
    }
    return 0;
}

} // namespace

double Oscillator::sine(double frequency)
{
    return std::sin(2 * M_PI * advance(frequency));
}

double Oscillator::triangle(double frequency)
{
    double p = advance(frequency);
    // Runs from -1 at phase 0 to 1 at phase 0.5 and back. It has corners but no jumps, so it needs
    // no polyBlep.
    return 1 - 4 * std::abs(p - 0.5);
}

double Oscillator::saw(double frequency)
{
    double p = advance(frequency);
    // At phase 0 the plain ramp gives -1 and the residual is -1, so the output is 0, halfway
    // through the jump.
    return 2 * p - 1 - polyBlep(p, mStep);
}

double Oscillator::square(double frequency, double width)
{
    double p = advance(frequency);
    double value = p < width ? 1 : -1;
    // Moves the falling edge to phase 0, where polyBlep expects it: with width 0.35, p = 0.35
    // becomes 1.0 and wraps to 0. The residual is subtracted there because this edge goes down.
    double shifted = p + (1 - width);
    shifted -= std::floor(shifted);
    return value + polyBlep(p, mStep) - polyBlep(shifted, mStep);
}

double adsr(double t, double attack, double decay, double sustain, double hold, double release)
{
    if (t < 0) {
        return 0;
    }
    double level;
    // A zero attack or decay skips its branch, so neither is divided by when zero.
    if (t < attack) {
        level = t / attack;
    } else if (t < attack + decay) {
        level = 1 - (1 - sustain) * (t - attack) / decay;
    } else {
        level = sustain;
    }
    if (t > hold) {
        // Release from the level reached at `hold`, whatever phase that was.
        double atHold = adsr(hold, attack, decay, sustain, hold + 1, release);
        // Passing hold + 1 keeps the inner call out of the release, so it recurses once. With
        // attack 0.25 and hold 0.1, the release starts from 0.4 instead of jumping to the sustain
        // level.
        level = std::max(0.0, atHold * (1 - (t - hold) / release));
    }
    return level;
}

double pluck(double t, double tau, double attack)
{
    if (t < 0) {
        return 0;
    }
    double rise = t < attack ? t / attack : 1;
    return rise * std::exp(-t / tau);
}

namespace {

// The angle terms shared by the three filter shapes (the usual second-order cookbook forms).
struct FilterAngle {
    double alpha;
    double c;
};

FilterAngle filterAngle(double frequency, double q)
{
    // The cap at 0.45 of the sample rate keeps the angle below pi, where the sine and with it
    // alpha would vanish.
    double w = 2 * M_PI * std::min(frequency, kSampleRate * 0.45) / kSampleRate;
    return {std::sin(w) / (2 * q), std::cos(w)};
}

} // namespace

Biquad Biquad::normalised(double b0, double b1, double b2, double alpha, double c)
{
    Biquad f;
    // Dividing by a0 here spares process() a division per sample.
    double a0 = 1 + alpha;
    f.mB0 = b0 / a0;
    f.mB1 = b1 / a0;
    f.mB2 = b2 / a0;
    f.mA1 = -2 * c / a0;
    f.mA2 = (1 - alpha) / a0;
    return f;
}

Biquad Biquad::lowpass(double cutoff, double q)
{
    auto [alpha, c] = filterAngle(cutoff, q);
    return normalised((1 - c) / 2, 1 - c, (1 - c) / 2, alpha, c);
}

Biquad Biquad::highpass(double cutoff, double q)
{
    auto [alpha, c] = filterAngle(cutoff, q);
    return normalised((1 + c) / 2, -(1 + c), (1 + c) / 2, alpha, c);
}

Biquad Biquad::bandpass(double centre, double q)
{
    auto [alpha, c] = filterAngle(centre, q);
    return normalised(alpha, 0, -alpha, alpha, c);
}

double Biquad::process(double x)
{
    double y = mB0 * x + mB1 * mX1 + mB2 * mX2 - mA1 * mY1 - mA2 * mY2;
    // The older history slot is filled first; the other order would overwrite the value it needs.
    mX2 = mX1;
    mX1 = x;
    mY2 = mY1;
    mY1 = y;
    return y;
}

void mixInto(Samples& target, const Samples& source, long offset, double gain, bool wrap)
{
    // An empty ring has no position to wrap to, and the modulo below would divide by zero.
    if (target.empty() && wrap) {
        return;
    }
    // Without wrapping the target grows to fit the tail, and `offset` must not be negative.
    if (!wrap && offset + static_cast<long>(source.size()) > static_cast<long>(target.size())) {
        target.resize(offset + source.size(), 0.0f);
    }
    const long length = static_cast<long>(target.size());
    for (std::size_t i = 0; i < source.size(); ++i) {
        long at = offset + static_cast<long>(i);
        if (wrap) {
            // C++ remainders keep the sign, hence the second step: -3 in a ring of 10 gives -3,
            // then 7.
            at = ((at % length) + length) % length;
        }
        target[at] += static_cast<float>(source[i] * gain);
    }
}

void normalise(Samples& samples, double peak)
{
    float loudest = 0;
    for (float s : samples) {
        loudest = std::max(loudest, std::abs(s));
    }
    // Silence has no peak to scale from and stays as it is.
    if (loudest > 0) {
        float factor = static_cast<float>(peak / loudest);
        for (float& s : samples) {
            s *= factor;
        }
    }
}

// Measures the loudest 100 ms (4410 samples) as RMS, so trailing silence doesn't lower the result.
// Shorter sounds are measured whole.
double loudness(const float* samples, std::size_t count)
{
    const std::size_t window = std::min<std::size_t>(count, static_cast<std::size_t>(samplesFor(0.1)));
    if (window == 0) {
        return -120;
    }
    // A running sum of squares slid over the sound.
    double sum = 0;
    for (std::size_t i = 0; i < window; ++i) {
        sum += static_cast<double>(samples[i]) * samples[i];
    }
    double loudest = sum;
    for (std::size_t i = window; i < count; ++i) {
        sum += static_cast<double>(samples[i]) * samples[i] - static_cast<double>(samples[i - window]) * samples[i - window];
        loudest = std::max(loudest, sum);
    }
    double rms = std::sqrt(std::max(0.0, loudest) / window);
    // An RMS of 1e-6 is exactly -120 dB, so the floor joins the curve without a step.
    return rms > 1e-6 ? 20 * std::log10(rms) : -120;
}

void levelTo(Samples& samples, double dbfs, double ceiling)
{
    // Bending the peaks lowers the loudness again, so later passes measure anew and make up the
    // difference.
    for (int pass = 0; pass < 4; ++pass) {
        double now = loudness(samples.data(), samples.size());
        if (now <= -120) {
            return;
        }
        float gain = static_cast<float>(std::pow(10.0, (dbfs - now) / 20));
        for (float& s : samples) {
            // Below the knee the sample only takes the gain; above it, the peak bends towards
            // the ceiling instead of clipping.
            double x = s * gain;
            double knee = ceiling * 0.7;
            double magnitude = std::abs(x);
            if (magnitude > knee) {
                // With a ceiling of 0.9 the knee is 0.63, and a magnitude of 1.0 becomes about
                // 0.867. The curve leaves the knee at slope 1, so there is no kink.
                magnitude = knee + (ceiling - knee) * std::tanh((magnitude - knee) / (ceiling - knee));
            }
            s = static_cast<float>(std::copysign(magnitude, x));
        }
    }
}

double noteFrequency(double midiNote)
{
    // Twelve notes double the frequency: 69 gives 440 Hz, 81 gives 880 Hz. Fractions give pitches
    // in between.
    return 440.0 * std::pow(2.0, (midiNote - 69) / 12.0);
}

} // namespace assetgen::synth
