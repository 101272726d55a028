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

// An electric-piano note: a round fundamental with harmonics that fade faster than it does and
// a short bell-like partial on the strike, ringing for `seconds` and then fading out over half a
// second. (Additive: each partial is a recurrence, so a note costs a few multiplies a sample.)
Buf epiano(double hz, double seconds) {
    Buf out(samples(seconds + 0.5));
    Sinusoid p1(hz), p2(hz * 2), p3(hz * 3), bell(hz * 5.8);
    AttackDecay e1(0.006, 1.1);
    Decay e2(0.5, 0.5), e3(0.22, 0.25), e4(0.06, 0.15);
    const size_t releaseAt = samples(seconds), releaseLen = samples(0.5);
    for (size_t i = 0; i < out.size(); ++i) {
        float v = p1.next() * e1.next() + p2.next() * e2.next() + p3.next() * e3.next() +
                  bell.next() * e4.next();
        if (i >= releaseAt)
            v *= 1 - static_cast<float>(i - releaseAt) / static_cast<float>(releaseLen);
        out[i] = v;
    }
    // The partials start together at full level; soften the very first millisecond.
    fadeIn(out, 0.003);
    return out;
}

// A pad note: soft harmonics with a slow swell, a slightly detuned twin for width.
Buf padNote(double hz, double seconds) {
    Buf out(samples(seconds));
    Sinusoid a(hz), b(hz * 2), d(hz * 1.003);
    const size_t n = out.size(), rise = samples(0.9), fall = samples(0.8);
    for (size_t i = 0; i < n; ++i) {
        float v = a.next() + 0.3f * b.next() + 0.6f * d.next();
        // Smooth swell in, smooth fade out.
        float up = i < rise ? static_cast<float>(i) / static_cast<float>(rise) : 1.0f;
        float down = i + fall > n ? static_cast<float>(n - i) / static_cast<float>(fall) : 1.0f;
        out[i] = v * up * up * (3 - 2 * up) * down * down * (3 - 2 * down);
    }
    return out;
}

// A bass note: round, with a little second harmonic.
Buf bassNote(double hz, double seconds) {
    Buf out(samples(seconds));
    Sinusoid a(hz), b(hz * 2);
    AttackDecay env(0.01, 0.9);
    const size_t releaseAt = samples(seconds - 0.2), releaseLen = samples(0.2);
    for (size_t i = 0; i < out.size(); ++i) {
        float v = (a.next() + 0.25f * b.next()) * env.next();
        if (i >= releaseAt)
            v *= 1 - static_cast<float>(i - releaseAt) / static_cast<float>(releaseLen);
        out[i] = v;
    }
    return out;
}

// Adds a mono note into the stereo loop at `pan` (0 left, 1 right), wrapping round the end.
void place(Buf& l, Buf& r, const Buf& note, double atSeconds, float gain, double pan) {
    double angle = pan * kPi / 2;
    addStereoWrapped(l, r, note, samples(atSeconds), gain * static_cast<float>(std::cos(angle)),
                     gain * static_cast<float>(std::sin(angle)));
}

}  // namespace

Sound makeTitleMusic() {
    // The loop is half a minute of stereo: each buffer and note kept below lives only as long
    // as it is needed, so that making the music at boot takes no more memory than it must.
    const size_t n = samples(kLength);
    Buf left(n, 0.0f), right(n, 0.0f);
    Rng rng(seedFor("TitleMusic"));

    {
        std::map<int, Buf> pads, plucks, basses;  // each note made once, laid wherever it sounds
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
            if (bit == basses.end())
                bit = basses.emplace(c.bass, bassNote(midiHz(c.bass), 1.5)).first;
            place(left, right, bit->second, t0, 0.3f, 0.5);
            place(left, right, bit->second, t0 + 2 * kBeat, 0.22f, 0.5);
            // Arpeggio in eighths over the chord tones.
            const int tones[5] = {c.tones[0], c.tones[1], c.tones[2], c.tones[0] + 12,
                                  c.tones[1] + 12};
            static constexpr int kPattern[8] = {0, 1, 2, 3, 4, 3, 2, 1};
            for (int e = 0; e < 8; ++e) {
                int m = tones[kPattern[e]];
                auto it = plucks.find(m);
                if (it == plucks.end()) {
                    Buf p = pluck(rng, midiHz(m), 1.25, 0.3, 0.996);
                    fadeOut(p, 0.25);
                    it = plucks.emplace(m, std::move(p)).first;
                }
                float accent = e == 0 ? 1.0f : (e % 2 == 0 ? 0.8f : 0.65f);
                place(left, right, it->second, t0 + e * kBeat / 2, 0.16f * accent,
                      e % 2 ? 0.68 : 0.38);
            }
        }
    }
    {
        // Melody notes ring on under the next ones, as with the sustain pedal down.
        Buf melody(n, 0.0f);
        {
            std::map<int, Buf> keys;
            for (const Note& note : kMelody) {
                auto it = keys.find(note.midi);
                if (it == keys.end())
                    it = keys.emplace(note.midi, epiano(midiHz(note.midi), 2.4)).first;
                addAt(melody, it->second, samples(note.bar * kBar + note.beat * kBeat), 1.0f, true);
            }
        }
        // The melody: dry a little left of centre, with echo taps wrapping round the loop.
        place(left, right, melody, 0, 0.32f, 0.42);
        addAt(left, melody, samples(1.5 * kBeat), 0.1f, true);
        addAt(right, melody, samples(0.75 * kBeat), 0.13f, true);
        addAt(right, melody, samples(3 * kBeat), 0.06f, true);
    }

    float p = std::max(peak(left), peak(right));
    if (p > 0) {
        scale(left, 0.7f / p);
        scale(right, 0.7f / p);
    }
    return Sound::fromFloats("TitleMusic", kRate, left, right);
}

}  // namespace kh::sounds
