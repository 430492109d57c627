#include "tools/assetgen/sound/Music.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace assetgen {

using namespace synth;

namespace {

// A sixteenth note of a whole number of samples keeps every bar, and so the loop, sample-exact
// (5168 samples: 127.998 beats per minute).
constexpr long kStep = 5168;
constexpr int kStepsPerBar = 16;
constexpr int kBars = 32;
constexpr long kLoopLength = kStep * kStepsPerBar * kBars;
constexpr double kStepSeconds = static_cast<double>(kStep) / kSampleRate;
// The loop's mean (RMS) level in dB below full scale, under every effect (the quietest, the
// post's long ring, measures about -25), and the peak it may never pass.
constexpr double kMusicLevel = -26;
constexpr float kMusicCeiling = 0.89f;

struct Chord {
    int bass;                 // MIDI note of the bass root
    std::array<int, 3> notes; // the voicing of the chords and the pad
};

// I - V - vi - IV in D major, one chord per bar.
constexpr Chord kProgression[] = {
    {38, {62, 66, 69}},
    {33, {61, 64, 69}},
    {35, {62, 66, 71}},
    {31, {62, 67, 71}},
};

struct Note {
    int step;   // within the four-bar phrase
    int pitch;  // MIDI note
    int length; // in steps
};

// Two four-bar melodies over the progression: a bouncy one and a singing one.
constexpr Note kMelodyA[] = {
    {0, 69, 2}, {2, 74, 2}, {4, 78, 4}, {8, 76, 2}, {10, 74, 2}, {12, 69, 4},
    {16, 73, 2}, {18, 76, 2}, {20, 81, 4}, {24, 76, 2}, {26, 73, 2}, {28, 76, 4},
    {32, 74, 2}, {34, 78, 2}, {36, 83, 4}, {40, 81, 2}, {42, 78, 2}, {44, 74, 4},
    {48, 71, 2}, {50, 74, 2}, {52, 79, 3}, {55, 78, 1}, {56, 76, 4}, {60, 76, 2}, {62, 78, 2},
};
constexpr Note kMelodyB[] = {
    {0, 78, 6}, {6, 76, 2}, {8, 74, 4}, {12, 76, 4},
    {16, 76, 6}, {22, 73, 2}, {24, 69, 4}, {28, 73, 4},
    {32, 74, 6}, {38, 78, 2}, {40, 83, 4}, {44, 81, 4},
    {48, 79, 4}, {52, 78, 4}, {56, 76, 4}, {60, 74, 2}, {62, 76, 2},
};

Samples kick()
{
    Oscillator body;
    return render(0.32, [&](double t) {
        double f = 46 + 120 * std::exp(-t / 0.028);
        return body.sine(f) * pluck(t, 0.11, 0.001);
    });
}

Samples snare(Random& noise)
{
    Oscillator body;
    Biquad rattle = Biquad::bandpass(1900, 0.8);
    return render(0.25, [&](double t) {
        return 1.6 * rattle.process(noise.bipolar()) * pluck(t, 0.06, 0.001) + 0.5 * body.sine(185) * pluck(t, 0.04);
    });
}

Samples hat(Random& noise, double decay)
{
    Biquad air = Biquad::highpass(7500);
    return render(decay * 6, [&](double t) { return air.process(noise.bipolar()) * pluck(t, decay, 0.0005); });
}

Samples bass(int pitch, double seconds)
{
    Oscillator saw;
    Oscillator sub;
    Biquad filter = Biquad::lowpass(700, 1.1);
    double f = noteFrequency(pitch);
    return render(seconds + 0.05, [&](double t) {
        double env = adsr(t, 0.004, 0.08, 0.75, seconds, 0.04);
        return env * (0.55 * filter.process(saw.saw(f)) + 0.6 * sub.sine(f));
    });
}

// Chord voices detuned one way on the left and the other way on the right: a wide sound.
Samples chord(const std::array<int, 3>& notes, double seconds, double detune, double cutoff, double attack,
    double sustain)
{
    std::array<Oscillator, 3> voices;
    Biquad filter = Biquad::lowpass(cutoff);
    return render(seconds + 0.3, [&](double t) {
        double s = 0;
        for (int i = 0; i < 3; ++i) {
            s += voices[i].saw(noteFrequency(notes[i]) * detune);
        }
        return filter.process(s / 3) * adsr(t, attack, 0.12, sustain, seconds, 0.25);
    });
}

Samples lead(int pitch, double seconds)
{
    Oscillator tone;
    Oscillator octave;
    Oscillator vibrato;
    Biquad filter = Biquad::lowpass(4200);
    double f = noteFrequency(pitch);
    return render(seconds + 0.15, [&](double t) {
        double wobble = 1 + 0.005 * vibrato.sine(5.2) * std::min(1.0, t / 0.25);
        double s = tone.square(f * wobble, 0.35) + 0.3 * octave.triangle(2 * f * wobble);
        return filter.process(s) * adsr(t, 0.008, 0.1, 0.7, seconds, 0.1);
    });
}

// A feedback echo over a loop: three times round the ring settles the echoes that cross the
// loop point into the same state they have everywhere else.
Samples loopEcho(const Samples& dry, long delay, double feedback)
{
    const long length = static_cast<long>(dry.size());
    Samples wet(dry.size(), 0.0f);
    for (int pass = 0; pass < 3; ++pass) {
        for (long n = 0; n < length; ++n) {
            long from = ((n - delay) % length + length) % length;
            wet[n] = static_cast<float>(feedback * (dry[from] + wet[from]));
        }
    }
    return wet;
}

void place(Samples& channel, const Samples& sound, int bar, double step, double gain)
{
    long at = static_cast<long>(bar) * kStepsPerBar * kStep + std::lround(step * kStep);
    mixInto(channel, sound, at, gain, true);
}

void placeBoth(StereoSamples& music, const Samples& sound, int bar, double step, double gain, double pan = 0)
{
    place(music.left, sound, bar, step, gain * (1 - pan));
    place(music.right, sound, bar, step, gain * (1 + pan));
}

} // namespace

StereoSamples renderMusicLoop()
{
    StereoSamples music{Samples(kLoopLength, 0.0f), Samples(kLoopLength, 0.0f)};
    Samples melody(kLoopLength, 0.0f);
    Random noise(2024);
    const Samples kickSound = kick();

    for (int bar = 0; bar < kBars; ++bar) {
        const Chord& harmony = kProgression[bar % 4];
        const int section = bar / 8;
        const bool lastBar = bar == kBars - 1;

        for (int beat = 0; beat < 4; ++beat) {
            placeBoth(music, kickSound, bar, beat * 4, 0.9);
            if (beat % 2 == 1) {
                placeBoth(music, snare(noise), bar, beat * 4, 0.45);
            }
        }
        for (int step = 0; step < kStepsPerBar; ++step) {
            bool offBeat = step % 4 == 2;
            bool open = offBeat && section == 3 && step == 14;
            double gain = offBeat ? 0.22 : (step % 2 == 1 ? 0.09 : 0.0);
            if (gain > 0) {
                placeBoth(music, hat(noise, open ? 0.08 : 0.014), bar, step, gain, 0.3);
            }
        }
        if (lastBar) {
            // A snare run on the last beat leads back into the top of the loop.
            for (int step = 12; step < 16; ++step) {
                placeBoth(music, snare(noise), bar, step, 0.18 + 0.06 * (step - 12));
            }
        }

        const int bassSteps[] = {0, 2, 4, 6, 8, 10, 12, 14};
        const int bassOffsets[] = {0, 0, 12, 0, 0, 12, 7, 12};
        for (int i = 0; i < 8; ++i) {
            placeBoth(music, bass(harmony.bass + bassOffsets[i], kStepSeconds * 1.7), bar, bassSteps[i], 0.5);
        }

        if (section != 2) {
            // The four stabs of a bar are the same chord: synthesised once per side.
            const Samples stabLeft = chord(harmony.notes, kStepSeconds * 0.8, 0.997, 2600, 0.004, 0.5);
            const Samples stabRight = chord(harmony.notes, kStepSeconds * 0.8, 1.003, 2600, 0.004, 0.5);
            for (int step : {2, 6, 10, 14}) {
                place(music.left, stabLeft, bar, step, 0.22);
                place(music.right, stabRight, bar, step, 0.22);
            }
        }
        if (section >= 2) {
            place(music.left, chord(harmony.notes, kStepSeconds * 15, 0.995, 1200, 0.25, 0.8), bar, 0, 0.2);
            place(music.right, chord(harmony.notes, kStepSeconds * 15, 1.005, 1200, 0.25, 0.8), bar, 0, 0.2);
        }

        if (section >= 1 && bar % 4 == 0) {
            bool singing = section == 2 || (section == 3 && bar >= 28);
            const Note* first = singing ? std::begin(kMelodyB) : std::begin(kMelodyA);
            const Note* last = singing ? std::end(kMelodyB) : std::end(kMelodyA);
            for (const Note* note = first; note != last; ++note) {
                place(melody, lead(note->pitch, kStepSeconds * note->length * 0.9), bar, note->step, 0.3);
            }
        }
    }

    // The lead gets a different echo on each side, which spreads it without blurring it.
    Samples echoLeft = loopEcho(melody, kStep * 3, 0.32);
    Samples echoRight = loopEcho(melody, kStep * 4, 0.3);
    for (long n = 0; n < kLoopLength; ++n) {
        double l = music.left[n] + melody[n] + 0.55 * echoLeft[n];
        double r = music.right[n] + melody[n] + 0.55 * echoRight[n];
        // A gentle saturation keeps the peaks round instead of clipping them.
        music.left[n] = static_cast<float>(std::tanh(l * 1.2));
        music.right[n] = static_cast<float>(std::tanh(r * 1.2));
    }
    // One factor for both sides keeps the stereo balance. The loop plays under the effects: its
    // mean level sits below the quietest effect's, so a click, a coin or a save is heard over it.
    float loudest = 0;
    double energy = 0;
    for (long n = 0; n < kLoopLength; ++n) {
        loudest = std::max({loudest, std::abs(music.left[n]), std::abs(music.right[n])});
        energy += static_cast<double>(music.left[n]) * music.left[n] + static_cast<double>(music.right[n]) * music.right[n];
    }
    const double rms = std::sqrt(energy / (2.0 * kLoopLength));
    float factor = rms > 0 ? static_cast<float>(std::pow(10.0, kMusicLevel / 20) / rms) : 1.0f;
    if (loudest > 0) {
        factor = std::min(factor, kMusicCeiling / loudest);
    }
    for (long n = 0; n < kLoopLength; ++n) {
        music.left[n] *= factor;
        music.right[n] *= factor;
    }
    return music;
}

} // namespace assetgen
