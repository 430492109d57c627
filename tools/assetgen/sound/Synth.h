#pragma once

#include <cstdint>
#include <vector>

/// Small building blocks for synthesising the game's sounds: oscillators, noise, envelopes,
/// filters and mixing. Mono buffers of float samples in -1..1 at 44.1 kHz.
namespace assetgen::synth {

constexpr int kSampleRate = 44100;
using Samples = std::vector<float>;

/// The number of samples in `seconds`.
long samplesFor(double seconds);

/// A buffer of `seconds` whose samples come from `sample(t)`, t in seconds, called in order.
template <typename F>
Samples render(double seconds, F&& sample)
{
    Samples out(static_cast<std::size_t>(samplesFor(seconds)));
    for (std::size_t i = 0; i < out.size(); ++i) {
        out[i] = static_cast<float>(sample(static_cast<double>(i) / kSampleRate));
    }
    return out;
}

/// A deterministic noise source, so that every build makes the same files.
class Random {
public:
    explicit Random(std::uint32_t seed) : mState(seed ? seed : 1) {}
    /// Uniform in [0, 1).
    double uniform();
    /// Uniform in [-1, 1).
    double bipolar() { return uniform() * 2 - 1; }

private:
    std::uint32_t mState;
};

/// A phase-accumulating oscillator; call one of the wave functions once per sample with the
/// frequency of that sample. Saw and square are band-limited (polyBLEP) so high notes do not
/// alias.
class Oscillator {
public:
    explicit Oscillator(double phase = 0) : mPhase(phase) {}
    double sine(double frequency);
    double triangle(double frequency);
    double saw(double frequency);
    double square(double frequency, double width = 0.5);

private:
    double advance(double frequency); // returns the phase before the step, in [0, 1)
    double mPhase;
    double mStep = 0;
};

/// Attack, decay to `sustain`, hold until `hold` seconds, then release; t in seconds.
double adsr(double t, double attack, double decay, double sustain, double hold, double release);
/// 1 at t = 0 falling to 1/e at t = tau, after a short linear attack that avoids a click.
double pluck(double t, double tau, double attack = 0.002);

/// Second-order filter (the usual audio biquad); cutoff in Hz.
class Biquad {
public:
    static Biquad lowpass(double cutoff, double q = 0.707);
    static Biquad highpass(double cutoff, double q = 0.707);
    static Biquad bandpass(double centre, double q);
    double process(double x);

private:
    /// The filter from its feed-forward terms, divided through by a0 = 1 + alpha.
    static Biquad normalised(double b0, double b1, double b2, double alpha, double c);

    double mB0 = 1, mB1 = 0, mB2 = 0, mA1 = 0, mA2 = 0;
    double mX1 = 0, mX2 = 0, mY1 = 0, mY2 = 0;
};

/// Adds `source` × gain into `target` from sample `offset` on; with `wrap` the part past the
/// end continues at the start (for loops), otherwise the target grows to hold it.
void mixInto(Samples& target, const Samples& source, long offset, double gain, bool wrap = false);
/// Scales the buffer so that its loudest sample is `peak`.
void normalise(Samples& samples, double peak);
/// How loud a sound is heard: the RMS of its loudest 100 ms, in dB below full scale (a sound
/// shorter than that counts over its whole length). Silence gives -120.
double loudness(const float* samples, std::size_t count);
/// Brings the sound to `dbfs` of loudness; where that would push peaks past `ceiling`, the peaks
/// are rounded off smoothly (a soft limiter) and the gain found again, so it stays unclipped.
void levelTo(Samples& samples, double dbfs, double ceiling = 0.97);
/// Frequency of a MIDI note number (69 = A4 = 440 Hz).
double noteFrequency(double midiNote);

} // namespace assetgen::synth
