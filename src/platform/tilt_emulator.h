#pragma once
// The phone's tilt for a player without one: the left and right arrow keys tilt the phone
// while held (easing in and out), and a key turns it face down and back up.
//
// Readings follow the phone's accelerometer: in g, lying flat face up reads (0, 0, 1); with the
// right edge lowered x goes negative (a ball on the screen rolls right), with the left edge
// lowered x goes positive; face down z reads -1.
#include "platform/game_time.h"

namespace kh {

class Runtime;

class TiltEmulator {
  public:
    static constexpr double kMaxTiltDegrees = 35;  // x reaches about 0.57 g
    static constexpr double kFlipSeconds = 0.5;

    // Which arrow keys are held.
    void setLeft(bool held) { left_ = held; }
    void setRight(bool held) { right_ = held; }
    // Turns the phone over (face down, or back face up), over half a second.
    void flip() { faceDown_ = !faceDown_; }

    // A tick of game time passes.
    void advance(Tick tick);
    // One tick at the runtime's rate, the tilt moving on, and the runtime told the reading
    // whenever it changed (a backend without a sensor calls this before each tick).
    void step(Runtime& rt);

    double x() const;
    double y() const;
    double z() const;
    // Lying flat, face up, at rest: nothing to show.
    bool level() const;
    double tiltDegrees() const { return tilt_; }   // positive: right edge down
    double flipProgress() const { return flip_; }  // 0 face up, 1 face down
    bool turningFaceDown() const { return faceDown_; }

  private:
    bool left_ = false, right_ = false, faceDown_ = false;
    double tilt_ = 0, tiltSpeed_ = 0;           // degrees, degrees per second
    double flip_ = 0;                           // 0..1 along the turn
    GameTime flipTime_;                         // how far into the turn, in whole ticks
    double sentX_ = 0, sentY_ = 0, sentZ_ = 1;  // the reading the runtime was last told
};

}  // namespace kh
