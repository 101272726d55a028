#pragma once
// A small synthesizer for the sound recipes: oscillators, seeded noise, envelopes, filters,
// resonators, plucked strings, echo and reverb, and the finishing steps (fades, trim,
// normalisation). Everything works on mono float buffers at 44.1 kHz and is deterministic: the
// same recipe with the same seed gives the same samples on every machine run.
//
// Buffers are plain std::vector<float>. The per-sample helpers (Osc, Svf, Resonator...) are small
// value types meant to be used inside a recipe's own sample loop; the buffer helpers build whole
// pieces (a burst of shaped noise, a decaying tone, a struck metal bar) to be laid out with add().
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace kh::synth {

constexpr int kRate = 44100;
constexpr double kPi = 3.14159265358979323846;
constexpr double kTwoPi = 2 * kPi;

using Buf = std::vector<float>;

// Number of samples in `seconds` (rounded).
inline size_t samples(double seconds) {
    return seconds <= 0 ? 0 : static_cast<size_t>(seconds * kRate + 0.5);
}
inline Buf silence(double seconds) {
    return Buf(samples(seconds), 0.0f);
}
// Frequency of a MIDI note number (69 = A4 = 440 Hz).
inline double midiHz(double note) {
    return 440.0 * std::pow(2.0, (note - 69.0) / 12.0);
}

// ---- Noise -------------------------------------------------------------------------------------

// Seeded noise (xorshift32): the same seed gives the same numbers everywhere.
class Rng {
  public:
    explicit Rng(uint32_t seed) : s_(seed ? seed : 0x9e3779b9u) {}
    uint32_t next() {
        s_ ^= s_ << 13;
        s_ ^= s_ >> 17;
        s_ ^= s_ << 5;
        return s_;
    }
    // White noise in -1..1.
    float white() {
        return static_cast<float>(static_cast<int32_t>(next())) * (1.0f / 2147483648.0f);
    }
    // Uniform in lo..hi.
    double uniform(double lo, double hi) {
        return lo + (hi - lo) * (next() * (1.0 / 4294967296.0));
    }

  private:
    uint32_t s_;
};

// Seed for a name (FNV-1a), so every recipe has its own reproducible noise.
uint32_t seedFor(const char* name);

// ---- Oscillators -------------------------------------------------------------------------------

// sin(2 pi phase) from a table with linear interpolation (phase in cycles, any value).
float sine(double phase);

// A phase accumulator with band-limited (polyBLEP) saw and square waves.
struct Osc {
    double phase = 0;  // cycles, 0..1

    // Each call advances the phase by one sample at `hz` and returns the wave at the old phase.
    float sin(double hz) {
        float v = sine(phase);
        step(hz);
        return v;
    }
    float saw(double hz);
    float square(double hz, double width = 0.5);
    float tri(double hz) {
        float v = static_cast<float>(phase < 0.5 ? 4 * phase - 1 : 3 - 4 * phase);
        step(hz);
        return v;
    }
    void step(double hz) {
        phase += hz / kRate;
        phase -= std::floor(phase);
    }
};

// ---- Envelopes (t in seconds) ------------------------------------------------------------------

// Linear rise over `attack`, then exponential fall with time constant `tau`.
inline float attackDecay(double t, double attack, double tau) {
    if (t < 0) return 0;
    if (t < attack) return static_cast<float>(t / attack);
    return static_cast<float>(std::exp(-(t - attack) / tau));
}
// Linear rise, hold, linear fall, over `length`.
inline float trapezoid(double t, double attack, double release, double length) {
    if (t < 0 || t > length) return 0;
    if (t < attack) return static_cast<float>(t / attack);
    if (t > length - release) return static_cast<float>((length - t) / release);
    return 1;
}
// Raised-cosine bump that is 0 at a and b and 1 midway.
inline float bump(double t, double a, double b) {
    if (t <= a || t >= b) return 0;
    return static_cast<float>(0.5 - 0.5 * std::cos(kTwoPi * (t - a) / (b - a)));
}
// 0 before a, 1 after b, smooth between.
inline float smoothstep(double t, double a, double b) {
    if (t <= a) return 0;
    if (t >= b) return 1;
    double x = (t - a) / (b - a);
    return static_cast<float>(x * x * (3 - 2 * x));
}

// ---- Filters -----------------------------------------------------------------------------------

struct OnePole {
    float a = 1, y = 0;
    void lowpass(double hz) {
        double w = kTwoPi * hz / kRate;
        a = static_cast<float>(w / (1 + w));
    }
    float lp(float x) { return y += a * (x - y); }
    float hp(float x) { return x - lp(x); }
};

// State-variable filter (trapezoidal form): stable for any cutoff, gives low, band and high pass
// at once.
struct Svf {
    float lowOut = 0, bandOut = 0, highOut = 0;
    void set(double hz, double q);
    float low(float x) {
        run(x);
        return lowOut;
    }
    float band(float x) {
        run(x);
        return bandOut;
    }
    float high(float x) {
        run(x);
        return highOut;
    }
    // Band pass normalised to unity gain at the centre.
    float peak(float x) {
        run(x);
        return bandOut * k_;
    }
    void run(float x) {
        float v3 = x - ic2_;
        float v1 = a1_ * ic1_ + a2_ * v3;
        float v2 = ic2_ + a2_ * ic1_ + a3_ * v3;
        ic1_ = 2 * v1 - ic1_;
        ic2_ = 2 * v2 - ic2_;
        lowOut = v2;
        bandOut = v1;
        highOut = x - k_ * v1 - v2;
    }

  private:
    float a1_ = 1, a2_ = 0, a3_ = 0, k_ = 1, ic1_ = 0, ic2_ = 0;
};

// A two-pole resonator: struck by an impulse it rings as a decaying sine of `hz` with time
// constant `tau`. Banks of these make bells, bars, coins, wood.
struct Resonator {
    float a1 = 0, a2 = 0, y1 = 0, y2 = 0, gain = 1;
    void set(double hz, double tau, double amplitude = 1);
    float process(float x) {
        float y = gain * x + a1 * y1 - a2 * y2;
        y2 = y1;
        y1 = y;
        return y;
    }
};

// ---- Buffer helpers ----------------------------------------------------------------------------

// Adds src * gain into dst starting at `atSeconds`; what falls past the end is dropped, or with
// `wrap` continues from the start (for seamless loops).
void add(Buf& dst, const Buf& src, double atSeconds, float gain = 1, bool wrap = false);
void addAt(Buf& dst, const Buf& src, size_t at, float gain, bool wrap);
void scale(Buf& b, float gain);
float peak(const Buf& b);
double rms(const Buf& b);
// Scales so that the largest sample is `target` (a silent buffer stays silent).
void normalize(Buf& b, float target);
void fadeIn(Buf& b, double seconds);
void fadeOut(Buf& b, double seconds);
// Drops the tail once it stays below `threshold` times the peak, keeping `keep` seconds after.
void trimTail(Buf& b, float threshold = 0.001f, double keep = 0.01);
// First-order high pass (removes DC and rumble below `hz`). With `circular`, the filter is run
// twice round the buffer so that a looping sound joins without a step.
void highpass(Buf& b, double hz, bool circular = false);
void lowpass(Buf& b, double hz, bool circular = false);
// Echo: each repeat `delay` seconds after the last, `feedback` times as loud, the repeats mixed
// in at `wet` and darkened by a low pass at `toneHz`. With `circular` the repeats wrap round.
void echo(Buf& b, double delay, double feedback, double wet, double toneHz = 6000,
          bool circular = false);
// A small room/hall reverb (parallel combs into allpasses), mixed in at `wet`.
void reverb(Buf& b, double size, double damping, double wet);
// Soft saturation (tanh-like) for grit: drive > 1 adds harmonics.
void saturate(Buf& b, float drive);

// ---- Pieces ------------------------------------------------------------------------------------

enum class Pass { Low, Band, High, Peak };

// Noise through a state-variable filter whose cutoff follows hzAt(t), shaped by envAt(t).
template <class Hz, class Env>
Buf shapedNoise(Rng& rng, double seconds, Pass pass, Hz hzAt, double q, Env envAt) {
    Buf out(samples(seconds));
    Svf f;
    for (size_t i = 0; i < out.size(); ++i) {
        double t = static_cast<double>(i) / kRate;
        if ((i & 15) == 0) f.set(hzAt(t), q);
        f.run(rng.white());
        float v = pass == Pass::Low    ? f.lowOut
                  : pass == Pass::Band ? f.bandOut
                  : pass == Pass::High ? f.highOut
                                       : f.bandOut * static_cast<float>(1.0 / q);
        out[i] = v * envAt(t);
    }
    return out;
}

enum class Wave { Sine, Triangle, Saw, Square };

// A tone whose frequency follows hzAt(t), shaped by envAt(t).
template <class Hz, class Env>
Buf tone(double seconds, Wave wave, Hz hzAt, Env envAt) {
    Buf out(samples(seconds));
    Osc o;
    for (size_t i = 0; i < out.size(); ++i) {
        double t = static_cast<double>(i) / kRate;
        double hz = hzAt(t);
        float v = wave == Wave::Sine       ? o.sin(hz)
                  : wave == Wave::Triangle ? o.tri(hz)
                  : wave == Wave::Saw      ? o.saw(hz)
                                           : o.square(hz);
        out[i] = v * envAt(t);
    }
    return out;
}

// A sine whose pitch falls exponentially from f0 to f1 (time constant `sweep`) while its level
// decays with `tau`: kicks, thuds, drum bodies, the boom of a shot.
Buf thump(double f0, double f1, double sweep, double tau, double seconds);

// A short click: high-passed noise with a very fast decay.
Buf click(Rng& rng, double hpHz, double tau, double seconds);

struct Mode {
    double hz;
    double tau;  // decay time constant, seconds
    double amp;
};
// A struck object: a bank of resonators excited by a short noise burst (`strikeTau` seconds,
// low-passed at `strikeHz`). Metal has inharmonic modes with long taus, wood short ones.
Buf struck(Rng& rng, const std::vector<Mode>& modes, double seconds, double strikeTau = 0.0015,
           double strikeHz = 8000);

// A plucked string (Karplus-Strong) of `hz`, ringing for `seconds`; `brightness` 0..1.
Buf pluck(Rng& rng, double hz, double seconds, double brightness = 0.5, double decay = 0.996);

}  // namespace kh::synth
