#pragma once
// A small synthesizer for the sound recipes: oscillators, seeded noise, envelopes, filters,
// resonators, plucked strings, echo and reverb, and the finishing steps (fades, trim,
// normalisation). Everything works on mono float buffers at 44.1 kHz and is deterministic: the
// same recipe with the same seed gives the same samples on every machine run.
//
// Buffers are plain std::vector<float>. The per-sample helpers (Osc, Svf, Resonator...) are small
// value types meant to be used inside a recipe's own sample loop; the buffer helpers build whole
// pieces (a burst of shaped noise, a decaying tone, a struck metal bar) to be laid out with add().
#include <algorithm>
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

// sin(2 pi x) table, 4096 steps per cycle plus one guard entry; built at compile time so that it
// is ready before any code runs.
namespace detail {
constexpr int kSineBits = 12;
constexpr int kSineSize = 1 << kSineBits;
struct SineTable {
    float v[kSineSize + 1];
    constexpr SineTable() : v() {
        for (int i = 0; i <= kSineSize; ++i) {
            // Taylor series on -pi..pi, exact to float precision.
            double x = kTwoPi * i / kSineSize;
            if (x > kPi) x -= kTwoPi;
            double term = x, sum = x;
            for (int k = 1; k < 14; ++k) {
                term *= -x * x / ((2 * k) * (2 * k + 1));
                sum += term;
            }
            v[i] = static_cast<float>(sum);
        }
    }
};
inline constexpr SineTable kSine{};
}  // namespace detail

// sin(2 pi p) for p in 0..1, by table with linear interpolation.
inline float sine01(double p) {
    double x = p * detail::kSineSize;
    int i = static_cast<int>(x);
    i &= detail::kSineSize - 1;
    float frac = static_cast<float>(x - static_cast<int>(x));
    const float* v = detail::kSine.v;
    return v[i] + (v[i + 1] - v[i]) * frac;
}
// sin(2 pi phase) for any phase (in cycles).
inline float sine(double phase) {
    return sine01(phase - std::floor(phase));
}

// A phase accumulator with band-limited (polyBLEP) saw and square waves.
struct Osc {
    double phase = 0;  // cycles, 0..1

    // Each call advances the phase by one sample at `hz` and returns the wave at the old phase.
    float sin(double hz) {
        float v = sine01(phase);
        step(hz);
        return v;
    }
    float saw(double hz) {
        double dt = std::min(hz * (1.0 / kRate), 0.5);
        double v = 2.0 * phase - 1.0 - blep(phase, dt);
        step(hz);
        return static_cast<float>(v);
    }
    float square(double hz, double width = 0.5) {
        double dt = std::min(hz * (1.0 / kRate), 0.5);
        double v = phase < width ? 1.0 : -1.0;
        v += blep(phase, dt);
        double t2 = phase - width;
        if (t2 < 0) t2 += 1;
        v -= blep(t2, dt);
        step(hz);
        return static_cast<float>(v);
    }
    float tri(double hz) {
        float v = static_cast<float>(phase < 0.5 ? 4 * phase - 1 : 3 - 4 * phase);
        step(hz);
        return v;
    }
    // polyBLEP residual for a step at phase 0 (t in cycles, dt the phase step per sample).
    static double blep(double t, double dt) {
        if (t < dt) {
            t /= dt;
            return t + t - t * t - 1.0;
        }
        if (t > 1.0 - dt) {
            t = (t - 1.0) / dt;
            return t * t + t + t + 1.0;
        }
        return 0.0;
    }
    void step(double hz) {
        phase += hz * (1.0 / kRate);
        if (phase >= 1) {
            phase -= 1;
            if (phase >= 1) phase -= std::floor(phase);
        } else if (phase < 0) {
            phase -= std::floor(phase);
        }
    }
};

// A sine of fixed frequency by the two-term recurrence s[n] = 2 cos(w) s[n-1] - s[n-2]: one
// multiply a sample, for the long sustained partials of pads, bells and basses.
struct Sinusoid {
    double k = 0, y1 = 0, y2 = 0;
    Sinusoid() = default;
    explicit Sinusoid(double hz, double phase = 0) {
        double w = kTwoPi * hz / kRate;
        k = 2 * std::cos(w);
        y1 = std::sin(kTwoPi * phase - w);  // s[-1]
        y2 = std::sin(kTwoPi * phase - 2 * w);
    }
    float next() {
        double y = k * y1 - y2;
        y2 = y1;
        y1 = y;
        return static_cast<float>(y2);
    }
};

// A decaying exponential by recurrence (one multiply a sample instead of an exp): starts at
// `from`, falls with time constant `tau` seconds.
struct Decay {
    float value = 1, factor = 1;
    Decay() = default;
    Decay(double tau, double from = 1)
        : value(static_cast<float>(from)),
          factor(static_cast<float>(std::exp(-1.0 / (tau * kRate)))) {}
    float next() {
        float v = value;
        value *= factor;
        return v;
    }
};

// attackDecay() by recurrence: a linear rise over `attack` seconds, then an exponential fall.
struct AttackDecay {
    size_t rise, i = 0;
    Decay fall;
    AttackDecay(double attack, double tau)
        : rise(std::max<size_t>(1, static_cast<size_t>(attack * kRate))), fall(tau) {}
    float next() {
        if (i < rise) return static_cast<float>(i++) / static_cast<float>(rise);
        return fall.next();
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
    double x = (t - a) / (b - a) + 0.75;  // cos(2 pi u) = sin(2 pi (u + 1/4)); here -cos
    return 0.5f + 0.5f * sine01(x >= 1 ? x - 1 : x);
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

// dst[i] += gain * src[i] for n samples (the buffers must not overlap).
void mulAdd(float* dst, const float* src, size_t n, float gain);

// Adds src * gain into dst starting at `atSeconds`; what falls past the end is dropped, or with
// `wrap` continues from the start (for seamless loops).
void add(Buf& dst, const Buf& src, double atSeconds, float gain = 1, bool wrap = false);
void addAt(Buf& dst, const Buf& src, size_t at, float gain, bool wrap);
// Adds src into a stereo pair at once, with a gain for each side, wrapping round the end.
void addStereoWrapped(Buf& left, Buf& right, const Buf& src, size_t at, float gainLeft,
                      float gainRight);
void scale(Buf& b, float gain);
float peak(const Buf& b);
double rms(const Buf& b);
// Scales so that the largest sample is `target` (a silent buffer stays silent).
void normalize(Buf& b, float target);
void fadeIn(Buf& b, double seconds);
void fadeOut(Buf& b, double seconds);
// Drops the tail once it stays below `threshold` times the peak, keeping `keep` seconds after.
void trimTail(Buf& b, float threshold = 0.001f, double keep = 0.01);
// Samples of a loop's end that a circular filter runs through before it starts on the loop.
constexpr size_t kCircularWarmUp = kRate / 2;

// First-order high pass (removes DC and rumble below `hz`). With `circular`, the filter first
// runs through the end of the buffer, so that a looping sound joins without a step.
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

// The curve functions below are evaluated once every kBlock samples and followed by straight
// lines in between, which keeps exp() and friends out of the per-sample loop; 8 samples is
// 0.18 ms, far finer than any envelope or sweep in the recipes.
constexpr size_t kBlock = 8;

// Noise through a state-variable filter whose cutoff follows hzAt(t), shaped by envAt(t).
template <class Hz, class Env>
Buf shapedNoise(Rng& rng, double seconds, Pass pass, Hz hzAt, double q, Env envAt) {
    Buf out(samples(seconds));
    Svf f;
    float e0 = static_cast<float>(envAt(0.0)), de = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        if (i % kBlock == 0) {
            double t = static_cast<double>(i) / kRate;
            f.set(hzAt(t), q);
            float e1 = static_cast<float>(envAt(t + static_cast<double>(kBlock) / kRate));
            if (i > 0) e0 += de * kBlock;
            de = (e1 - e0) / kBlock;
        }
        f.run(rng.white());
        float v = pass == Pass::Low    ? f.lowOut
                  : pass == Pass::Band ? f.bandOut
                  : pass == Pass::High ? f.highOut
                                       : f.bandOut * static_cast<float>(1.0 / q);
        out[i] = v * (e0 + de * static_cast<float>(i % kBlock));
    }
    return out;
}

enum class Wave { Sine, Triangle, Saw, Square };

// A tone whose frequency follows hzAt(t), shaped by envAt(t).
template <class Hz, class Env>
Buf tone(double seconds, Wave wave, Hz hzAt, Env envAt) {
    Buf out(samples(seconds));
    Osc o;
    double h0 = hzAt(0.0), dh = 0;
    float e0 = static_cast<float>(envAt(0.0)), de = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        if (i % kBlock == 0) {
            double t1 = static_cast<double>(i + kBlock) / kRate;
            if (i > 0) {
                h0 += dh * kBlock;
                e0 += de * kBlock;
            }
            dh = (hzAt(t1) - h0) / kBlock;
            de = (static_cast<float>(envAt(t1)) - e0) / kBlock;
        }
        double j = static_cast<double>(i % kBlock);
        double hz = h0 + dh * j;
        float v = wave == Wave::Sine       ? o.sin(hz)
                  : wave == Wave::Triangle ? o.tri(hz)
                  : wave == Wave::Saw      ? o.saw(hz)
                                           : o.square(hz);
        out[i] = v * (e0 + de * static_cast<float>(j));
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
