// The title music: a calm twelve-bar tune in A minor at 80 beats a minute (36 seconds), for a
// soft pad, a plucked arpeggio, a bass and an electric-piano melody with a gentle echo.
//
// It loops without a click because it is rendered round the loop: every note that rings past the
// end goes on from the start, the echo taps wrap round too, and the final filters run twice round
// the loop, so the last sample leads into the first exactly as any two neighbouring samples do.
// Each distinct note is rendered once and copied wherever it is played, which keeps the build
// fast.
#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

#include "assets/sounds/recipes.h"

namespace kh::sounds {
namespace {

using namespace synth;

constexpr double kBeat = 0.75;  // seconds (80 a minute)
constexpr int kBars = 12;
constexpr double kBar = 4 * kBeat;
constexpr double kLength = kBars * kBar;

struct Chord {
    int bass;      // MIDI note of the bass
    int tones[3];  // the triad, low to high
};

// Am F C G | Am F Dm E | F G Am E (the last bar leads back to the first).
const Chord kChords[kBars] = {
    {45, {57, 60, 64}}, {41, {53, 57, 60}}, {48, {55, 60, 64}}, {43, {55, 59, 62}},
    {45, {57, 60, 64}}, {41, {53, 57, 60}}, {38, {57, 62, 65}}, {40, {56, 59, 64}},
    {41, {53, 57, 60}}, {43, {55, 59, 62}}, {45, {57, 60, 64}}, {40, {56, 59, 64}},
};

struct Note {
    int bar;
    double beat;  // within the bar
    int midi;
    double beats;
};

const Note kMelody[] = {
    {0, 0, 76, 2},  {0, 2, 72, 1},  {0, 3, 74, 1},                  // Am
    {1, 0, 72, 2},  {1, 2, 69, 2},                                  // F
    {2, 0, 67, 1},  {2, 1, 72, 1},  {2, 2, 76, 2},                  // C
    {3, 0, 74, 3},                                                  // G
    {4, 0, 76, 1},  {4, 1, 81, 1},  {4, 2, 79, 1},  {4, 3, 76, 1},  // Am
    {5, 0, 77, 2},  {5, 2, 76, 1},  {5, 3, 72, 1},                  // F
    {6, 0, 74, 2},  {6, 2, 77, 1},  {6, 3, 81, 1},                  // Dm
    {7, 0, 80, 2},  {7, 2, 76, 2},                                  // E
    {8, 0, 81, 2},  {8, 2, 79, 1},  {8, 3, 77, 1},                  // F
    {9, 0, 76, 1},  {9, 1, 74, 1},  {9, 2, 71, 2},                  // G
    {10, 0, 72, 2}, {10, 2, 76, 1}, {10, 3, 69, 1},                 // Am
    {11, 0, 71, 3},                                                 // E
};

// An electric-piano note: a two-operator FM tone whose brightness fades faster than its level.
Buf epiano(double hz, double seconds) {
    Buf out(samples(seconds + 0.5));
    Osc car, mod;
    for (size_t i = 0; i < out.size(); ++i) {
        double t = static_cast<double>(i) / kRate;
        double index = 1.6 * std::exp(-t / 0.25) + 0.25;
        float m = mod.sin(hz);
        float v = sine(car.phase + index * m * (1.0 / kTwoPi));
        car.step(hz);
        float env = attackDecay(t, 0.006, 1.1) * (1 - smoothstep(t, seconds, seconds + 0.5));
        out[i] = v * env;
    }
    return out;
}

// A pad note: soft harmonics with a slow swell, a slightly detuned twin for width.
Buf padNote(double hz, double seconds) {
    Buf out(samples(seconds));
    Osc a, b, c, d;
    for (size_t i = 0; i < out.size(); ++i) {
        double t = static_cast<double>(i) / kRate;
        float v =
            a.sin(hz) + 0.3f * b.sin(hz * 2) + 0.1f * c.sin(hz * 3) + 0.6f * d.sin(hz * 1.003);
        out[i] = v * smoothstep(t, 0.0, 0.9) * (1 - smoothstep(t, seconds - 0.8, seconds));
    }
    return out;
}

// A bass note: round, with a little second harmonic.
Buf bassNote(double hz, double seconds) {
    Buf out(samples(seconds));
    Osc a, b;
    for (size_t i = 0; i < out.size(); ++i) {
        double t = static_cast<double>(i) / kRate;
        float v = a.sin(hz) + 0.25f * b.sin(hz * 2);
        out[i] = v * attackDecay(t, 0.01, 0.9) * (1 - smoothstep(t, seconds - 0.2, seconds));
    }
    return out;
}

// Adds a mono note into the stereo loop at `pan` (0 left, 1 right), wrapping round the end.
void place(Buf& l, Buf& r, const Buf& note, double atSeconds, float gain, double pan) {
    double angle = pan * kPi / 2;
    addAt(l, note, samples(atSeconds), gain * static_cast<float>(std::cos(angle)), true);
    addAt(r, note, samples(atSeconds), gain * static_cast<float>(std::sin(angle)), true);
}

}  // namespace

Sound makeTitleMusic() {
    const size_t n = samples(kLength);
    Buf left(n, 0.0f), right(n, 0.0f), melody(n, 0.0f);
    Rng rng(seedFor("TitleMusic"));

    std::map<int, Buf> pads, plucks, basses;
    std::map<std::pair<int, int>, Buf> keys;  // (note, eighths)

    for (int bar = 0; bar < kBars; ++bar) {
        const Chord& c = kChords[bar];
        double t0 = bar * kBar;
        // Pad: the triad held across the bar, overlapping into the next.
        for (int k = 0; k < 3; ++k) {
            int m = c.tones[k];
            auto it = pads.find(m);
            if (it == pads.end()) it = pads.emplace(m, padNote(midiHz(m), kBar + 0.7)).first;
            place(left, right, it->second, t0, 0.07f, 0.25 + 0.25 * k);
        }
        // Bass on beats 1 and 3.
        auto bit = basses.find(c.bass);
        if (bit == basses.end()) bit = basses.emplace(c.bass, bassNote(midiHz(c.bass), 1.5)).first;
        place(left, right, bit->second, t0, 0.3f, 0.5);
        place(left, right, bit->second, t0 + 2 * kBeat, 0.22f, 0.5);
        // Arpeggio in eighths over the chord tones.
        const int tones[5] = {c.tones[0], c.tones[1], c.tones[2], c.tones[0] + 12, c.tones[1] + 12};
        static constexpr int kPattern[8] = {0, 1, 2, 3, 4, 3, 2, 1};
        for (int e = 0; e < 8; ++e) {
            int m = tones[kPattern[e]];
            auto it = plucks.find(m);
            if (it == plucks.end())
                it = plucks.emplace(m, pluck(rng, midiHz(m), 1.6, 0.3, 0.996)).first;
            float accent = e == 0 ? 1.0f : (e % 2 == 0 ? 0.8f : 0.65f);
            place(left, right, it->second, t0 + e * kBeat / 2, 0.16f * accent, e % 2 ? 0.68 : 0.38);
        }
    }
    for (const Note& note : kMelody) {
        auto key = std::make_pair(note.midi, static_cast<int>(note.beats * 2));
        auto it = keys.find(key);
        if (it == keys.end())
            it = keys.emplace(key, epiano(midiHz(note.midi), note.beats * kBeat)).first;
        addAt(melody, it->second, samples(note.bar * kBar + note.beat * kBeat), 1.0f, true);
    }
    // The melody: dry a little left of centre, with darker echo taps wrapping round the loop.
    Buf dark = melody;
    lowpass(dark, 2500, true);
    place(left, right, melody, 0, 0.32f, 0.42);
    addAt(left, dark, samples(1.5 * kBeat), 0.12f, true);
    addAt(right, dark, samples(0.75 * kBeat), 0.16f, true);
    addAt(right, dark, samples(3 * kBeat), 0.07f, true);

    highpass(left, 25, true);
    highpass(right, 25, true);
    float p = std::max(peak(left), peak(right));
    if (p > 0) {
        scale(left, 0.7f / p);
        scale(right, 0.7f / p);
    }
    Sound s;
    s.name = "TitleMusic";
    s.sampleRate = kRate;
    s.left = std::move(left);
    s.right = std::move(right);
    return s;
}

}  // namespace kh::sounds
