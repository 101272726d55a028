#pragma once
// When a backend on a real clock (the desktop's loop, the browser's animation frames) runs its
// ticks: exactly `rate` a second on average, counted from a fixed start so no rounding or late
// wake-up accumulates into drift. After a stall (a dragged window, a suspended laptop, a page the
// browser stopped drawing) at most a few catch-up ticks run and the rest of the lost time is let
// go, so the game never races through a burst of ticks. Times are seconds on a steady clock.
namespace kh {

class TickScheduler {
  public:
    static constexpr int kMaxCatchUp = 3;

    explicit TickScheduler(double now) : base_(now), last_(now) {}

    // How many ticks are due at `now` at `rate` ticks a second (0 to kMaxCatchUp); they count
    // as run. A change of rate takes effect from the last tick: the next one comes one new
    // period after it, or at once if that moment has passed.
    int due(double now, int rate);
    // When the next tick is due (at `rate`, as last given to due()).
    double nextAt() const { return base_ + static_cast<double>(count_) / rate_; }
    double secondsUntilNext(double now) const {
        double s = nextAt() - now;
        return s > 0 ? s : 0;
    }
    int rate() const { return rate_; }

  private:
    double base_;  // the schedule's start: tick k is due at base_ + k / rate_
    long long count_ = 0;
    double last_;   // when the last tick was due
    int rate_ = 0;  // 0 until the first call
};

}  // namespace kh
