#pragma once
// Measurements for the sound tests: what a listener would notice, in numbers. Loudness (RMS,
// peak), when a sound starts, its brightness (spectral centroid), its strongest frequency, its
// pitch at a moment (autocorrelation) and how many separate attacks it has.
#include <algorithm>
#include <cmath>
#include <complex>
#include <cstddef>
#include <vector>

namespace kh::sound_analysis {

using Samples = std::vector<float>;
constexpr double kRate = 44100;
constexpr double kPi = 3.14159265358979323846;

inline double rms(const Samples& x) {
    double s = 0;
    for (float v : x) s += double(v) * v;
    return x.empty() ? 0 : std::sqrt(s / x.size());
}

inline double peak(const Samples& x) {
    double p = 0;
    for (float v : x) p = std::max(p, double(std::fabs(v)));
    return p;
}

// Milliseconds until the sound first reaches a tenth of its peak.
inline double onsetMs(const Samples& x) {
    double limit = 0.1 * peak(x);
    size_t i = 0;
    while (i < x.size() && std::fabs(x[i]) < limit) ++i;
    return i * 1000.0 / kRate;
}

// RMS of the samples in [fromMs, toMs).
inline double rmsBetween(const Samples& x, double fromMs, double toMs) {
    size_t a = std::min(x.size(), size_t(fromMs * kRate / 1000));
    size_t b = std::min(x.size(), size_t(toMs * kRate / 1000));
    return rms(Samples(x.begin() + a, x.begin() + b));
}

inline void fft(std::vector<std::complex<double>>& a) {
    size_t n = a.size();
    for (size_t i = 1, j = 0; i < n; ++i) {
        size_t bit = n >> 1;
        for (; j & bit; bit >>= 1) j ^= bit;
        j ^= bit;
        if (i < j) std::swap(a[i], a[j]);
    }
    for (size_t len = 2; len <= n; len <<= 1) {
        double ang = -2 * kPi / len;
        std::complex<double> wl(std::cos(ang), std::sin(ang));
        for (size_t i = 0; i < n; i += len) {
            std::complex<double> w(1);
            for (size_t j = 0; j < len / 2; ++j) {
                auto u = a[i + j], v = a[i + j + len / 2] * w;
                a[i + j] = u + v;
                a[i + j + len / 2] = u - v;
                w *= wl;
            }
        }
    }
}

constexpr size_t kFrame = 4096;
inline double binHz(size_t i) {
    return i * kRate / kFrame;
}

// Power spectrum summed over half-overlapping Hann windows.
inline std::vector<double> spectrum(const Samples& x) {
    std::vector<double> power(kFrame / 2, 0.0);
    for (size_t start = 0; start < x.size(); start += kFrame / 2) {
        std::vector<std::complex<double>> a(kFrame);
        for (size_t i = 0; i < kFrame; ++i) {
            size_t k = start + i;
            double w = 0.5 - 0.5 * std::cos(2 * kPi * i / kFrame);
            a[i] = k < x.size() ? x[k] * w : 0.0;
        }
        fft(a);
        for (size_t i = 0; i < kFrame / 2; ++i) power[i] += std::norm(a[i]);
    }
    return power;
}

// Brightness: the amplitude-weighted mean frequency.
inline double centroidHz(const Samples& x) {
    auto p = spectrum(x);
    double num = 0, den = 0;
    for (size_t i = 1; i < p.size(); ++i) {
        double a = std::sqrt(p[i]);
        num += binHz(i) * a;
        den += a;
    }
    return den > 0 ? num / den : 0;
}

// The strongest frequency over the whole sound (to about 11 Hz).
inline double dominantHz(const Samples& x) {
    auto p = spectrum(x);
    size_t best = 1;
    for (size_t i = 2; i < p.size(); ++i)
        if (p[i] > p[best]) best = i;
    return binHz(best);
}

// Pitch at `atSec`: the shortest lag within [1/fmax, 1/fmin] whose normalised autocorrelation
// over a 60 ms window is a local maximum within 90 % of the best (so octave errors are avoided).
inline double pitchHz(const Samples& x, double atSec, double fmin, double fmax) {
    size_t w = size_t(0.06 * kRate), s = size_t(atSec * kRate);
    size_t lo = size_t(kRate / fmax), hi = size_t(kRate / fmin);
    if (s + w + hi >= x.size()) return 0;
    std::vector<double> r(hi + 2, 0.0);
    double best = -1;
    for (size_t lag = lo; lag <= hi; ++lag) {
        double num = 0, e1 = 0, e2 = 0;
        for (size_t i = 0; i < w; ++i) {
            double a = x[s + i], b = x[s + i + lag];
            num += a * b;
            e1 += a * a;
            e2 += b * b;
        }
        r[lag] = num / std::sqrt(e1 * e2 + 1e-12);
        best = std::max(best, r[lag]);
    }
    for (size_t lag = lo; lag <= hi; ++lag) {
        bool localMax = (lag == lo || r[lag] >= r[lag - 1]) && (lag == hi || r[lag] >= r[lag + 1]);
        if (localMax && r[lag] >= 0.9 * best) return kRate / lag;
    }
    return 0;
}

// Separate attacks: 5 ms RMS blocks rising above half the loudest block after having fallen
// below a quarter of it.
inline int onsets(const Samples& x) {
    const size_t b = size_t(0.005 * kRate);
    std::vector<double> env;
    for (size_t i = 0; i + b <= x.size(); i += b) {
        double s = 0;
        for (size_t k = 0; k < b; ++k) s += double(x[i + k]) * x[i + k];
        env.push_back(std::sqrt(s / b));
    }
    double mx = 0;
    for (double e : env) mx = std::max(mx, e);
    int n = 0;
    bool low = true;
    for (double e : env) {
        if (low && e > 0.5 * mx) {
            ++n;
            low = false;
        } else if (!low && e < 0.25 * mx) {
            low = true;
        }
    }
    return n;
}

}  // namespace kh::sound_analysis
