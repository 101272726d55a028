#include "platform/tilt_emulator.h"

#include <algorithm>
#include <cmath>

#include "platform/runtime.h"

namespace kh {

namespace {
constexpr double kRad = M_PI / 180.0;
// A critically damped spring pulls the tilt to its target: it starts slowly and settles
// without overshoot. Holding a key eases in over about a second, so a short tap nudges;
// letting go settles faster, so a rolling ball stops soon after.
constexpr double kHoldStiffness = 3.0;      // per second
constexpr double kReleaseStiffness = 12.0;  // per second

double smoothstep(double t) {
    return t * t * (3 - 2 * t);
}
}  // namespace

void TiltEmulator::advance(Tick tick) {
    double seconds = tick.seconds();
    double target = (right_ ? kMaxTiltDegrees : 0) - (left_ ? kMaxTiltDegrees : 0);
    double w = target != 0 ? kHoldStiffness : kReleaseStiffness;
    // Small steps keep the spring stable at one tick a second too.
    int steps = std::max(1, static_cast<int>(std::ceil(seconds / 0.005)));
    double dt = seconds / steps;
    for (int i = 0; i < steps; ++i) {
        double accel = w * w * (target - tilt_) - 2 * w * tiltSpeed_;
        tiltSpeed_ += accel * dt;
        tilt_ += tiltSpeed_ * dt;
    }
    if (target == 0 && std::abs(tilt_) < 0.05 && std::abs(tiltSpeed_) < 0.5) tilt_ = tiltSpeed_ = 0;
    // The turn is counted in whole ticks, so it ends exactly face down or exactly level.
    const GameTime whole = GameTime::fromMs(std::llround(kFlipSeconds * 1000));
    if (faceDown_) {
        flipTime_ += tick;
        if (flipTime_ > whole) flipTime_ = whole;
    } else if (!flipTime_.zero()) {
        flipTime_ -= tick;
        if (flipTime_ < GameTime()) flipTime_ = GameTime();
    }
    flip_ = flipTime_ == whole ? 1.0 : flipTime_.seconds() / kFlipSeconds;
}

void TiltEmulator::step(Runtime& rt) {
    advance(Tick{rt.tickRate()});
    double ax = x(), ay = y(), az = z();
    if (ax == sentX_ && ay == sentY_ && az == sentZ_) return;
    rt.tilt(ax, ay, az);
    sentX_ = ax, sentY_ = ay, sentZ_ = az;
}

// The turn over eases in and out; it turns about the phone's x axis, so x stays the arrows'.
double TiltEmulator::x() const {
    return -std::sin(tilt_ * kRad);
}
double TiltEmulator::y() const {
    return std::cos(tilt_ * kRad) * std::sin(M_PI * smoothstep(flip_));
}
double TiltEmulator::z() const {
    return std::cos(tilt_ * kRad) * std::cos(M_PI * smoothstep(flip_));
}

bool TiltEmulator::level() const {
    return tilt_ == 0 && tiltSpeed_ == 0 && flip_ == 0;
}

}  // namespace kh
