#pragma once
// Game time in whole ticks. A tick is 1/rate of a second (30 a second while active, 1 a second in
// the background); time is kept as an exact fraction of a second, so thirty ticks at 30 a second
// are one second exactly however long the game has run, and nothing compares sums of 1000/30 ms
// within an epsilon.
#include <compare>
#include <numeric>

namespace kh {

// One tick: 1/perSecond of a second of game time.
struct Tick {
    int perSecond = 30;
    double ms() const { return 1000.0 / perSecond; }
    double seconds() const { return 1.0 / perSecond; }
};

// A span of game time, exact: whole ticks at the rates they ran at.
class GameTime {
  public:
    GameTime() = default;
    static GameTime fromMs(long long ms) { return GameTime(ms, 1000); }

    GameTime& operator+=(Tick t) { return add(1, t.perSecond > 0 ? t.perSecond : 1); }
    GameTime& operator-=(Tick t) { return add(-1, t.perSecond > 0 ? t.perSecond : 1); }
    GameTime operator-(const GameTime& o) const {
        GameTime r = *this;
        return r.add(-o.num_, o.den_);
    }
    // Rounded once from the exact value, so it never drifts.
    double ms() const { return static_cast<double>(num_) * 1000.0 / static_cast<double>(den_); }
    double seconds() const { return static_cast<double>(num_) / static_cast<double>(den_); }
    bool zero() const { return num_ == 0; }

    friend bool operator==(const GameTime& a, const GameTime& b) {
        return a.num_ == b.num_ && a.den_ == b.den_;  // both kept in lowest terms
    }
    friend std::strong_ordering operator<=>(const GameTime& a, const GameTime& b) {
        return a.num_ * b.den_ <=> b.num_ * a.den_;
    }

  private:
    GameTime(long long num, long long den) : num_(num), den_(den) { reduce(); }
    GameTime& add(long long num, long long den) {
        long long l = std::lcm(den_, den);
        num_ = num_ * (l / den_) + num * (l / den);
        den_ = l;
        reduce();
        return *this;
    }
    void reduce() {
        long long g = std::gcd(num_, den_);
        if (g > 1) num_ /= g, den_ /= g;
        if (num_ == 0) den_ = 1;
    }

    long long num_ = 0, den_ = 1;  // seconds = num_ / den_
};

}  // namespace kh
