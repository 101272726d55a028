#pragma once
// The easing curves the art animates with, by frame number.
#include "platform/color.h"

namespace kh::art {

// A whole turn, in radians.
inline constexpr double kTau = 6.283185307179586;

// Eases in and out: 0 at t <= 0, 1 at t >= 1, smooth between.
inline double smooth(double t) {
    t = clamp01(t);
    return t * t * (3 - 2 * t);
}
// Fast at first, settling at 1.
inline double easeOut(double t) {
    t = clamp01(t);
    return 1 - (1 - t) * (1 - t);
}
// 0 before frame a, 1 after frame b, eased between.
inline double ramp(double f, double a, double b) {
    return smooth((f - a) / (b - a));
}
inline double lerp(double a, double b, double t) {
    return a + (b - a) * t;
}

}  // namespace kh::art
