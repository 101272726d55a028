#include "assets/sounds/synth.h"

#include <algorithm>
#include <array>

namespace kh::synth {

uint32_t seedFor(const char* name) {
    uint32_t h = 2166136261u;
    for (const char* p = name; *p; ++p) {
        h ^= static_cast<unsigned char>(*p);
        h *= 16777619u;
    }
    return h ? h : 1;
}

namespace {

constexpr int kTableBits = 12;
constexpr int kTableSize = 1 << kTableBits;

struct SineTable {
    std::array<float, kTableSize + 1> v;
    SineTable() {
        for (int i = 0; i <= kTableSize; ++i)
            v[i] = static_cast<float>(std::sin(kTwoPi * i / kTableSize));
    }
};

const SineTable& table() {
    static const SineTable t;
    return t;
}

// polyBLEP residual for a discontinuity at phase 0 (t in cycles, dt the step per sample).
inline double blep(double t, double dt) {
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

}  // namespace

float sine(double phase) {
    double p = phase - std::floor(phase);
    double x = p * kTableSize;
    int i = static_cast<int>(x);
    if (i >= kTableSize) i = kTableSize - 1;
    float frac = static_cast<float>(x - i);
    const auto& v = table().v;
    return v[i] + (v[i + 1] - v[i]) * frac;
}

float Osc::saw(double hz) {
    double dt = std::min(hz / kRate, 0.5);
    double v = 2.0 * phase - 1.0 - blep(phase, dt);
    step(hz);
    return static_cast<float>(v);
}

float Osc::square(double hz, double width) {
    double dt = std::min(hz / kRate, 0.5);
    double v = phase < width ? 1.0 : -1.0;
    v += blep(phase, dt);
    double t2 = phase - width;
    t2 -= std::floor(t2);
    v -= blep(t2, dt);
    step(hz);
    return static_cast<float>(v);
}

void Svf::set(double hz, double q) {
    hz = std::clamp(hz, 10.0, kRate * 0.45);
    double g = std::tan(kPi * hz / kRate);
    double k = 1.0 / std::max(q, 0.05);
    double a1 = 1.0 / (1.0 + g * (g + k));
    a1_ = static_cast<float>(a1);
    a2_ = static_cast<float>(g * a1);
    a3_ = static_cast<float>(g * g * a1);
    k_ = static_cast<float>(k);
}

void Resonator::set(double hz, double tau, double amplitude) {
    double r = std::exp(-1.0 / (tau * kRate));
    double w = kTwoPi * std::min(hz, kRate * 0.49) / kRate;
    a1 = static_cast<float>(2 * r * std::cos(w));
    a2 = static_cast<float>(r * r);
    // Scaled so that an impulse of 1 rings with peak about `amplitude`.
    gain = static_cast<float>(amplitude * std::sin(w));
}

void addAt(Buf& dst, const Buf& src, size_t at, float gain, bool wrap) {
    size_t n = dst.size();
    if (n == 0) return;
    if (!wrap) {
        if (at >= n) return;
        size_t m = std::min(src.size(), n - at);
        float* d = dst.data() + at;
        const float* s = src.data();
        for (size_t i = 0; i < m; ++i) d[i] += gain * s[i];
        return;
    }
    size_t pos = at % n, i = 0;
    while (i < src.size()) {
        size_t m = std::min(src.size() - i, n - pos);
        float* d = dst.data() + pos;
        const float* s = src.data() + i;
        for (size_t j = 0; j < m; ++j) d[j] += gain * s[j];
        i += m;
        pos = 0;
    }
}

void add(Buf& dst, const Buf& src, double atSeconds, float gain, bool wrap) {
    addAt(dst, src, samples(atSeconds), gain, wrap);
}

void scale(Buf& b, float gain) {
    for (float& v : b) v *= gain;
}

float peak(const Buf& b) {
    float p = 0;
    for (float v : b) p = std::max(p, std::fabs(v));
    return p;
}

double rms(const Buf& b) {
    if (b.empty()) return 0;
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
    for (size_t i = 0; i < n; ++i) b[i] *= static_cast<float>(i) / n;
}

void fadeOut(Buf& b, double seconds) {
    size_t n = std::min(samples(seconds), b.size());
    size_t start = b.size() - n;
    for (size_t i = 0; i < n; ++i) b[start + i] *= static_cast<float>(n - 1 - i) / n;
}

void trimTail(Buf& b, float threshold, double keep) {
    float limit = peak(b) * threshold;
    size_t last = b.size();
    while (last > 0 && std::fabs(b[last - 1]) <= limit) --last;
    last = std::min(b.size(), last + samples(keep));
    b.resize(last);
}

namespace {

template <class F>
void runFilter(Buf& b, bool circular, F&& f) {
    if (circular) {
        // Warm the filter up on one turn of the loop, so that its state at the start equals its
        // state at the end; then write the second turn.
        for (float v : b) f(v);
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
    size_t d = std::max<size_t>(1, samples(delay));
    if (b.empty()) return;
    std::vector<float> line(d, 0.0f);
    size_t pos = 0;
    OnePole tone;
    tone.lowpass(toneHz);
    // Each repeat passes the low pass once more, so later echoes are darker.
    auto stepOnce = [&](float x) {
        float y = tone.lp(line[pos]);
        line[pos] = x + y * static_cast<float>(feedback);
        pos = pos + 1 == d ? 0 : pos + 1;
        return y;
    };
    if (circular) {
        for (int turn = 0; turn < 2; ++turn)
            for (float v : b) stepOnce(v);
    }
    for (float& v : b) v += static_cast<float>(wet) * stepOnce(v);
}

void reverb(Buf& b, double size, double damping, double wet) {
    static constexpr int kCombs[4] = {1116, 1188, 1277, 1356};
    static constexpr int kAllpasses[2] = {556, 441};
    struct Comb {
        std::vector<float> line;
        size_t pos = 0;
        float store = 0;
    };
    Comb combs[4];
    for (int i = 0; i < 4; ++i) combs[i].line.assign(std::max(1, int(kCombs[i] * size)), 0.0f);
    std::vector<float> ap[2];
    size_t apPos[2] = {0, 0};
    for (int i = 0; i < 2; ++i) ap[i].assign(kAllpasses[i], 0.0f);
    const float fb = 0.84f, damp = static_cast<float>(damping), w = static_cast<float>(wet);
    for (float& v : b) {
        float in = v * 0.25f, out = 0;
        for (auto& c : combs) {
            float y = c.line[c.pos];
            c.store = y * (1 - damp) + c.store * damp;
            c.line[c.pos] = in + c.store * fb;
            if (++c.pos == c.line.size()) c.pos = 0;
            out += y;
        }
        for (int i = 0; i < 2; ++i) {
            float buf = ap[i][apPos[i]];
            float y = -out + buf;
            ap[i][apPos[i]] = out + buf * 0.5f;
            if (++apPos[i] == ap[i].size()) apPos[i] = 0;
            out = y;
        }
        v += w * out;
    }
}

void saturate(Buf& b, float drive) {
    for (float& v : b) {
        float x = v * drive;
        // Rational tanh approximation, exact enough for colour and bounded by 1.
        float x2 = x * x;
        float y = x * (27 + x2) / (27 + 9 * x2);
        v = std::clamp(y, -1.0f, 1.0f);
    }
}

Buf thump(double f0, double f1, double sweep, double tau, double seconds) {
    Buf out(samples(seconds));
    Osc o;
    for (size_t i = 0; i < out.size(); ++i) {
        double t = static_cast<double>(i) / kRate;
        double hz = f1 + (f0 - f1) * std::exp(-t / sweep);
        out[i] = o.sin(hz) * attackDecay(t, 0.001, tau);
    }
    return out;
}

Buf click(Rng& rng, double hpHz, double tau, double seconds) {
    Buf out(samples(seconds));
    Svf f;
    f.set(hpHz, 0.7);
    for (size_t i = 0; i < out.size(); ++i) {
        double t = static_cast<double>(i) / kRate;
        out[i] = f.high(rng.white()) * attackDecay(t, 0.0003, tau);
    }
    return out;
}

Buf struck(Rng& rng, const std::vector<Mode>& modes, double seconds, double strikeTau,
           double strikeHz) {
    Buf out(samples(seconds));
    std::vector<Resonator> rs(modes.size());
    for (size_t m = 0; m < modes.size(); ++m) rs[m].set(modes[m].hz, modes[m].tau, modes[m].amp);
    OnePole lp;
    lp.lowpass(strikeHz);
    size_t strikeLen = std::min(out.size(), samples(strikeTau * 8));
    for (size_t i = 0; i < out.size(); ++i) {
        float x = 0;
        if (i < strikeLen) {
            double t = static_cast<double>(i) / kRate;
            x = lp.lp(rng.white()) * static_cast<float>(std::exp(-t / strikeTau));
        }
        float y = 0;
        for (auto& r : rs) y += r.process(x);
        out[i] = y;
    }
    return out;
}

Buf pluck(Rng& rng, double hz, double seconds, double brightness, double decay) {
    Buf out(samples(seconds));
    // Loop filter y = g * ((1 - b) x + b x_prev) delays by b samples; the delay line makes up the
    // rest of one period, with linear interpolation for exact tuning.
    const double b = 0.5 - 0.35 * std::clamp(brightness, 0.0, 1.0);
    const double d = static_cast<double>(kRate) / hz - b;
    const size_t n = static_cast<size_t>(d);
    const float frac = static_cast<float>(d - n);
    if (n < 2 || out.size() <= n + 1) return out;
    // Excitation: one period of noise, darker for a softer pluck, without DC.
    OnePole lp;
    lp.lowpass(600 + 9000 * brightness);
    float mean = 0;
    for (size_t i = 0; i <= n; ++i) mean += out[i] = lp.lp(rng.white());
    mean /= static_cast<float>(n + 1);
    for (size_t i = 0; i <= n; ++i) out[i] -= mean;
    const float g = static_cast<float>(decay), fb = static_cast<float>(b);
    float prev = 0;
    for (size_t i = n + 1; i < out.size(); ++i) {
        float x = out[i - n] * (1 - frac) + out[i - n - 1] * frac;
        out[i] = g * ((1 - fb) * x + fb * prev);
        prev = x;
    }
    return out;
}

}  // namespace kh::synth
