/*
 * Implements the synthesizer's larger building blocks: filter coefficients, mixing, level and fade
 * steps, loop-aware filters and echo, reverb, and finished pieces such as thumps, clicks, struck
 * objects and plucked strings. The pieces return new buffers, which the add functions lay into a
 * longer one; the other steps then change that buffer in place. Randomness comes solely from the
 * Rng passed in, and each draw advances it, so reordering calls that share one Rng changes the
 * samples. Filter and delay state lives within a single call.
 */
#include "assets/sounds/synth.h"

#include <algorithm>
#include <array>

namespace kh::synth {

uint32_t seedFor(const char* name) {
    uint32_t h = 2166136261u;
    for (const char* p = name; *p; ++p) {
        // Through unsigned char, bytes above 127 hash alike whether plain char is signed or not.
        h ^= static_cast<unsigned char>(*p);
        h *= 16777619u;
    }
    // Xorshift can never leave a state of zero, so a zero hash becomes 1.
    return h ? h : 1;
}

// Changes only the coefficients and leaves the integrator state alone, so the cutoff can move in
// mid-sound, as shapedNoise() does every kBlock samples.
void Svf::set(double hz, double q) {
    // The tangent below runs to infinity at half the sample rate (22050 Hz); the clamp stops at
    // 19845 Hz.
    hz = std::clamp(hz, 10.0, kRate * 0.45);
    double g = std::tan(kPi * hz / kRate);
    double k = 1.0 / std::max(q, 0.05);
    double a1 = 1.0 / (1.0 + g * (g + k));
    a1_ = static_cast<float>(a1);
    a2_ = static_cast<float>(g * a1);
    a3_ = static_cast<float>(g * g * a1);
    k_ = static_cast<float>(k);
}

// Places the pole pair at radius r, the fall per sample: a tau of 0.1 s is 4410 samples, so r =
// exp(-1/4410), about 0.99977. The ringing state y1 and y2 is kept.
void Resonator::set(double hz, double tau, double amplitude) {
    double r = std::exp(-1.0 / (tau * kRate));
    double w = kTwoPi * std::min(hz, kRate * 0.49) / kRate;
    a1 = static_cast<float>(2 * r * std::cos(w));
    a2 = static_cast<float>(r * r);
    // Scaled so that an impulse of 1 rings with peak about `amplitude`.
    gain = static_cast<float>(amplitude * std::sin(w));
}

void mulAdd(float* __restrict dst, const float* __restrict src, size_t n, float gain) {
    // Eight at a time, written out so that the compiler turns each block into vector operations.
    size_t i = 0;
    for (; i + 8 <= n; i += 8) {
        float* d = dst + i;
        const float* s = src + i;
        d[0] += gain * s[0];
        d[1] += gain * s[1];
        d[2] += gain * s[2];
        d[3] += gain * s[3];
        d[4] += gain * s[4];
        d[5] += gain * s[5];
        d[6] += gain * s[6];
        d[7] += gain * s[7];
    }
    // The remainder: with n = 19 the blocks cover 16 samples and this loop the last 3.
    for (; i < n; ++i) dst[i] += gain * src[i];
}

void addAt(Buf& dst, const Buf& src, size_t at, float gain, bool wrap) {
    size_t n = dst.size();
    // An empty dst would make the modulo below divide by zero, and mulAdd() must not be given
    // overlapping buffers.
    if (n == 0 || &dst == &src) return;
    if (!wrap) {
        // Also keeps the unsigned n - at from wrapping round to a huge count.
        if (at >= n) return;
        mulAdd(dst.data() + at, src.data(), std::min(src.size(), n - at), gain);
        return;
    }
    // With n = 10, at = 8 and 5 source samples, the first turn fills 8 and 9 and the second 0 to
    // 2. A source longer than dst laps it more than once.
    size_t pos = at % n, i = 0;
    while (i < src.size()) {
        size_t m = std::min(src.size() - i, n - pos);
        mulAdd(dst.data() + pos, src.data() + i, m, gain);
        i += m;
        pos = 0;
    }
}

namespace {

// Feeds both sides in one pass over the source. The three buffers must be distinct.
void mulAdd2(float* __restrict l, float* __restrict r, const float* __restrict src, size_t n,
             float gl, float gr) {
    size_t i = 0;
    for (; i + 4 <= n; i += 4) {
        const float* s = src + i;
        float* a = l + i;
        float* b = r + i;
        a[0] += gl * s[0];
        a[1] += gl * s[1];
        a[2] += gl * s[2];
        a[3] += gl * s[3];
        b[0] += gr * s[0];
        b[1] += gr * s[1];
        b[2] += gr * s[2];
        b[3] += gr * s[3];
    }
    for (; i < n; ++i) {
        l[i] += gl * src[i];
        r[i] += gr * src[i];
    }
}

}  // namespace

void addStereoWrapped(Buf& left, Buf& right, const Buf& src, size_t at, float gainLeft,
                      float gainRight) {
    // The shorter side sets the loop length, so neither is written past its end.
    size_t n = std::min(left.size(), right.size());
    if (n == 0) return;
    size_t pos = at % n, i = 0;
    while (i < src.size()) {
        size_t m = std::min(src.size() - i, n - pos);
        mulAdd2(left.data() + pos, right.data() + pos, src.data() + i, m, gainLeft, gainRight);
        i += m;
        pos = 0;
    }
}

void add(Buf& dst, const Buf& src, double atSeconds, float gain, bool wrap) {
    // A negative time counts as 0, so the piece then starts at the beginning with nothing cut off.
    addAt(dst, src, samples(atSeconds), gain, wrap);
}

void scale(Buf& b, float gain) {
    size_t i = 0, n = b.size();
    float* d = b.data();
    for (; i + 4 <= n; i += 4) {
        d[i] *= gain;
        d[i + 1] *= gain;
        d[i + 2] *= gain;
        d[i + 3] *= gain;
    }
    for (; i < n; ++i) d[i] *= gain;
}

// Keeps four running maxima side by side and joins them at the end; an empty buffer gives 0.
float peak(const Buf& b) {
    float p[4] = {0, 0, 0, 0};
    size_t i = 0, n = b.size();
    for (; i + 4 <= n; i += 4)
        for (int k = 0; k < 4; ++k) p[k] = std::max(p[k], std::fabs(b[i + k]));
    for (; i < n; ++i) p[0] = std::max(p[0], std::fabs(b[i]));
    return std::max(std::max(p[0], p[1]), std::max(p[2], p[3]));
}

double rms(const Buf& b) {
    if (b.empty()) return 0;
    // Summed in double, so that small squares are not lost against a large total.
    double s = 0;
    for (float v : b) s += static_cast<double>(v) * v;
    return std::sqrt(s / b.size());
}

void normalize(Buf& b, float target) {
    float p = peak(b);
    if (p > 0) scale(b, target / p);
}

void fadeIn(Buf& b, double seconds) {
    size_t n = std::min(samples(seconds), b.size());
    // For n = 4 the gains are 0, 0.25, 0.5, 0.75; the next sample is at full level.
    for (size_t i = 0; i < n; ++i) b[i] *= static_cast<float>(i) / n;
}

void fadeOut(Buf& b, double seconds) {
    size_t n = std::min(samples(seconds), b.size());
    size_t start = b.size() - n;
    // The mirror of fadeIn(): for n = 4 the gains are 0.75, 0.5, 0.25, 0, so the buffer ends on
    // exact zero.
    for (size_t i = 0; i < n; ++i) b[start + i] *= static_cast<float>(n - 1 - i) / n;
}

void trimTail(Buf& b, float threshold, double keep) {
    float limit = peak(b) * threshold;
    // Searches from the end, so quiet gaps between louder parts survive. In a silent buffer it
    // runs down to 0 and only `keep` seconds remain.
    size_t last = b.size();
    while (last > 0 && std::fabs(b[last - 1]) <= limit) --last;
    // Capped at the old size, so the buffer is never lengthened.
    last = std::min(b.size(), last + samples(keep));
    b.resize(last);
}

namespace {

// `f` must hold its filter state by reference: the warm-up discards its results and passes on only
// the state they leave behind.
template <class F>
void runFilter(Buf& b, bool circular, F&& f) {
    if (circular) {
        // Warm the filter up on the end of the loop, so that its state at the start is the
        // state it has at the end; its memory (at most a few tens of milliseconds for the
        // cutoffs used here) is far shorter than the warm-up.
        size_t from = b.size() - std::min(b.size(), kCircularWarmUp);
        for (size_t i = from; i < b.size(); ++i) f(b[i]);
    }
    for (float& v : b) v = f(v);
}

}  // namespace

void highpass(Buf& b, double hz, bool circular) {
    OnePole p;
    p.lowpass(hz);
    runFilter(b, circular, [&](float x) { return p.hp(x); });
}

void lowpass(Buf& b, double hz, bool circular) {
    OnePole p;
    p.lowpass(hz);
    runFilter(b, circular, [&](float x) { return p.lp(x); });
}

void echo(Buf& b, double delay, double feedback, double wet, double toneHz, bool circular) {
    // At least one slot, since the line is read and written at `pos` even for a zero delay.
    size_t d = std::max<size_t>(1, samples(delay));
    if (b.empty()) return;
    std::vector<float> line(d, 0.0f);
    size_t pos = 0;
    OnePole tone;
    tone.lowpass(toneHz);
    // Each repeat passes the low pass once more, so later echoes are darker.
    auto stepOnce = [&](float x) {
        // Reading the slot before overwriting it gives a delay of exactly d samples.
        float y = tone.lp(line[pos]);
        line[pos] = x + y * static_cast<float>(feedback);
        pos = pos + 1 == d ? 0 : pos + 1;
        return y;
    };
    if (circular) {
        // Two silent turns fill the line with repeats from earlier rounds of the loop, so the
        // start already carries the echoes of the end.
        for (int turn = 0; turn < 2; ++turn)
            for (float v : b) stepOnce(v);
    }
    // The line is fed the dry sample, as `v` is passed before the echo is added to it.
    for (float& v : b) v += static_cast<float>(wet) * stepOnce(v);
}

void reverb(Buf& b, double size, double damping, double wet) {
    // Lengths in samples at size 1, so 1116 is about 25 ms. They differ so that the repeats do not
    // pile up on one period. `size` stretches the combs but not the allpasses.
    static constexpr int kCombs[4] = {1116, 1188, 1277, 1356};
    static constexpr int kAllpasses[2] = {556, 441};
    const size_t n = b.size();
    const float fb = 0.84f, damp = static_cast<float>(damping);
    // Four parallel damped combs, one at a time over the whole buffer, summed...
    Buf wetSum(n, 0.0f);
    std::vector<float> line;
    for (int c : kCombs) {
        // Refilling with zeros also clears what the previous comb left behind.
        line.assign(static_cast<size_t>(std::max(1, static_cast<int>(c * size))), 0.0f);
        const size_t len = line.size();
        size_t pos = 0;
        float store = 0;
        const float* in = b.data();
        float* out = wetSum.data();
        for (size_t i = 0; i < n; ++i) {
            float y = line[pos];
            // A low pass inside the feedback path: higher damping makes the treble die sooner than
            // the bass.
            store = y * (1 - damp) + store * damp;
            line[pos] = in[i] * 0.25f + store * fb;
            if (++pos == len) pos = 0;
            out[i] += y;
        }
    }
    // ...then two allpasses in series to smear the echoes.
    for (int a : kAllpasses) {
        line.assign(static_cast<size_t>(a), 0.0f);
        const size_t len = line.size();
        size_t pos = 0;
        for (size_t i = 0; i < n; ++i) {
            float x = wetSum[i];
            float d = line[pos];
            line[pos] = x + d * 0.5f;
            if (++pos == len) pos = 0;
            wetSum[i] = d - x;
        }
    }
    // The dry sound stays and the length does not change, so a tail needs silence already present
    // at the end of the buffer.
    mulAdd(b.data(), wetSum.data(), n, static_cast<float>(wet));
}

void saturate(Buf& b, float drive) {
    for (float& v : b) {
        float x = v * drive;
        // Rational tanh approximation, exact enough for colour and bounded by 1.
        float x2 = x * x;
        // Reaches exactly 1 at x = 3 (3 * 36 / 108) and creeps above it beyond that, about 1.006
        // at x = 4, hence the clamp.
        float y = x * (27 + x2) / (27 + 9 * x2);
        v = std::clamp(y, -1.0f, 1.0f);
    }
}

Buf thump(double f0, double f1, double sweep, double tau, double seconds) {
    Buf out(samples(seconds));
    Osc o;
    // Only the distance to f1 decays: from 150 to 50 Hz, the pitch is about 87 Hz after `sweep`
    // seconds.
    Decay glide(sweep, f0 - f1);
    AttackDecay env(0.001, tau);
    for (size_t i = 0; i < out.size(); ++i) out[i] = o.sin(f1 + glide.next()) * env.next();
    return out;
}

Buf click(Rng& rng, double hpHz, double tau, double seconds) {
    Buf out(samples(seconds));
    Svf f;
    f.set(hpHz, 0.7);
    AttackDecay env(0.0003, tau);
    for (size_t i = 0; i < out.size(); ++i) out[i] = f.high(rng.white()) * env.next();
    return out;
}

Buf struck(Rng& rng, const std::vector<Mode>& modes, double seconds, double strikeTau,
           double strikeHz) {
    Buf out(samples(seconds), 0.0f);
    const size_t n = out.size();
    // The strike: a short burst of low-passed noise.
    Buf x(std::min(n, samples(strikeTau * 8)));
    OnePole lp;
    lp.lowpass(strikeHz);
    Decay fall(strikeTau);
    // The burst lasts eight time constants, by which point it has fallen to about 0.0003 of its
    // start.
    for (float& v : x) v = lp.lp(rng.white()) * fall.next();
    // Modes in groups of four, their states side by side so that the loop runs them together;
    // each mode stops once it has decayed below -80 dB.
    for (size_t m0 = 0; m0 < modes.size(); m0 += 4) {
        // Lanes without a mode keep zero coefficients and add nothing; five modes leave three idle
        // in the second group.
        float a1[4] = {}, a2[4] = {}, g[4] = {}, y1[4] = {}, y2[4] = {};
        size_t active = 0;
        for (size_t k = 0; k < 4 && m0 + k < modes.size(); ++k) {
            Resonator r;
            r.set(modes[m0 + k].hz, modes[m0 + k].tau, modes[m0 + k].amp);
            a1[k] = r.a1;
            a2[k] = r.a2;
            g[k] = r.gain;
            // exp(-9.2) is about 0.0001, or -80 dB, counted from the end of the strike. The
            // longest mode sets the run for its whole group.
            active = std::max(active, x.size() + samples(9.2 * modes[m0 + k].tau));
        }
        active = std::min(active, n);
        for (size_t i = 0; i < active; ++i) {
            float in = i < x.size() ? x[i] : 0.0f;
            float sum = 0;
            for (int k = 0; k < 4; ++k) {
                // The same recurrence as Resonator::process(), written out per lane.
                float y = g[k] * in + a1[k] * y1[k] - a2[k] * y2[k];
                y2[k] = y1[k];
                y1[k] = y;
                sum += y;
            }
            out[i] += sum;
        }
    }
    return out;
}

Buf pluck(Rng& rng, double hz, double seconds, double brightness, double decay) {
    Buf out(samples(seconds));
    // Loop filter y = g * ((1 - b) x + b x_prev) delays by b samples; the delay line makes up the
    // rest of one period, with linear interpolation for exact tuning.
    const double b = 0.5 - 0.35 * std::clamp(brightness, 0.0, 1.0);
    // For 441 Hz at brightness 0.5, b is 0.325 and the period 100 samples, so d = 99.675, n = 99
    // and frac = 0.675.
    const double d = static_cast<double>(kRate) / hz - b;
    const size_t n = static_cast<size_t>(d);
    const float frac = static_cast<float>(d - n);
    // A pitch too high for the delay line, or a buffer no longer than the excitation, gives
    // silence.
    if (n < 2 || out.size() <= n + 1) return out;
    // Excitation: one period of noise, darker for a softer pluck, without DC.
    OnePole lp;
    lp.lowpass(600 + 9000 * brightness);
    float mean = 0;
    // Fills n + 1 samples, not n, because the interpolation below reads back as far as i - n - 1.
    for (size_t i = 0; i <= n; ++i) mean += out[i] = lp.lp(rng.white());
    mean /= static_cast<float>(n + 1);
    // The loop filter damps a constant offset least of all, so one left in would outlast the note.
    for (size_t i = 0; i <= n; ++i) out[i] -= mean;
    const float g = static_cast<float>(decay), fb = static_cast<float>(b);
    float prev = 0;
    for (size_t i = n + 1; i < out.size(); ++i) {
        float x = out[i - n] * (1 - frac) + out[i - n - 1] * frac;
        // `g` applies once per trip round the string, so at equal `decay` high notes die away
        // faster than low ones.
        out[i] = g * ((1 - fb) * x + fb * prev);
        prev = x;
    }
    return out;
}

}  // namespace kh::synth
