// The runtime's core: hit testing of objects scaled to nothing, and the time sources that run
// with every tick.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "platform/ads.h"
#include "platform/game_time.h"
#include "platform/runtime.h"
#include "test_support.h"

namespace kh {
namespace {

struct RuntimeCore : ::testing::Test {
    ArtLibrary lib;
    Runtime rt{lib};
    RuntimeCore() { lib.add(test::boxArt("box", 100, 100)); }
    ObjPtr add(const ObjPtr& parent, const std::string& name, double x, double y) {
        ObjPtr o = lib.create("box");
        o->setName(name);
        o->setPosition(x, y);
        parent->addChild(o);
        return o;
    }
};

TEST_F(RuntimeCore, ObjectScaledToNothingIsNotHitNorAreItsChildren) {
    struct Case {
        double sx, sy;
        bool hit;
    } cases[] = {{1, 1, true}, {0, 1, false}, {1, 0, false}, {0, 0, false}, {-1, -1, true}};
    for (const Case& c : cases) {
        rt.screenLayer()->removeAllChildren();
        ObjPtr parent = add(rt.screenLayer(), "parent", 300, 200);
        parent->setPointerEnabled(false);
        ObjPtr child = add(parent, "child", 0, 0);
        parent->setScaleX(c.sx);
        parent->setScaleY(c.sy);
        // The child's own origin maps from wherever the parent's origin is; a press far from
        // anything drawn must not reach it.
        EXPECT_FALSE(rt.hitTest({700, 50})) << c.sx << " " << c.sy;
        Point inside = c.sx < 0 ? Point{250, 150} : Point{350, 250};
        EXPECT_EQ(rt.hitTest(inside) == child, c.hit) << c.sx << " " << c.sy;
    }
}

TEST_F(RuntimeCore, TimeSourcesRunWhileTheirSubscriptionIsKept) {
    std::vector<std::string> log;
    std::vector<TimeSubscription> added;
    TimeSubscription second;
    TimeSubscription first = rt.addTimeSource([&](Tick) {
        log.push_back("first");
        // Attaching sources during a tick (enough to move the runtime's list) runs them from the
        // next tick on; detaching one whose turn has not come skips it.
        if (added.empty()) {
            for (int i = 0; i < 64; ++i)
                added.push_back(rt.addTimeSource([&log](Tick) { log.push_back("added"); }));
            second.reset();
        }
    });
    second = rt.addTimeSource([&](Tick) { log.push_back("second"); });
    rt.tick();
    EXPECT_EQ(log, std::vector<std::string>{"first"});
    log.clear();
    rt.tick();
    EXPECT_EQ(log.size(), 65u);
    log.clear();
    first.reset();
    added.clear();
    TimeSubscription moved = rt.addTimeSource([&](Tick) { log.push_back("moved"); });
    TimeSubscription kept = std::move(moved);
    rt.tick();
    EXPECT_EQ(log, std::vector<std::string>{"moved"});
}

TEST_F(RuntimeCore, AdvertServicesDestroyedBeforeTheRuntimeAreNotTicked) {
    {
        AdServices ads(rt, DisplayObject::makeContainer("adverts"), {"banner", {"one"}, {}});
        ASSERT_TRUE(ads.startInterstitial(std::string(24, 'a'), std::string(40, 'b')));
        ads.showInterstitial();
        rt.tick();
    }
    for (int i = 0; i < 200; ++i) rt.tick();  // reached freed services before
}

TEST_F(RuntimeCore, SubscriptionMayOutliveTheRuntime) {
    auto shortLived = std::make_unique<Runtime>(lib);
    int runs = 0;
    TimeSubscription s = shortLived->addTimeSource([&](Tick) { ++runs; });
    shortLived->tick();
    shortLived.reset();
    s.reset();
    EXPECT_EQ(runs, 1);
}

TEST_F(RuntimeCore, AccelerometerUpdatesFallOnWholeIntervalsAtAnyRate) {
    for (int i = 0; i < 30 * 3600; ++i) rt.tick();  // an hour in, counting starts at attaching
    std::vector<double> stamps;
    rt.accelerometer().setRequestedInterval(100);
    rt.accelerometer().attach("probe",
                              [&](AccelerometerEvent& e) { stamps.push_back(e.timestampMs); });
    std::vector<size_t> perTick;
    for (int i = 0; i < 9; ++i) {
        size_t before = stamps.size();
        rt.tick();
        perTick.push_back(stamps.size() - before);
    }
    EXPECT_EQ(perTick, (std::vector<size_t>{0, 0, 1, 0, 0, 1, 0, 0, 1}));
    rt.setTickRate(1);
    rt.tick();  // a second in the background: ten updates at once
    EXPECT_EQ(stamps.size(), 13u);
    ASSERT_FALSE(stamps.empty());
    EXPECT_EQ(stamps.back(), 3600 * 1000.0 + 1300);
    rt.setTickRate(30);
    rt.accelerometer().setRequestedInterval(50);  // counted on from the last update
    for (int i = 0; i < 3; ++i) rt.tick();
    EXPECT_EQ(stamps.size(), 15u);
    EXPECT_EQ(stamps.back(), 3600 * 1000.0 + 1400);
}

TEST(GameTime, WholeTicksAddUpExactlyAtAnyRate) {
    struct Case {
        int ticksAt30, ticksAt1;
        long long ms;
    } cases[] = {{30, 0, 1000}, {15, 1, 1500}, {45, 2, 3500}, {30 * 3600 * 10, 0, 36'000'000}};
    for (const Case& c : cases) {
        GameTime t;
        for (int i = 0; i < c.ticksAt30; ++i) t += Tick{30};
        for (int i = 0; i < c.ticksAt1; ++i) t += Tick{1};
        EXPECT_EQ(t, GameTime::fromMs(c.ms)) << c.ticksAt30 << " " << c.ticksAt1;
        EXPECT_EQ(t.ms(), static_cast<double>(c.ms)) << c.ticksAt30 << " " << c.ticksAt1;
    }
    EXPECT_LT(GameTime::fromMs(33), [] { return GameTime() += Tick{30}; }());
    EXPECT_GT(GameTime::fromMs(34), [] { return GameTime() += Tick{30}; }());
    // Ticks taken off again return to nothing exactly; the accelerometer's clock runs on these.
    GameTime t;
    for (int i = 0; i < 7; ++i) t += Tick{30};
    t += Tick{1};
    t -= Tick{1};
    for (int i = 0; i < 7; ++i) t -= Tick{30};
    EXPECT_TRUE(t.zero());
    EXPECT_EQ(t.ms(), 0);
}

}  // namespace
}  // namespace kh
