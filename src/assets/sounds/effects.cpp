// The 58 effect recipes. Each builds a mono buffer from the synthesizer's pieces; the bank then
// finishes it (fades, trim, level). Lengths follow where the game plays the sound: doors and
// pick-ups are short and snappy, the saw and the automatic gun are seamless loops (the saw long
// enough to cover a whole cut of a chain, about five seconds), the gong and the explosion ring.
#include <algorithm>
#include <cmath>

#include "assets/sounds/recipes.h"

namespace kh::sounds {
namespace {

using namespace synth;

inline double at(size_t i) {
    return static_cast<double>(i) / kRate;
}

// Noise through a fixed filter with an attack/decay envelope.
Buf noiseHit(Rng& rng, Pass pass, double hz, double q, double attack, double tau, double seconds) {
    Buf out(samples(seconds));
    Svf f;
    f.set(hz, q);
    AttackDecay env(attack, tau);
    const float peakGain = static_cast<float>(1.0 / q);
    auto run = [&](auto pick) {
        for (size_t i = 0; i < out.size(); ++i) {
            f.run(rng.white());
            out[i] = pick() * env.next();
        }
    };
    switch (pass) {
        case Pass::Low:
            run([&] { return f.lowOut; });
            break;
        case Pass::Band:
            run([&] { return f.bandOut; });
            break;
        case Pass::High:
            run([&] { return f.highOut; });
            break;
        case Pass::Peak:
            run([&] { return f.bandOut * peakGain; });
            break;
    }
    return out;
}

// A metal object struck: partials at `hz * ratios[k]`, each decaying a little faster than the
// one below it.
Buf metal(Rng& rng, double hz, const std::vector<double>& ratios, double tau, double seconds,
          double strikeHz = 9000) {
    std::vector<Mode> modes;
    double amp = 1;
    for (size_t k = 0; k < ratios.size(); ++k) {
        modes.push_back({hz * ratios[k], tau / (1 + 0.35 * k), amp});
        amp *= 0.7;
    }
    return struck(rng, modes, seconds, 0.0008, strikeHz);
}

// A knock on wood: a few low, heavily damped modes.
Buf wood(Rng& rng, double hz, double tau, double seconds) {
    return struck(rng, {{hz, tau, 1.0}, {hz * 2.31, tau * 0.6, 0.55}, {hz * 3.95, tau * 0.4, 0.3}},
                  seconds, 0.0012, 5000);
}

// A bell-like note (glockenspiel partials).
Buf chime(double hz, double tau, double seconds) {
    Buf out(samples(seconds));
    Sinusoid a(hz), b(hz * 2.76), c(hz * 5.40);
    AttackDecay e1(0.002, tau), e2(0.001, tau * 0.35), e3(0.001, tau * 0.15);
    for (size_t i = 0; i < out.size(); ++i) {
        float env = e1.next();
        out[i] = env * (a.next() + 0.35f * b.next() * e2.next() + 0.15f * c.next() * e3.next());
    }
    return out;
}

// Scatters `count` grains made by `grain(rng, i)` at random times in t0..t1, their times drawn
// with density falling off with `falloff` (0: even), their gain from `gainAt(t)`.
template <class G, class A>
void scatter(Buf& out, Rng& rng, int count, double t0, double t1, double falloff, G grain,
             A gainAt) {
    for (int i = 0; i < count; ++i) {
        double u = rng.uniform(0, 1);
        // Inverse of a truncated exponential: most grains early, thinning out towards t1.
        if (falloff > 0) u = -std::log(1 - u * (1 - std::exp(-falloff))) / falloff;
        double t = t0 + (t1 - t0) * u;
        Buf g = grain(rng, i);
        add(out, g, t, static_cast<float>(gainAt(t) * rng.uniform(0.5, 1.0)));
    }
}

// ---- Menu, doors, items, shared puzzles --------------------------------------------------------

// A soft, bright button blip.
Buf selectah(Rng& rng) {
    Buf out = silence(0.13);
    add(out,
        tone(
            0.13, Wave::Sine, [](double t) { return 1250 + 500 * std::exp(-t / 0.004); },
            [](double t) { return attackDecay(t, 0.002, 0.028); }),
        0);
    add(out,
        tone(
            0.13, Wave::Sine, [](double) { return 2500; },
            [](double t) { return 0.25f * attackDecay(t, 0.001, 0.012); }),
        0);
    add(out, click(rng, 3500, 0.0015, 0.02), 0, 0.35f);
    return out;
}

// A door swinging open: the latch clicks, then the hinge creaks (stick-slip pulses ringing the
// door's wooden body) with a rate that wanders as the door swings.
Buf uksAvaneb(Rng& rng) {
    const double len = 1.35;
    Buf excite(samples(len), 0.0f);
    double phase = 0;
    Osc jitter, sway;
    for (size_t i = 0; i < excite.size(); ++i) {
        double t = at(i);
        // The hinge's stick-slip rate rises as the door gets going and sags as it slows.
        double rate = 70 + 120 * bump(t, 0.05, 1.0) + 60 * bump(t, 0.7, 1.3) + 25 * jitter.sin(3.3);
        float wobble = 0.7f + 0.3f * sway.sin(2.1);
        phase += rate / kRate;
        if (phase >= 1) {
            phase -= 1 + rng.uniform(-0.08, 0.08);
            float swing = smoothstep(t, 0.04, 0.2) * (1 - smoothstep(t, 1.0, 1.33));
            excite[i] = swing * wobble * static_cast<float>(rng.uniform(0.7, 1.0));
        }
    }
    Resonator body[5];
    const double hz[5] = {480, 1020, 1750, 2700, 3900};
    const double tau[5] = {0.006, 0.005, 0.004, 0.003, 0.0025};
    const double amp[5] = {1.0, 0.9, 0.75, 0.5, 0.3};
    for (int k = 0; k < 5; ++k) body[k].set(hz[k], tau[k], amp[k]);
    Buf out(excite.size());
    for (size_t i = 0; i < out.size(); ++i) {
        float y = 0;
        for (auto& r : body) y += r.process(excite[i]);
        out[i] = y;
    }
    // The latch at the start.
    add(out, metal(rng, 1900, {1, 1.62, 2.45}, 0.02, 0.12), 0, 0.4f);
    add(out, wood(rng, 140, 0.04, 0.2), 0.01, 0.35f);
    return out;
}

// A locked door: the handle is tried and the latch clunks against the strike plate four times.
Buf uksKinni(Rng& rng) {
    Buf out = silence(0.72);
    const double times[4] = {0.0, 0.14, 0.31, 0.45};
    const float gains[4] = {1.0f, 0.75f, 0.9f, 0.6f};
    for (int k = 0; k < 4; ++k) {
        double f = 760 * (1 + 0.04 * (k % 2));
        add(out, metal(rng, f, {1, 1.52, 2.37, 3.41}, 0.025, 0.15), times[k], gains[k]);
        add(out, wood(rng, 120, 0.035, 0.2), times[k] + 0.002, gains[k]);
        // The handle's own rattle just after each clunk.
        add(out, noiseHit(rng, Pass::Band, 2600, 2.5, 0.002, 0.012, 0.06), times[k] + 0.03,
            gains[k] * 0.25f);
    }
    return out;
}

// An item taken: a quick rising sparkle of three bell notes.
Buf collectItem(Rng& rng) {
    Buf out = silence(0.6);
    const double notes[3] = {midiHz(84), midiHz(88), midiHz(91)};  // C6 E6 G6
    for (int k = 0; k < 3; ++k) add(out, chime(notes[k], 0.12 + 0.06 * k, 0.5), 0.06 * k, 0.8f);
    // A little shimmer on top.
    add(out,
        shapedNoise(
            rng, 0.35, Pass::High, [](double) { return 7000; }, 0.7,
            [](double t) { return 0.12f * attackDecay(t, 0.03, 0.06); }),
        0.05);
    echo(out, 0.085, 0.3, 0.35, 7000);
    return out;
}

// A soft click: a dial steps, a tile is chosen.
Buf puzzleVahetus(Rng& rng) {
    Buf out = silence(0.08);
    add(out, wood(rng, 1450, 0.008, 0.08), 0);
    add(out, click(rng, 4000, 0.001, 0.01), 0, 0.15f);
    return out;
}

// A solved puzzle: a rising glockenspiel phrase ending on a chord.
Buf poss(Rng&) {
    Buf out = silence(1.15);
    const int notes[4] = {72, 76, 79, 84};  // C5 E5 G5 C6
    for (int k = 0; k < 4; ++k)
        add(out, chime(midiHz(notes[k]), k == 3 ? 0.45 : 0.18, 1.0), 0.085 * k, 0.7f);
    add(out, chime(midiHz(76), 0.4, 0.9), 0.255, 0.35f);
    add(out, chime(midiHz(79), 0.4, 0.9), 0.255, 0.35f);
    return out;
}

// A wrong answer: a low, rough buzz.
Buf negative(Rng&) {
    const double len = 0.45;
    Buf out(samples(len));
    Osc a, b;
    Svf f;
    f.set(1100, 0.8);
    for (size_t i = 0; i < out.size(); ++i) {
        double t = at(i);
        float v = 0.6f * a.saw(98) + 0.5f * b.square(103.5, 0.4);
        out[i] = f.low(v) * trapezoid(t, 0.01, 0.06, len);
    }
    return out;
}

// A keypad key: a short clean beep followed by a gap, so that two plays are two beeps.
Buf beep(Rng&) {
    Buf out = silence(0.17);
    add(out,
        tone(
            0.11, Wave::Sine, [](double) { return 1180; },
            [](double t) { return trapezoid(t, 0.004, 0.012, 0.11); }),
        0);
    add(out,
        tone(
            0.11, Wave::Sine, [](double) { return 3540; },
            [](double t) { return 0.18f * trapezoid(t, 0.004, 0.012, 0.11); }),
        0);
    return out;
}

// A lock springs open: the latch clicks, the bolt snaps back on its spring, the lid thunks.
Buf kirstLahti(Rng& rng) {
    Buf out = silence(0.75);
    add(out, metal(rng, 2400, {1, 1.55, 2.3}, 0.02, 0.1), 0, 0.6f);
    add(out, metal(rng, 1150, {1, 1.47, 2.09, 2.93}, 0.06, 0.3), 0.045, 1.0f);
    // The spring twang.
    add(out,
        tone(
            0.45, Wave::Triangle,
            [](double t) {
                return 310 * (1 + 0.06 * std::sin(kTwoPi * 23 * t) * std::exp(-t / 0.1));
            },
            [](double t) { return 0.35f * attackDecay(t, 0.002, 0.12); }),
        0.05);
    add(out, wood(rng, 105, 0.06, 0.3), 0.26, 0.9f);
    add(out, thump(160, 80, 0.02, 0.05, 0.2), 0.26, 0.5f);
    return out;
}

// ---- Objects and tools -------------------------------------------------------------------------

// A coin: a bright metallic ring that bounces once and settles.
Buf coin(Rng& rng) {
    Buf out = silence(0.7);
    const std::vector<double> ratios = {1, 1.58, 2.39, 3.27, 4.11};
    add(out, metal(rng, 2150, ratios, 0.16, 0.6, 12000), 0, 1.0f);
    add(out, metal(rng, 2190, ratios, 0.1, 0.45, 12000), 0.11, 0.5f);
    add(out, metal(rng, 2210, ratios, 0.06, 0.3, 12000), 0.17, 0.25f);
    return out;
}

// A floor tom: a skin that drops in pitch, with a soft beater.
Buf drum(Rng& rng) {
    Buf out = silence(0.6);
    add(out, thump(190, 82, 0.035, 0.17, 0.6), 0);
    add(out, thump(330, 160, 0.02, 0.05, 0.2), 0, 0.25f);
    add(out, noiseHit(rng, Pass::Low, 500, 0.7, 0.001, 0.04, 0.2), 0, 0.35f);
    add(out, click(rng, 2000, 0.003, 0.03), 0, 0.2f);
    return out;
}

// A gong: a soft mallet on a large plate; low inharmonic partials that beat against each other,
// with upper partials blooming a moment after the strike.
Buf gong(Rng& rng) {
    const double len = 4.2;
    std::vector<Mode> modes = {
        {98, 2.4, 1.0},    {98.7, 2.2, 0.7},  {151, 1.9, 0.5},   {196, 1.8, 0.45},
        {223, 1.6, 0.45},  {262, 1.4, 0.4},   {297, 1.5, 0.4},   {364, 1.2, 0.4},
        {441, 1.1, 0.4},   {452, 1.0, 0.35},  {563, 0.9, 0.4},   {689, 0.85, 0.4},
        {811, 0.8, 0.4},   {947, 0.7, 0.35},  {1130, 0.6, 0.35}, {1310, 0.55, 0.3},
        {1520, 0.5, 0.3},  {1780, 0.4, 0.25}, {2090, 0.35, 0.2}, {2460, 0.3, 0.15},
        {2890, 0.25, 0.1}, {3370, 0.2, 0.08}};
    Buf out = struck(rng, modes, len, 0.003, 5000);
    // The bloom of the upper partials.
    add(out,
        shapedNoise(
            rng, len, Pass::Band, [](double t) { return 1400 + 600 * std::exp(-t / 0.8); }, 4,
            [](double t) { return 0.1f * bump(t, 0.0, 1.8) + 0.05f * attackDecay(t, 0.2, 1.2); }),
        0);
    return out;
}

// A cat: "m-i-a-u", a harmonic voice whose pitch rises and falls while its formants open from a
// hum to an "a" and close to an "u".
Buf mjau(Rng& rng) {
    const double len = 0.85;
    Buf out(samples(len));
    Osc voice;
    Svf f1, f2, f3;
    OnePole breath;
    breath.lowpass(3000);
    Osc vibrato;
    for (size_t i = 0; i < out.size(); ++i) {
        double t = at(i);
        double u = t / len;
        double pitch = 470 + 300 * bump(t, 0.0, 0.75) - 60 * smoothstep(t, 0.55, 0.85);
        pitch *= 1 + 0.015 * vibrato.sin(6.5);
        if ((i & 15) == 0) {
            double open = bump(t, 0.05, 0.8);
            f1.set(320 + 600 * open - 80 * smoothstep(u, 0.7, 1.0), 5);
            f2.set(2100 - 500 * smoothstep(u, 0.2, 0.5) - 700 * smoothstep(u, 0.6, 1.0), 7);
            f3.set(3100, 8);
        }
        float src = voice.saw(pitch) + 0.08f * breath.lp(rng.white());
        float v = f1.peak(src) + 0.7f * f2.peak(src) + 0.3f * f3.peak(src);
        float env = smoothstep(t, 0.0, 0.09) * (1 - smoothstep(t, 0.6, len));
        out[i] = v * env;
    }
    return out;
}

// A drop falling into nothing: the bare "plip" of a water drop.
Buf wDrip(Rng& rng) {
    Buf out = silence(0.3);
    add(out,
        tone(
            0.2, Wave::Sine, [](double t) { return 2000 - 1150 * std::exp(-t / 0.012); },
            [](double t) { return attackDecay(t, 0.001, 0.028); }),
        0);
    add(out, click(rng, 5000, 0.0008, 0.01), 0, 0.2f);
    reverb(out, 0.6, 0.4, 0.2);
    return out;
}

// A drop landing in the container: a deeper "bloop" that rings the metal pail.
Buf wDrip2(Rng& rng) {
    Buf out = silence(0.55);
    add(out,
        tone(
            0.25, Wave::Sine, [](double t) { return 1350 - 750 * std::exp(-t / 0.015); },
            [](double t) { return attackDecay(t, 0.001, 0.04); }),
        0);
    add(out, metal(rng, 620, {1, 1.71, 2.76, 4.02}, 0.16, 0.55, 6000), 0, 0.22f);
    return out;
}

// The tap turned: a squeaking valve handle, then the stop.
Buf kraaniK(Rng& rng) {
    const double len = 0.4;
    Buf out(samples(len));
    Osc o;
    Svf f;
    f.set(1500, 4);
    Osc wobble;
    for (size_t i = 0; i < out.size(); ++i) {
        double t = at(i);
        double hz = 760 + 180 * t / 0.25 + 40 * wobble.sin(19) + 30 * rng.white();
        float v = f.peak(o.saw(hz));
        out[i] = v * trapezoid(t, 0.015, 0.08, 0.26) * 2.5f;
    }
    add(out, metal(rng, 1300, {1, 1.6, 2.5}, 0.03, 0.12), 0.26, 0.45f);
    return out;
}

// Something heavy lands on the floor, bounces once and settles.
Buf hitGround(Rng& rng) {
    Buf out = silence(0.6);
    add(out, thump(110, 48, 0.03, 0.09, 0.5), 0);
    add(out, noiseHit(rng, Pass::Low, 700, 0.7, 0.001, 0.035, 0.2), 0, 0.6f);
    add(out, thump(120, 60, 0.02, 0.05, 0.3), 0.17, 0.35f);
    add(out, noiseHit(rng, Pass::Low, 900, 0.7, 0.001, 0.02, 0.1), 0.17, 0.25f);
    return out;
}

// A hammer blow on a wall: the thud, a crack of plaster, a little crumble.
Buf hamShot(Rng& rng) {
    Buf out = silence(0.42);
    add(out, thump(130, 62, 0.02, 0.06, 0.3), 0);
    add(out, noiseHit(rng, Pass::Band, 1700, 1.2, 0.0005, 0.015, 0.12), 0, 0.7f);
    scatter(
        out, rng, 8, 0.03, 0.32, 3.0,
        [](Rng& r, int) {
            return noiseHit(r, Pass::Band, r.uniform(1500, 4000), 3, 0.0003, 0.004, 0.02);
        },
        [](double t) { return 0.35 * std::exp(-t / 0.15); });
    return out;
}

// A heavier blow with a pick: the metal point rings on stone, the thud is deeper, more rubble.
Buf hamShot3(Rng& rng) {
    Buf out = silence(0.55);
    add(out, metal(rng, 1500, {1, 1.73, 2.61}, 0.05, 0.25), 0, 0.55f);
    add(out, thump(105, 45, 0.025, 0.09, 0.4), 0, 1.0f);
    add(out, noiseHit(rng, Pass::Band, 1200, 1.0, 0.0005, 0.02, 0.15), 0, 0.6f);
    scatter(
        out, rng, 14, 0.04, 0.45, 2.5,
        [](Rng& r, int) {
            return noiseHit(r, Pass::Band, r.uniform(900, 3500), 3, 0.0003, 0.006, 0.03);
        },
        [](double t) { return 0.4 * std::exp(-t / 0.2); });
    return out;
}

// A broom's sweep: a swish of bristles.
Buf svaip(Rng& rng) {
    const double len = 0.45;
    Buf out(samples(len));
    Svf f;
    float gate = 1;
    for (size_t i = 0; i < out.size(); ++i) {
        double t = at(i);
        if ((i & 15) == 0) f.set(1200 + 2600 * t / len, 1.3);
        if (i % 700 == 0) gate = static_cast<float>(rng.uniform(0.55, 1.0));
        // A quick start as the bristles touch, a long fading sweep.
        out[i] = f.band(rng.white()) * trapezoid(t, 0.03, 0.3, len) * gate;
    }
    return out;
}

// A hammer on a nail: a bright metallic tink over a short knock of the board.
Buf mcHammer(Rng& rng) {
    Buf out = silence(0.4);
    add(out, metal(rng, 2600, {1, 1.58, 2.38}, 0.07, 0.35, 12000), 0, 0.9f);
    add(out, wood(rng, 420, 0.03, 0.2), 0, 0.6f);
    add(out, thump(200, 100, 0.01, 0.03, 0.15), 0, 0.4f);
    return out;
}

// A spray can: a short rattle of the ball, then the hiss.
Buf spraying(Rng& rng) {
    const double len = 0.75;
    Buf out(samples(len));
    Svf hp, pk;
    hp.set(3000, 0.7);
    pk.set(6500, 1.2);
    Osc wobble;
    for (size_t i = 0; i < out.size(); ++i) {
        double t = at(i);
        float n = rng.white();
        float v = 0.3f * hp.band(n) + 0.9f * pk.peak(n);
        float flutter = 1 + 0.08f * wobble.sin(31);
        out[i] = v * trapezoid(t - 0.06, 0.03, 0.12, len - 0.06) * flutter;
    }
    add(out, metal(rng, 3300, {1, 1.5}, 0.01, 0.05), 0, 0.3f);
    add(out, metal(rng, 3500, {1, 1.5}, 0.01, 0.05), 0.03, 0.25f);
    return out;
}

// A wall collapses: a crack, a long rumble and falling rubble that thins out.
Buf wallDown(Rng& rng) {
    const double len = 2.7;
    Buf out = shapedNoise(
        rng, len, Pass::Low, [](double t) { return 320 - 160 * std::min(t / 2.0, 1.0); }, 0.8,
        [](double t) { return attackDecay(t, 0.06, 0.75); });
    add(out, thump(75, 34, 0.08, 0.35, 1.2), 0, 0.9f);
    add(out, noiseHit(rng, Pass::Band, 1400, 0.8, 0.001, 0.05, 0.3), 0, 0.6f);
    scatter(
        out, rng, 70, 0.05, 2.2, 2.0,
        [](Rng& r, int) {
            Buf g = noiseHit(r, Pass::Band, r.uniform(250, 2600), 2.5, 0.0005,
                             r.uniform(0.005, 0.03), 0.12);
            add(g, thump(r.uniform(90, 160), 50, 0.01, 0.03, 0.1), 0, 0.4f);
            return g;
        },
        [](double t) { return 0.5 * std::exp(-t / 0.9); });
    return out;
}

// ---- Guns --------------------------------------------------------------------------------------

// One round of an automatic rifle (used by shotter): crack, body, boom.
Buf rifleRound(Rng& rng, float variation) {
    Buf out = silence(0.16);
    add(out, click(rng, 2500, 0.004, 0.04), 0, 1.0f);
    add(out, noiseHit(rng, Pass::Band, 700 * variation, 0.9, 0.0005, 0.022, 0.12), 0, 0.9f);
    add(out, thump(140, 52, 0.012, 0.035, 0.15), 0, 0.9f);
    add(out, metal(rng, 3100 * variation, {1, 1.4}, 0.008, 0.04), 0.002, 0.12f);
    // The room: a short dark tail.
    add(out, noiseHit(rng, Pass::Low, 900, 0.7, 0.004, 0.03, 0.16), 0, 0.25f);
    return out;
}

// A burst of automatic fire, ten rounds a second, as a seamless one-second loop: every round's
// tail runs on into the next turn of the loop.
Buf shotter(Rng& rng) {
    const double len = 1.0;
    Buf out = silence(len);
    for (int k = 0; k < 10; ++k) {
        float v = static_cast<float>(rng.uniform(0.94, 1.06));
        add(out, rifleRound(rng, v), 0.1 * k, static_cast<float>(rng.uniform(0.85, 1.0)), true);
    }
    return out;
}

// A rifle shot: a sharp crack and a deep boom, then the echo rolling off the walls.
Buf sniper(Rng& rng) {
    Buf out = silence(1.7);
    add(out, click(rng, 3000, 0.003, 0.05), 0, 1.0f);
    add(out, noiseHit(rng, Pass::Low, 1300, 0.8, 0.0005, 0.06, 0.4), 0, 0.9f);
    add(out, thump(95, 38, 0.03, 0.13, 0.7), 0, 1.0f);
    echo(out, 0.23, 0.38, 0.45, 1600);
    reverb(out, 1.4, 0.5, 0.35);
    return out;
}

// A pistol shot: short and snappy, with a small room around it.
Buf glock(Rng& rng) {
    Buf out = silence(0.75);
    add(out, click(rng, 3500, 0.0025, 0.03), 0, 1.0f);
    add(out, noiseHit(rng, Pass::Band, 950, 0.9, 0.0005, 0.022, 0.15), 0, 0.9f);
    add(out, thump(160, 62, 0.012, 0.05, 0.3), 0, 0.8f);
    reverb(out, 0.8, 0.4, 0.3);
    return out;
}

// Dry fire: the trigger and the hammer falling on nothing.
Buf gunClick(Rng& rng) {
    Buf out = silence(0.12);
    add(out, metal(rng, 4200, {1, 1.47}, 0.006, 0.04, 14000), 0, 0.5f);
    add(out, click(rng, 3000, 0.001, 0.01), 0, 0.4f);
    add(out, metal(rng, 2900, {1, 1.52, 2.2}, 0.012, 0.08, 14000), 0.038, 1.0f);
    add(out, click(rng, 2000, 0.0015, 0.015), 0.038, 0.6f);
    return out;
}

// A gun loaded: the slide racked back, a short slide, then forward with a heavier clack.
Buf reload(Rng& rng) {
    Buf out = silence(0.55);
    add(out, metal(rng, 1750, {1, 1.63, 2.52}, 0.02, 0.12), 0, 0.8f);
    add(out, click(rng, 2500, 0.002, 0.02), 0, 0.5f);
    add(out, noiseHit(rng, Pass::Band, 2600, 2, 0.02, 0.03, 0.09), 0.03, 0.25f);
    add(out, metal(rng, 1250, {1, 1.58, 2.31, 3.2}, 0.035, 0.2), 0.27, 1.0f);
    add(out, click(rng, 1800, 0.003, 0.03), 0.27, 0.6f);
    return out;
}

// ---- Fire, water, air --------------------------------------------------------------------------

// A fire lit: a match struck, then the flame catching with a soft whoosh and crackle.
Buf poleb(Rng& rng) {
    const double len = 1.35;
    Buf out = shapedNoise(
        rng, 0.1, Pass::Band, [](double) { return 3200; }, 1.8,
        [](double t) { return bump(t, 0.0, 0.1) * 0.6f; });
    out.resize(samples(len), 0.0f);
    add(out,
        shapedNoise(
            rng, 1.2, Pass::Low,
            [](double t) { return 300 + 2200 * smoothstep(t, 0.0, 0.15) * std::exp(-t / 0.6); },
            0.9, [](double t) { return attackDecay(t, 0.1, 0.45); }),
        0.08);
    scatter(
        out, rng, 18, 0.15, 1.2, 1.0,
        [](Rng& r, int) { return click(r, r.uniform(1500, 4000), 0.0015, 0.015); },
        [](double t) { return 0.5 * std::exp(-(t - 0.15) / 0.6); });
    return out;
}

// A melting sizzle, restarted on every tick of melting: short and soft, so that the overlapping
// plays merge into one steady sizzle.
Buf sula(Rng& rng) {
    const double len = 0.3;
    Buf out(samples(len));
    Svf f;
    f.set(5200, 1.2);
    float gate = 1;
    for (size_t i = 0; i < out.size(); ++i) {
        double t = at(i);
        if (i % 97 == 0) gate = rng.uniform(0, 1) < 0.35 ? 1.0f : 0.35f;
        out[i] = f.band(rng.white()) * gate * bump(t, 0.0, len);
    }
    return out;
}

// A ball bursting into flame: a deep "fwoomp" and a rush of fire.
Buf onFire(Rng& rng) {
    const double len = 1.15;
    Buf out = shapedNoise(
        rng, len, Pass::Low,
        [](double t) { return 180 + 1900 * smoothstep(t, 0.0, 0.18) * std::exp(-t / 0.5); }, 1.1,
        [](double t) { return attackDecay(t, 0.06, 0.4); });
    add(out, thump(85, 38, 0.05, 0.18, 0.6), 0, 0.7f);
    scatter(
        out, rng, 12, 0.2, 1.0, 1.0,
        [](Rng& r, int) { return click(r, r.uniform(1200, 3500), 0.002, 0.015); },
        [](double t) { return 0.35 * std::exp(-(t - 0.2) / 0.5); });
    return out;
}

// Water thrown on a fire: the splash, then steam hissing away.
Buf kustuta(Rng& rng) {
    const double len = 1.45;
    Buf out = shapedNoise(
        rng, len, Pass::Band, [](double t) { return 1600 - 600 * std::min(t / 0.3, 1.0); }, 1.0,
        [](double t) { return attackDecay(t, 0.01, 0.12); });
    add(out,
        shapedNoise(
            rng, len - 0.05, Pass::Peak, [](double t) { return 5500 - 1500 * std::min(t, 1.0); },
            0.9, [](double t) { return 0.7f * attackDecay(t, 0.12, 0.45); }),
        0.05);
    return out;
}

// A bucket filling: pouring water, bubbling.
Buf voolab(Rng& rng) {
    const double len = 2.0;
    Buf out(samples(len));
    Svf f;
    double centre = 900;
    for (size_t i = 0; i < out.size(); ++i) {
        double t = at(i);
        if ((i & 63) == 0) {
            centre = std::clamp(centre + rng.uniform(-60, 60), 600.0, 1400.0);
            f.set(centre, 1.5);
        }
        out[i] = f.band(rng.white()) * 0.5f * trapezoid(t, 0.08, 0.3, len);
    }
    scatter(
        out, rng, 70, 0.05, 1.7, 0.0,
        [](Rng& r, int) {
            double f0 = r.uniform(350, 950);
            return tone(
                0.06, Wave::Sine,
                [f0](double t) { return f0 * (1 + 0.8 * (1 - std::exp(-t / 0.012))); },
                [](double t) { return attackDecay(t, 0.001, 0.015); });
        },
        [](double) { return 0.55; });
    return out;
}

// Blowing: a breath of air that swells and fades.
Buf blow(Rng& rng) {
    const double len = 0.9;
    Buf out(samples(len));
    Svf a, b;
    a.set(700, 0.8);
    b.set(1600, 1.2);
    float flutter = 1;
    for (size_t i = 0; i < out.size(); ++i) {
        double t = at(i);
        if (i % 1200 == 0) flutter = static_cast<float>(rng.uniform(0.8, 1.0));
        float n = rng.white();
        out[i] = (a.band(n) + 0.5f * b.band(n)) * flutter * trapezoid(t, 0.15, 0.35, len);
    }
    return out;
}

// ---- Machines, sci-fi, small mechanics ---------------------------------------------------------

// A ratchet wrench: a run of quick pawl clicks.
Buf ratchet(Rng& rng) {
    Buf out = silence(0.42);
    for (int k = 0; k < 7; ++k) {
        double t = 0.05 * k;
        float g = static_cast<float>(rng.uniform(0.75, 1.0));
        add(out, metal(rng, 3200, {1, 1.6}, 0.008, 0.04, 12000), t, g);
        add(out, click(rng, 2500, 0.0015, 0.015), t, 0.6f * g);
        add(out, wood(rng, 1100, 0.01, 0.04), t, 0.3f * g);
    }
    return out;
}

// A short sci-fi zap.
Buf lazz(Rng&) {
    const double len = 0.22;
    Buf out(samples(len));
    Osc o, m;
    Svf f;
    f.set(3000, 0.8);
    for (size_t i = 0; i < out.size(); ++i) {
        double t = at(i);
        double hz = 420 + 1300 * smoothstep(t, 0.0, 0.12);
        float ring = 0.6f + 0.4f * m.sin(55);
        out[i] = f.low(o.square(hz, 0.3 + 0.2 * t / len)) * ring * trapezoid(t, 0.003, 0.06, len);
    }
    return out;
}

// A laser beam fired: the classic falling "pew".
Buf lazer(Rng&) {
    const double len = 0.45;
    Buf out(samples(len));
    Osc car, mod;
    Decay fall(0.07, 1700), index(0.15, 1.8 * 0.02);
    AttackDecay env(0.002, 0.13);
    for (size_t i = 0; i < out.size(); ++i) {
        double hz = 220 + fall.next();
        float mv = mod.sin(hz * 1.5);
        car.phase += index.next() * mv;
        out[i] = car.sin(hz) * env.next();
    }
    echo(out, 0.07, 0.3, 0.3, 5000);
    return out;
}

// An electromagnet: a hum swelling up in pitch, then the key snapping onto it.
Buf magneto(Rng& rng) {
    const double len = 0.85;
    Buf out(samples(len));
    Osc a, trem;
    Svf f;
    f.set(1400, 0.9);
    for (size_t i = 0; i < out.size(); ++i) {
        double t = at(i);
        double hz = 95 + 190 * smoothstep(t, 0.0, 0.6);
        float tr = 0.75f + 0.25f * trem.sin(13);
        out[i] = f.low(a.saw(hz)) * tr * (0.35f + 0.65f * smoothstep(t, 0.0, 0.25)) *
                 (1 - smoothstep(t, 0.62, 0.7)) * trapezoid(t, 0.01, 0.0, len);
    }
    add(out, metal(rng, 2100, {1, 1.55, 2.4}, 0.04, 0.2), 0.62, 0.5f);
    add(out, click(rng, 2500, 0.002, 0.02), 0.62, 0.3f);
    return out;
}

// Scissors: a snip of two blades.
Buf loikama(Rng& rng) {
    Buf out = silence(0.28);
    add(out,
        shapedNoise(
            rng, 0.08, Pass::Band, [](double t) { return 4000 + 30000 * t; }, 2.5,
            [](double t) { return bump(t, 0.0, 0.08) * 0.5f; }),
        0);
    add(out, metal(rng, 5400, {1, 1.42}, 0.02, 0.1, 14000), 0.075, 0.9f);
    add(out, click(rng, 4000, 0.0015, 0.015), 0.075, 0.6f);
    return out;
}

// A run of pops, like firecrackers going off after the blast.
Buf popping(Rng& rng) {
    Buf out = silence(1.65);
    auto pop = [](Rng& r, int) {
        Buf p = thump(r.uniform(380, 520), 140, 0.006, 0.012, 0.06);
        add(p, click(r, 2000, 0.002, 0.02), 0, 0.7f);
        return p;
    };
    add(out, pop(rng, 0), 0, 1.0f);  // the first goes off at once
    scatter(out, rng, 14, 0.05, 1.4, 1.2, pop, [](double) { return 1.0; });
    reverb(out, 0.7, 0.4, 0.2);
    return out;
}

// A bubble pop.
Buf popz(Rng& rng) {
    Buf out = silence(0.14);
    add(out, thump(950, 320, 0.008, 0.02, 0.12), 0);
    add(out, click(rng, 3000, 0.001, 0.01), 0, 0.3f);
    return out;
}

// A ghost: a hollow "wooo" gliding up and down, far away in a big room.
Buf vise4(Rng& rng) {
    const double len = 1.8;
    Buf out(samples(len));
    Osc a, b;
    Svf f;
    f.set(900, 3);
    Osc vibrato;
    for (size_t i = 0; i < out.size(); ++i) {
        double t = at(i);
        double hz = 300 + 150 * bump(t, 0.0, 1.5);
        hz *= 1 + 0.03 * vibrato.sin(5);
        float v = a.sin(hz) + 0.3f * b.tri(hz * 2) + 0.15f * f.band(rng.white());
        out[i] = v * smoothstep(t, 0.0, 0.2) * (1 - smoothstep(t, 1.0, 1.6));
    }
    echo(out, 0.19, 0.35, 0.35, 2500);
    reverb(out, 1.5, 0.3, 0.4);
    return out;
}

// A scratchy scrape (curtains drawn, tiles flipped).
Buf scratch(Rng& rng) {
    const double len = 0.3;
    Buf out(samples(len));
    Svf f;
    f.set(2500, 1.8);
    float gate = 1;
    for (size_t i = 0; i < out.size(); ++i) {
        double t = at(i);
        if (i % 370 == 0) gate = static_cast<float>(rng.uniform(0.3, 1.0));
        out[i] = f.band(rng.white()) * gate * bump(t, 0.0, len);
    }
    return out;
}

// A toy car's spring: a cartoon "boing".
Buf bounce(Rng& rng) {
    Buf out = silence(0.6);
    add(out,
        tone(
            0.6, Wave::Triangle,
            [](double t) {
                return 210 * (1 + 0.3 * std::sin(kTwoPi * 13 * t) * std::exp(-t / 0.18)) *
                       (1 - 0.15 * t);
            },
            [](double t) { return attackDecay(t, 0.003, 0.2); }),
        0);
    add(out, wood(rng, 300, 0.02, 0.1), 0, 0.5f);
    return out;
}

// A light switch flipped.
Buf swis(Rng& rng) {
    Buf out = silence(0.1);
    add(out, metal(rng, 2300, {1, 1.61, 2.56}, 0.006, 0.05, 12000), 0, 0.7f);
    add(out, click(rng, 3000, 0.001, 0.01), 0, 0.5f);
    add(out, wood(rng, 1700, 0.006, 0.05), 0.009, 1.0f);
    return out;
}

// A cupboard door sliding along its runner, stopping with a soft knock.
Buf slide(Rng& rng) {
    const double len = 0.75;
    Buf out(samples(len));
    Svf a, b;
    a.set(480, 2);
    b.set(1300, 1.5);
    float rough = 1;
    for (size_t i = 0; i < out.size(); ++i) {
        double t = at(i);
        if (i % 1470 == 0) rough = static_cast<float>(rng.uniform(0.6, 1.0));
        float n = rng.white();
        out[i] = (a.band(n) + 0.4f * b.band(n)) * rough * trapezoid(t, 0.05, 0.1, 0.63);
    }
    add(out, wood(rng, 180, 0.04, 0.12), 0.62, 0.8f);
    return out;
}

// A drill (the sharpener): the motor spins up, whines while grinding, and runs down.
Buf drill(Rng& rng) {
    const double len = 1.1;
    Buf out(samples(len));
    Osc motor, sub;
    Svf lp, grind;
    lp.set(3000, 0.8);
    grind.set(2600, 1.5);
    for (size_t i = 0; i < out.size(); ++i) {
        double t = at(i);
        double spin = smoothstep(t, 0.0, 0.18) * (1 - 0.5 * smoothstep(t, 0.9, len));
        double hz = 40 + 380 * spin;
        float v = 0.5f * lp.low(motor.saw(hz)) + 0.25f * sub.square(hz / 2, 0.5);
        float g = grind.band(rng.white()) *
                  static_cast<float>(smoothstep(t, 0.2, 0.3) * (1 - smoothstep(t, 0.85, 0.95)));
        out[i] = (v * static_cast<float>(0.3 + 0.7 * spin) + 0.7f * g) *
                 static_cast<float>(1 - smoothstep(t, 0.95, len));
    }
    return out;
}

// A firecracker: a sharp bang with sparks crackling after it.
Buf cracker(Rng& rng) {
    Buf out = silence(0.6);
    add(out, click(rng, 2500, 0.0035, 0.05), 0, 1.0f);
    add(out, thump(210, 70, 0.01, 0.035, 0.2), 0, 0.8f);
    add(out, noiseHit(rng, Pass::Band, 1200, 0.8, 0.0005, 0.02, 0.12), 0, 0.7f);
    scatter(
        out, rng, 16, 0.03, 0.4, 2.0,
        [](Rng& r, int) { return click(r, r.uniform(2000, 6000), 0.0012, 0.012); },
        [](double t) { return 0.45 * std::exp(-t / 0.2); });
    echo(out, 0.09, 0.25, 0.3, 4000);
    return out;
}

// A brass "ready - go!" stab: the round starts (or is won).
Buf together(Rng&) {
    Buf out = silence(0.85);
    auto brass = [](double hz, double len) {
        Buf b(samples(len));
        Osc o1, o2;
        Svf f;
        for (size_t i = 0; i < b.size(); ++i) {
            double t = at(i);
            if ((i & 15) == 0) f.set(600 + 2400 * attackDecay(t, 0.03, 0.25), 0.9);
            float v = o1.saw(hz) + 0.6f * o2.saw(hz * 1.004);
            b[i] = f.low(v) * trapezoid(t, 0.015, 0.08, len);
        }
        return b;
    };
    for (int n : {67, 71, 74}) add(out, brass(midiHz(n), 0.13), 0, 0.35f);     // G B D
    for (int n : {72, 76, 79}) add(out, brass(midiHz(n), 0.55), 0.17, 0.35f);  // C E G
    return out;
}

// A cockroach swatted: a slap and a squish.
Buf smash(Rng& rng) {
    Buf out = silence(0.35);
    add(out, noiseHit(rng, Pass::Band, 1300, 1.0, 0.0005, 0.02, 0.12), 0, 1.0f);
    add(out, click(rng, 3000, 0.002, 0.02), 0, 0.5f);
    add(out, thump(160, 70, 0.015, 0.05, 0.2), 0, 0.7f);
    add(out,
        shapedNoise(
            rng, 0.25, Pass::Low, [](double t) { return 500 + 300 * std::sin(kTwoPi * 18 * t); },
            2.0, [](double t) { return attackDecay(t, 0.01, 0.07) * 0.6f; }),
        0.02);
    return out;
}

// A detector's warning ping, like sonar.
Buf miner(Rng&) {
    Buf out = silence(0.8);
    add(out,
        tone(
            0.4, Wave::Sine, [](double) { return 1250; },
            [](double t) { return attackDecay(t, 0.004, 0.09); }),
        0);
    add(out,
        tone(
            0.4, Wave::Sine, [](double) { return 2500; },
            [](double t) { return 0.2f * attackDecay(t, 0.004, 0.04); }),
        0);
    echo(out, 0.16, 0.4, 0.5, 3000);
    return out;
}

// A crunch: something brittle bitten or crushed.
Buf kromps(Rng& rng) {
    Buf out = silence(0.36);
    const double bursts[3] = {0.0, 0.09, 0.19};
    for (int k = 0; k < 3; ++k) {
        double b = bursts[k];
        add(out, noiseHit(rng, Pass::Low, 600, 0.8, 0.001, 0.02, 0.08), b, 0.5f / (1 + k * 0.4f));
        scatter(
            out, rng, 25, b, b + 0.07, 1.5,
            [](Rng& r, int) {
                return noiseHit(r, Pass::Band, r.uniform(1500, 5000), 2, 0.0002, 0.002, 0.01);
            },
            [k](double) { return 0.9 / (1 + k * 0.4); });
    }
    return out;
}

// An axe chopping: a woody knock with a crack of splitting grain.
Buf raiumine(Rng& rng) {
    Buf out = silence(0.42);
    add(out, wood(rng, 380, 0.05, 0.35), 0, 1.0f);
    add(out, thump(170, 80, 0.015, 0.05, 0.2), 0, 0.6f);
    add(out, click(rng, 2000, 0.006, 0.05), 0, 0.6f);
    scatter(
        out, rng, 6, 0.02, 0.2, 2.0,
        [](Rng& r, int) { return click(r, r.uniform(1500, 3500), 0.002, 0.015); },
        [](double) { return 0.3; });
    return out;
}

// An explosion: a blast that darkens as it rolls away, a deep boom, debris crackling.
Buf plahvatus(Rng& rng) {
    const double len = 2.8;
    Buf out = shapedNoise(
        rng, len, Pass::Low, [](double t) { return 250 + 5000 * std::exp(-t / 0.12); }, 0.8,
        [](double t) { return attackDecay(t, 0.004, 0.55); });
    add(out, thump(65, 26, 0.1, 0.6, 2.2), 0, 1.2f);
    scatter(
        out, rng, 30, 0.08, 1.8, 1.5,
        [](Rng& r, int) {
            Buf p = click(r, r.uniform(800, 3000), 0.003, 0.03);
            add(p, thump(r.uniform(120, 260), 60, 0.01, 0.02, 0.06), 0, 0.5f);
            return p;
        },
        [](double t) { return 0.35 * std::exp(-t / 0.7); });
    saturate(out, 1.6f);
    reverb(out, 1.3, 0.55, 0.25);
    return out;
}

// Glass shattering: a crash, then shards tinkling down.
Buf shatter(Rng& rng) {
    Buf out = silence(1.3);
    add(out, noiseHit(rng, Pass::High, 2500, 0.7, 0.0005, 0.03, 0.25), 0, 1.0f);
    add(out, thump(220, 100, 0.01, 0.03, 0.1), 0, 0.3f);
    scatter(
        out, rng, 45, 0.0, 1.05, 2.5,
        [](Rng& r, int) {
            double f = r.uniform(2500, 8000);
            return struck(r,
                          {{f, r.uniform(0.03, 0.12), 1.0},
                           {f * r.uniform(1.4, 1.7), 0.04, 0.6},
                           {f * r.uniform(2.1, 2.6), 0.025, 0.3}},
                          0.25, 0.0004, 14000);
        },
        [](double t) { return 0.5 * std::exp(-t / 0.45); });
    return out;
}

// A small key dropping on the floor: metallic clinks bouncing to rest.
Buf votiKukub(Rng& rng) {
    Buf out = silence(0.75);
    const double times[4] = {0.0, 0.16, 0.27, 0.33};
    const float gains[4] = {1.0f, 0.55f, 0.35f, 0.2f};
    for (int k = 0; k < 4; ++k) {
        double f = 3100 * (1 + 0.05 * k);
        add(out, metal(rng, f, {1, 1.51, 2.14, 2.68}, 0.11, 0.4, 14000), times[k], gains[k]);
    }
    return out;
}

// ---- The chainsaw ------------------------------------------------------------------------------

// The saw running and cutting, as a seamless loop of six seconds (longer than a whole cut): a
// two-stroke engine buzz whose speed wavers periodically with the loop, and the chain's rasp.
// Every frequency makes whole cycles in the loop and the filters run round it, so the end joins
// the start.
Buf chainSaw(Rng& rng) {
    const double len = 6.0;
    const size_t n = samples(len);
    Buf engine(n), chain(n);
    Osc o, o2, wobbleSlow, wobbleFast;
    for (size_t i = 0; i < n; ++i) {
        // 118 Hz on average (708 whole cycles in six seconds); the wobble integrates to zero
        // over the loop.
        double hz = 118 + 7 * wobbleSlow.sin(2 / len) + 3 * wobbleFast.sin(9 / len);
        engine[i] = 0.7f * o.saw(hz) + 0.3f * o2.square(hz * 0.5, 0.3);
        // The chain bites hardest just after each firing: (1 - phase)^4 within the stroke.
        float f = static_cast<float>(1 - o.phase);
        f *= f;
        chain[i] = rng.white() * (0.55f + 0.45f * f * f);
    }
    // Filters round the loop.
    Svf body, rasp;
    body.set(2600, 1.0);
    rasp.set(4200, 1.3);
    Buf out(n);
    for (size_t i = n - std::min(n, kCircularWarmUp); i < n; ++i) {
        body.run(engine[i]);
        rasp.run(chain[i]);
    }
    for (size_t i = 0; i < n; ++i) out[i] = body.low(engine[i]) + 0.35f * rasp.band(chain[i]);
    Osc swell;
    for (size_t i = 0; i < n; ++i) out[i] *= 1 + 0.08f * swell.sin(5 / len);
    saturate(out, 1.4f);
    return out;
}

// The saw stopping: the engine winds down, sputters and dies.
Buf chainLopp(Rng& rng) {
    const double len = 1.05;
    Buf out(samples(len));
    Osc o;
    Svf body, rasp;
    body.set(1600, 1.0);
    rasp.set(4000, 1.3);
    Decay slowing(0.28, 96), rasping(0.15);
    AttackDecay env(0.005, 0.4);
    for (size_t i = 0; i < out.size(); ++i) {
        float e = body.low(o.saw(22 + slowing.next()));
        float f = static_cast<float>(1 - o.phase);
        f *= f;
        float c = rasp.band(rng.white()) * f * f * rasping.next();
        out[i] = (e + 0.4f * c) * env.next();
    }
    return out;
}

}  // namespace

const std::vector<Recipe>& effectRecipes() {
    static const std::vector<Recipe> recipes = {
        {"miner", miner, 0.7f},
        {"chainLopp", chainLopp, 0.8f},
        {"chainSaw", chainSaw, 0.75f, true, false},
        {"hamShot3", hamShot3, 0.9f},
        {"hamShot", hamShot, 0.85f},
        {"svaip", svaip, 0.7f},
        {"mcHammer", mcHammer, 0.85f},
        {"spraying", spraying, 0.6f},
        {"wallDown", wallDown, 0.92f},
        {"gunClick", gunClick, 0.8f},
        {"mjau", mjau, 0.75f},
        {"sniper", sniper, 0.93f},
        {"ratchet", ratchet, 0.8f},
        {"lazz", lazz, 0.6f},
        {"reload", reload, 0.85f},
        {"glock", glock, 0.92f},
        {"coin", coin, 0.75f},
        {"drum", drum, 0.9f},
        {"poleb", poleb, 0.75f},
        {"kromps", kromps, 0.8f},
        {"gong", gong, 0.85f},
        {"wDrip2", wDrip2, 0.7f},
        {"wDrip", wDrip, 0.65f},
        {"kraaniK", kraaniK, 0.7f},
        {"hitGround", hitGround, 0.9f},
        {"shotter", shotter, 0.9f, true, false},
        {"raiumine", raiumine, 0.85f},
        {"plahvatus", plahvatus, 0.94f},
        {"shatter", shatter, 0.85f},
        {"votiKukub", votiKukub, 0.7f},
        {"sula", sula, 0.4f},
        {"onFire", onFire, 0.85f},
        {"kustuta", kustuta, 0.75f},
        {"voolab", voolab, 0.6f},
        {"lazer", lazer, 0.7f},
        {"magneto", magneto, 0.75f},
        {"loikama", loikama, 0.7f},
        {"popping", popping, 0.8f},
        {"blow", blow, 0.6f},
        {"popz", popz, 0.7f},
        {"vise4", vise4, 0.7f},
        {"beep", beep, 0.55f, false, false},
        {"scratch", scratch, 0.6f},
        {"bounce", bounce, 0.75f},
        {"swis", swis, 0.7f},
        {"poss", poss, 0.7f},
        {"negative", negative, 0.6f},
        {"slide", slide, 0.7f},
        {"uksAvaneb", uksAvaneb, 0.8f},
        {"uksKinni", uksKinni, 0.8f},
        {"collectItem", collectItem, 0.65f},
        {"puzzleVahetus", puzzleVahetus, 0.55f},
        {"kirstLahti", kirstLahti, 0.8f},
        {"drill", drill, 0.7f},
        {"cracker", cracker, 0.9f},
        {"together", together, 0.7f},
        {"smash", smash, 0.85f},
        {"selectah", selectah, 0.55f},
    };
    return recipes;
}

void finish(const Recipe& r, Buf& b) {
    if (r.loop) {
        highpass(b, 20, true);
    } else {
        if (r.trim) trimTail(b, 0.0008f, 0.01);
        fadeIn(b, 0.0008);
        fadeOut(b, 0.008);
    }
    normalize(b, r.level);
}

}  // namespace kh::sounds
