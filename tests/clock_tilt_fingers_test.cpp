// What every backend on a real clock shares: when ticks are due, the keyboard's tilt for a
// player without a sensor, and the bookkeeping of a device's fingers.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "platform/fingers.h"
#include "platform/runtime.h"
#include "platform/tick_scheduler.h"
#include "platform/tilt_emulator.h"

namespace kh {
namespace {

// ---------------------------------------------------------------------------- ticks

TEST(TickScheduler, KeepsExactlyToTheRateHoweverLateItWakes) {
    std::mt19937 rng(7);
    std::uniform_real_distribution<double> late(0, 0.012);  // woken up to 12 ms late
    const double start = 1000.0;
    TickScheduler s(start);
    double now = start;
    long long ticks = 0;
    int most = 0;
    while (now < start + 600) {
        int n = s.due(now, 30);
        ticks += n;
        most = std::max(most, n);
        now = std::max(now, s.nextAt()) + late(rng);
    }
    // Tick k is due at start + k/30: after 600 s every due tick ran, none early, none extra.
    double elapsed = now - start;
    long long expected = static_cast<long long>(std::floor(elapsed * 30 + 1e-9)) + 1;
    EXPECT_NEAR(static_cast<double>(ticks), static_cast<double>(expected), 1);
    EXPECT_LE(most, 1) << "lateness under a period never needs a catch-up tick";
}

TEST(TickScheduler, CatchesUpAFewTicksAfterAStallThenKeepsTime) {
    TickScheduler s(0);
    EXPECT_EQ(s.due(0, 30), 1);
    EXPECT_EQ(s.due(0.01, 30), 0);
    EXPECT_EQ(s.due(5.0, 30), TickScheduler::kMaxCatchUp) << "five seconds lost: a few, no burst";
    EXPECT_EQ(s.due(5.0, 30), 0);
    EXPECT_EQ(s.due(5.0 + 1.0 / 30 - 0.001, 30), 0);
    EXPECT_EQ(s.due(5.0 + 1.0 / 30 + 0.001, 30), 1);
    // Two periods late: one catch-up tick, and the schedule holds.
    double next = s.nextAt();
    EXPECT_EQ(s.due(next + 1.0 / 30 + 0.001, 30), 2);
    EXPECT_NEAR(s.nextAt(), next + 2.0 / 30, 1e-9);
}

TEST(TickScheduler, ARateChangeCountsFromTheLastTick) {
    TickScheduler s(0);
    EXPECT_EQ(s.due(0, 30), 1);
    EXPECT_EQ(s.due(1.0 / 30, 30), 1);  // the last tick at 1/30; then the game asks for 1 a second
    EXPECT_EQ(s.due(0.5, 1), 0);
    EXPECT_NEAR(s.nextAt(), 1.0 / 30 + 1, 1e-9);
    long long ticks = 0;
    for (double t = 0.5; t < 100.5; t += 0.25) ticks += s.due(t, 1);
    EXPECT_EQ(ticks, 100);
    // Back to 30 a second long after the last tick: the next tick comes at once, only one.
    EXPECT_EQ(s.due(100.7, 30), 1);
    EXPECT_EQ(s.due(100.7 + 1.0 / 30 + 1e-6, 30), 1);
}

// ---------------------------------------------------------------------------- tilt

TEST(TiltEmulator, ArrowsTiltEasingInAndOut) {
    TiltEmulator t;
    EXPECT_TRUE(t.level());
    EXPECT_EQ(t.x(), 0);
    EXPECT_EQ(t.z(), 1);
    const Tick tick{30};
    struct Case {
        bool right;
        double sign;  // of x while held: right edge down reads negative
    } cases[] = {{true, -1}, {false, 1}};
    for (auto& c : cases) {
        SCOPED_TRACE(c.right ? "right" : "left");
        c.right ? t.setRight(true) : t.setLeft(true);
        std::vector<double> xs;
        for (int i = 0; i < 60; ++i) {
            t.advance(tick);
            xs.push_back(t.x() * c.sign);
        }
        const double full = std::sin(TiltEmulator::kMaxTiltDegrees * M_PI / 180);
        EXPECT_LT(xs[2], 0.1 * full) << "eases in: a tenth of a second is a small tilt";
        for (size_t i = 1; i < xs.size(); ++i) EXPECT_GE(xs[i], xs[i - 1]);
        EXPECT_NEAR(xs.back(), full, 0.05);
        EXPECT_FALSE(t.level());
        c.right ? t.setRight(false) : t.setLeft(false);
        double prev = xs.back();
        for (int i = 0; i < 45; ++i) {
            t.advance(tick);
            EXPECT_LE(t.x() * c.sign, prev + 1e-12) << "eases out without overshoot";
            EXPECT_GE(t.x() * c.sign, 0);
            prev = t.x() * c.sign;
        }
        EXPECT_TRUE(t.level()) << "back at rest within a second and a half";
        EXPECT_EQ(t.x(), 0);
    }
}

TEST(TiltEmulator, FlipTurnsThePhoneFaceDownInHalfASecond) {
    TiltEmulator t;
    t.flip();
    const Tick tick{30};
    for (int i = 1; i <= 15; ++i) {
        t.advance(tick);
        double len = std::hypot(t.x(), t.y(), t.z());
        EXPECT_NEAR(len, 1, 1e-9) << "a turn, not a change of gravity";
        if (i < 15) {
            EXPECT_GT(t.z(), -1 + 1e-6);
        }
    }
    EXPECT_NEAR(t.z(), -1, 1e-9);
    EXPECT_EQ(t.x(), 0) << "turning over does not roll a ball sideways";
    t.flip();
    for (int i = 0; i < 15; ++i) t.advance(tick);
    EXPECT_NEAR(t.z(), 1, 1e-9);
    EXPECT_TRUE(t.level());
}

// A ball rolled as the tilting rooms roll theirs (x falls by 15 × x-reading every 25 ms update)
// can be brought into a window 33 units wide and left there: a short tap nudges it a little,
// and once a key is let go it soon stops.
TEST(TiltEmulator, ABallCanBeStoppedInANarrowWindow) {
    auto roll = [](double holdSeconds, double& stillAfter) {
        TiltEmulator t;
        t.setRight(true);
        double ball = 0, time = 0, sinceUpdate = 0;
        stillAfter = -1;
        const double tick = 1.0 / 30;
        while (time < 5) {
            if (time >= holdSeconds) t.setRight(false);
            t.advance(Tick{30});
            time += tick;
            for (sinceUpdate += tick; sinceUpdate >= 0.025; sinceUpdate -= 0.025)
                ball -= t.x() * 15;
            if (stillAfter < 0 && time > holdSeconds && t.level()) stillAfter = time - holdSeconds;
        }
        return ball;
    };
    double still = 0;
    double nudge = roll(0.15, still);
    EXPECT_GT(nudge, 0.5);
    EXPECT_LT(nudge, 15) << "a tap moves the ball less than half the window";
    double longer = roll(0.4, still);
    EXPECT_GT(longer, nudge);
    double held = roll(1.0, still);
    EXPECT_LT(held - roll(1.0 - 1.0 / 30, still), 33) << "a tick more or less lands in the window";
    EXPECT_GT(still, 0);
    EXPECT_LT(still, 1.5);
}

// ---------------------------------------------------------------------------- fingers

// A page that loses its fingers (hidden, a cancelled gesture) lifts every one where it was, and
// the next finger down gets the smallest id again and is the pointer.
TEST(Fingers, CancellingLiftsEveryFingerWhereItWas) {
    ArtLibrary lib;
    Runtime rt(lib);
    std::vector<std::string> seen;
    rt.setInputObserver([&](const InputRecord& r) {
        using K = InputRecord::Kind;
        if (r.kind == K::TouchEnd) seen.push_back("end" + std::to_string(r.id));
        if (r.kind == K::TouchMove) seen.push_back("move" + std::to_string(r.id));
    });
    Fingers f(rt);
    f.down(41, {100, 100});
    f.down(7, {900, -5});  // past the edges: held on the screen
    EXPECT_EQ(rt.touches().at(1).x, 800 - 0.001);
    EXPECT_EQ(rt.touches().at(1).y, 0);
    f.move(41, {120, 110});
    f.cancelAll();
    EXPECT_TRUE(rt.touches().empty());
    EXPECT_EQ(f.count(), 0u);
    std::sort(seen.begin(), seen.end());
    EXPECT_EQ(seen, (std::vector<std::string>{"end0", "end1", "move0"})) << "no move on the lift";
    f.down(99, {5, 5});
    EXPECT_EQ(rt.primaryTouch(), 0);
    f.up(99, {5, 5});
    f.up(99, {5, 5});  // already up: nothing
    EXPECT_TRUE(rt.touches().empty());
}

}  // namespace
}  // namespace kh
