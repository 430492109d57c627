/*
 * Synthesises the game's sound effects from oscillators, seeded noise and filters. Small
 * instruments (metal, wood, brass, bell, whoosh) return raw layers; the effect functions mix these
 * at offsets in seconds, or render their own, and pass the result through finished. The functions
 * given to render take the time in seconds and advance oscillators, noise and filters they hold by
 * reference, so they depend on being called once per sample in order. The table at the end pairs
 * each effect function with a file name and a loudness.
 */
#include "tools/assetgen/sound/Effects.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace assetgen {

using namespace synth;

namespace {

// Fades the effect's last few milliseconds, so that a sound cut while it still rings ends
// without a click. Its level is set afterwards, from the recipe.
Samples finished(Samples samples)
{
    // The fade lasts 25 ms but at most a quarter of the sound: the 80 ms click gets 20 ms. Empty
    // samples give a fade of zero, so the loop never computes an index from size() - 1.
    const std::size_t fade = std::min<std::size_t>(samplesFor(0.025), samples.size() / 4);
    for (std::size_t i = 0; i < fade; ++i) {
        // Counts back from the end: the last sample is multiplied by zero and earlier ones by
        // steadily more.
        samples[samples.size() - 1 - i] *= static_cast<float>(i) / fade;
    }
    return samples;
}

// A struck piece of metal: inharmonic partials of a free bar, each decaying on its own.
Samples metalRing(double base, double seconds, double decay, std::uint32_t seed)
{
    const double ratios[] = {1.0, 2.756, 5.404, 8.933};
    const double levels[] = {1.0, 0.55, 0.3, 0.15};
    Oscillator partials[4];
    Random noise(seed);
    Biquad click = Biquad::highpass(3000);
    return render(seconds, [&](double t) {
        double s = 0;
        for (int k = 0; k < 4; ++k) {
            // Higher partials fade sooner, as the ring mellows: a decay of 0.6 becomes 0.6, 0.33,
            // 0.23 and 0.18 for the four.
            s += levels[k] * partials[k].sine(base * ratios[k]) * pluck(t, decay / (1 + k * 0.8));
        }
        return s + 0.6 * click.process(noise.bipolar()) * pluck(t, 0.003, 0.0005);
    });
}

// A hard, hollow knock of wood (stick blade, puck on stick): a resonance and a short noise tick.
Samples woodKnock(double pitch, double decay, std::uint32_t seed)
{
    Oscillator body;
    Random noise(seed);
    Biquad tick = Biquad::bandpass(pitch * 3, 2.5);
    return render(decay * 8, [&](double t) {
        // The pitch starts 15% high and settles within a few hundredths of a second: 640 Hz begins
        // at 736 and is down to about 675 after 10 ms.
        double f = pitch * (1 + 0.15 * std::exp(-t / 0.01));
        return 0.8 * body.sine(f) * pluck(t, decay) + 1.4 * tick.process(noise.bipolar()) * pluck(t, decay * 0.4);
    });
}

// A brass-like blast of detuned saws through a filter that opens with the note.
Samples brass(std::initializer_list<double> notes, double seconds, double brightness, double attack)
{
    // Two saws for each note, at 2i and 2i + 1, the second 0.4% sharp so that the pair beats
    // slowly. Each needs its own oscillator because the phase carries over from sample to sample.
    std::vector<Oscillator> voices(notes.size() * 2);
    Oscillator vibrato;
    Biquad filter = Biquad::lowpass(brightness);
    double hold = seconds - 0.22;
    std::vector<double> frequencies;
    for (double note : notes) {
        frequencies.push_back(noteFrequency(note));
    }
    int step = 0;
    return render(seconds, [&](double t) {
        double env = adsr(t, attack, 0.12, 0.85, hold, 0.2);
        if (step++ % 32 == 0) {
            // The cutoff follows the envelope from 35% to 100% of the brightness, 525 to 1500 Hz
            // for the period's horn. It is recomputed only on every 32nd sample, which spares the
            // filter design on the others.
            filter = Biquad::lowpass(brightness * (0.35 + 0.65 * env), 1.2);
        }
        // The vibrato fades in over the first 0.3 s, so the note starts steady and then sways by
        // up to 0.4%.
        double wobble = 1 + 0.004 * vibrato.sine(5.5) * std::min(1.0, t / 0.3);
        double s = 0;
        for (std::size_t i = 0; i < frequencies.size(); ++i) {
            s += voices[2 * i].saw(frequencies[i] * wobble) + voices[2 * i + 1].saw(frequencies[i] * wobble * 1.004);
        }
        // Dividing by the number of notes keeps a chord about as loud as a single note. The list
        // must hold at least one.
        return env * filter.process(s / frequencies.size());
    });
}

// A small bell: near-harmonic partials with long decays.
Samples bell(double note, double seconds)
{
    const double ratios[] = {1.0, 2.0, 3.01, 4.2, 5.43};
    const double levels[] = {1.0, 0.5, 0.28, 0.16, 0.08};
    Oscillator partials[5];
    double f = noteFrequency(note);
    return render(seconds, [&](double t) {
        double s = 0;
        for (int k = 0; k < 5; ++k) {
            s += levels[k] * partials[k].sine(f * ratios[k]) * pluck(t, 0.5 / (1 + k), 0.001);
        }
        return s;
    });
}

// Band-passed noise whose centre glides from `from` to `to` Hz: a whoosh or a swish.
Samples whoosh(double seconds, double from, double to, std::uint32_t seed)
{
    Random noise(seed);
    Biquad filter = Biquad::bandpass(from, 1.5);
    int step = 0;
    return render(seconds, [&](double t) {
        double x = t / seconds;
        if (step++ % 32 == 0) {
            // The centre moves by equal ratios rather than equal steps, so the glide sounds even:
            // from 400 to 3200 Hz it passes 1131 at half time. Both ends must be above zero.
            filter = Biquad::bandpass(from * std::pow(to / from, x), 1.5);
        }
        // The half sine starts and ends at silence and peaks in the middle, so the whoosh needs no
        // other envelope.
        return filter.process(noise.bipolar()) * std::sin(M_PI * x);
    });
}

Samples whistle()
{
    Oscillator tone;
    Oscillator overtone;
    Oscillator pea;
    Random noise(11);
    Biquad breath = Biquad::bandpass(3300, 2);
    // A short chirp, then the long blast; the pea in the whistle makes the fast warble.
    return finished(render(0.95, [&](double t) {
        // Two envelopes in one sum. The blast's gets a negative time for the first 0.16 s and must
        // be silent until then.
        double env = adsr(t, 0.012, 0.03, 0.5, 0.09, 0.03) + adsr(t - 0.16, 0.015, 0.05, 0.9, 0.6, 0.09);
        double trill = 0.5 + 0.5 * pea.sine(34);
        // The same warble drives pitch and loudness together: 2900 to 3060 Hz, and 70% to 100% of
        // the tone's level.
        double f = 2900 + 160 * trill;
        double s = tone.sine(f) * (0.7 + 0.3 * trill) + 0.2 * overtone.sine(2 * f);
        return env * (s + 0.3 * breath.process(noise.bipolar()));
    }));
}

Samples periodEndHorn()
{
    return finished(brass({46, 50, 53, 58}, 2.1, 1500, 0.06));
}

Samples rewardHorn()
{
    return finished(brass({55, 59, 62, 67}, 1.4, 2600, 0.04));
}

Samples crowdRoar(double seconds, std::uint32_t seed)
{
    Random noise(seed);
    Biquad low = Biquad::bandpass(700, 0.8);
    Biquad high = Biquad::bandpass(2100, 1.2);
    Biquad swell = Biquad::lowpass(3);
    return render(seconds, [&](double t) {
        double env = adsr(t, 0.35, 0.4, 0.75, seconds - 1.2, 1.2);
        // Noise filtered down to below about 3 Hz becomes a slow random drift around 0.75, which
        // makes the crowd surge and ebb instead of hissing evenly.
        double voices = 0.75 + 2.5 * swell.process(noise.bipolar());
        double n = noise.bipolar();
        // Both bands filter the same noise sample, one for the body of the voices and one for
        // their brighter edge.
        return env * voices * (low.process(n) + 0.6 * high.process(n));
    });
}

Samples goal()
{
    Samples out = crowdRoar(3.4, 21);
    // Roar and horn are levelled before they are mixed, so their balance rests on these two
    // numbers and not on how loud each recipe happens to come out.
    normalise(out, 0.5);
    mixInto(out, whoosh(0.18, 3000, 900, 22), 0, 0.5);
    Samples horn = brass({46, 50, 53, 58}, 2.2, 1800, 0.04);
    normalise(horn, 0.6);
    // The horn enters 0.12 s in and is over by 2.32 s, leaving the roar to carry the last second
    // alone.
    mixInto(out, horn, samplesFor(0.12), 1.0);
    return finished(std::move(out));
}

Samples puckOnPad()
{
    Oscillator body;
    Random noise(31);
    Biquad thump = Biquad::lowpass(900);
    return finished(render(0.3, [&](double t) {
        // A fast drop from 245 towards 95 Hz gives the soft thump its punch.
        double f = 95 + 150 * std::exp(-t / 0.02);
        return 0.8 * body.sine(f) * pluck(t, 0.06) + thump.process(noise.bipolar()) * pluck(t, 0.025);
    }));
}

Samples puckOnPost()
{
    // Long enough for the ring to die away on its own before the fade.
    return finished(metalRing(1250, 3.4, 0.6, 41));
}

Samples puckOnBoards()
{
    Oscillator boards;
    Oscillator rattle;
    Random noise(51);
    Biquad wood = Biquad::lowpass(420);
    Biquad glass = Biquad::bandpass(3600, 1.5);
    return finished(render(0.75, [&](double t) {
        double f = 75 + 50 * std::exp(-t / 0.03);
        double thud = boards.sine(f) * pluck(t, 0.09) + 1.5 * wood.process(noise.bipolar()) * pluck(t, 0.05);
        // The absolute value folds the 38 Hz wave into 76 pulses a second, between 60% and 100%,
        // heard as the pane's rattle.
        double shake = 0.6 + 0.4 * std::abs(rattle.sine(38));
        // The glass answers 5 ms after the thud, so its envelope is given a negative time at
        // first.
        double pane = glass.process(noise.bipolar()) * pluck(t - 0.005, 0.13) * shake;
        return thud + 1.2 * pane;
    }));
}

Samples pass()
{
    return finished(woodKnock(640, 0.025, 61));
}

Samples shot()
{
    // The crack comes at once, the swish of the follow-through trails under it.
    Samples out;
    Oscillator body;
    Random noise(72);
    Biquad crack = Biquad::highpass(500);
    Biquad snap = Biquad::bandpass(950, 2);
    Samples hit = render(0.35, [&](double t) {
        double n = noise.bipolar();
        return 1.2 * crack.process(n) * pluck(t, 0.008, 0.0003) + 1.5 * snap.process(n) * pluck(t, 0.05) +
               0.7 * body.sine(190) * pluck(t, 0.06);
    });
    normalise(hit, 0.9);
    // The mix starts empty and takes its length from what is mixed in; other effects here build on
    // an empty start in the same way.
    mixInto(out, hit, 0, 1.0);
    Samples swish = whoosh(0.16, 2500, 600, 71);
    normalise(swish, 0.2);
    mixInto(out, swish, samplesFor(0.01), 1.0);
    return finished(std::move(out));
}

Samples click()
{
    Oscillator tone;
    Random noise(81);
    Biquad tick = Biquad::highpass(4000);
    return finished(render(0.08, [&](double t) {
        return tone.sine(1700) * pluck(t, 0.012, 0.001) + 0.4 * tick.process(noise.bipolar()) * pluck(t, 0.002, 0.0003);
    }));
}

// A rising arpeggio and a held major chord, like a short victory fanfare.
Samples fanfare()
{
    Samples out;
    const double notes[] = {67, 72, 76};
    for (int i = 0; i < 3; ++i) {
        // Notes of 0.2 s start every 0.14 s, so each still sounds as the next begins. The chord
        // follows in the same rhythm at 0.42 s.
        mixInto(out, brass({notes[i]}, 0.2, 3200, 0.015), samplesFor(0.14 * i), 0.8);
    }
    mixInto(out, brass({72, 76, 79, 84}, 1.6, 3600, 0.02), samplesFor(0.42), 1.0);
    return finished(std::move(out));
}

Samples hint()
{
    Samples out = bell(88, 0.9);
    mixInto(out, bell(93, 0.8), samplesFor(0.12), 0.9);
    return finished(std::move(out));
}

Samples denied()
{
    Samples out;
    for (int i = 0; i < 2; ++i) {
        // Created anew for each buzz, so the second starts with a fresh phase and an unused
        // filter.
        Oscillator buzz;
        Biquad tone = Biquad::lowpass(1800);
        double f = i == 0 ? 150 : 112;
        // The lower second buzz starts at 0.17 s, 20 ms after the first has ended; the gap keeps
        // them apart as two beeps.
        mixInto(out, render(0.15, [&](double t) {
            return tone.process(buzz.square(f) + 0.5 * buzz.saw(f)) * adsr(t, 0.005, 0.02, 0.8, 0.13, 0.02);
        }), samplesFor(0.17 * i), 1.0);
    }
    return finished(std::move(out));
}

Samples stickClack()
{
    Samples out = woodKnock(520, 0.03, 91);
    mixInto(out, woodKnock(700, 0.02, 92), samplesFor(0.09), 0.8);
    return finished(std::move(out));
}

Samples coins()
{
    Samples out;
    Random timing(101);
    for (int i = 0; i < 6; ++i) {
        // The random shift is smaller than the spacing of 0.06 s, so the coins stay in order
        // without sounding mechanical: the fourth falls between 0.18 and 0.20 s.
        double at = 0.06 * i + 0.02 * timing.uniform();
        double base = 2600 + 1800 * timing.uniform();
        // Each coin has its own seed for its click and is 8% of full level quieter than the one
        // before, down to 0.6 for the sixth.
        mixInto(out, metalRing(base, 0.35, 0.09, 102 + i), samplesFor(at), 1.0 - 0.08 * i);
    }
    return finished(std::move(out));
}

Samples equipment()
{
    Samples out = whoosh(0.35, 400, 3200, 111);
    normalise(out, 0.4);
    // Knock and ring land at 0.3 and 0.32 s, while the rising swish of 0.35 s is still dying down,
    // so the three read as one movement.
    mixInto(out, woodKnock(560, 0.03, 112), samplesFor(0.3), 0.7);
    mixInto(out, metalRing(2200, 0.5, 0.2, 113), samplesFor(0.32), 0.5);
    return finished(std::move(out));
}

Samples robot()
{
    const double notes[] = {72, 79, 76, 84};
    Oscillator voice;
    Biquad tone = Biquad::lowpass(3500);
    return finished(render(0.26, [&](double t) {
        // Picks the note by time: at 0.12 s it is note 2, 0.01 s into its envelope. The render
        // runs past four steps of 0.055 s, so the limit of 3 keeps the index inside the table.
        int step = std::min(3, static_cast<int>(t / 0.055));
        double local = t - step * 0.055;
        return tone.process(voice.square(noteFrequency(notes[step]), 0.3)) * adsr(local, 0.003, 0.01, 0.8, 0.045, 0.008);
    }));
}

Samples medal()
{
    Samples out;
    const double notes[] = {84, 88, 91, 96};
    for (int i = 0; i < 4; ++i) {
        mixInto(out, bell(notes[i], 1.5), samplesFor(0.07 * i), 0.8);
    }
    Random sparkle(121);
    for (int i = 0; i < 10; ++i) {
        double at = 0.25 + 0.9 * sparkle.uniform();
        // Note numbers between 100 and 108 need not be whole, so the quiet sparkles fall between
        // the scale's pitches. They are scattered from 0.25 to 1.15 s, over the ringing chord.
        mixInto(out, bell(100 + 8 * sparkle.uniform(), 0.3), samplesFor(at), 0.2);
    }
    return finished(std::move(out));
}

Samples fireworks()
{
    Samples out;
    // One generator serves the noise and the timing of all three rockets, so a change in how many
    // values one layer draws alters everything after it.
    Random random(131);
    for (int rocket = 0; rocket < 3; ++rocket) {
        double start = 0.7 * rocket;
        Oscillator whistleTone;
        Samples rise = render(0.6, [&](double t) {
            return whistleTone.sine(900 + 1500 * t / 0.6) * adsr(t, 0.05, 0.1, 0.8, 0.5, 0.1);
        });
        mixInto(out, rise, samplesFor(start), 0.25);
        Oscillator thump;
        Biquad rumble = Biquad::lowpass(320);
        Samples boom = render(0.9, [&](double t) {
            return 1.6 * rumble.process(random.bipolar()) * pluck(t, 0.3) + thump.sine(58) * pluck(t, 0.18);
        });
        // The boom starts the moment its rocket's whistle ends. The next rocket leaves 0.7 s after
        // this one did, while the boom still rolls.
        mixInto(out, boom, samplesFor(start + 0.6), 0.9);
        for (int spark = 0; spark < 25; ++spark) {
            Biquad crackle = Biquad::highpass(2500);
            Samples pop = render(0.01, [&](double t) { return crackle.process(random.bipolar()) * pluck(t, 0.002, 0.0002); });
            // The crackle begins 0.15 s after the boom and scatters its 25 pops over 0.9 s, each
            // with its own strength.
            mixInto(out, pop, samplesFor(start + 0.75 + 0.9 * random.uniform()), 0.4 + 0.4 * random.uniform());
        }
    }
    return finished(std::move(out));
}

} // namespace

// The table is built on the first call and lives until the program ends, so the reference may be
// kept. It holds functions, not samples: nothing is synthesised until a recipe is called.
const std::vector<EffectRecipe>& effectRecipes()
{
    // Loudness in dB: the goal and the period's horn are the loudest moments of the game, then
    // the fanfares and the shot; the match's knocks sit under them and the menu's ticks lowest.
    static const std::vector<EffectRecipe> sRecipes = {
        {"goalCut.mp3", goal, -8},
        {"period end horn.mp3", periodEndHorn, -9},
        {"puck hits keeper.mp3", puckOnPad, -14},
        {"puck to metal Nice.mp3", puckOnPost, -14},
        {"puck v steklo bort.mp3", puckOnBoards, -14},
        {"stick hits the puck.mp3", pass, -17},
        {"tp.mp3", click, -19},
        {"udar po shaibe 1.mp3", shot, -13},
        {"whistle.mp3", whistle, -14},
        {"winner.mp3", fanfare, -11},
        {"horn.mp3", rewardHorn, -12},
        {"hint.mp3", hint, -17},
        {"denied.mp3", denied, -15},
        {"stick.mp3", stickClack, -16},
        {"coins.mp3", coins, -16},
        {"equipment.mp3", equipment, -16},
        {"robot.mp3", robot, -15},
        {"medal.mp3", medal, -14},
        {"fireworks.mp3", fireworks, -12},
    };
    return sRecipes;
}

} // namespace assetgen
