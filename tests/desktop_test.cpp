// The desktop backend's parts: the mouse and touch fingers, the window size, and a run of the
// whole backend on SDL's window-less video driver.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "platform/runtime.h"
#include "platform/sdl/desktop_backend.h"
#include "platform/sdl/desktop_input.h"
#include "support/test_scene.h"

namespace kh {
namespace {

// ---------------------------------------------------------------------------- fingers

struct InputFixture : ::testing::Test {
    InputFixture() : rt(lib), input(rt) {
        // Two records are kept: seen holds the input the runtime was given, without its ticks, and
        // log holds the events the root clip received. Comparing them shows which fingers act as
        // the pointer.
        rt.setInputObserver([this](const InputRecord& r) {
            if (r.kind != InputRecord::Kind::Tick) seen.push_back(r);
        });
        rt.root().on(EventType::Press, "t", [this](Event&) { log += "press "; });
        rt.root().on(EventType::Release, "t", [this](Event&) { log += "release "; });
        rt.root().on(EventType::ScreenLeave, "t", [this](Event&) { log += "leave "; });
        rt.root().on(EventType::ScreenEnter, "t", [this](Event&) { log += "enter "; });
    }
    // Turns the recorded input into words and then empties the record, so each call returns only
    // what happened since the one before. The id is added only when it is 0 or more: a finger
    // gives "begin0", a hovering mouse just "hover".
    std::string kinds() {
        std::string s;
        for (auto& r : seen) {
            using K = InputRecord::Kind;
            const char* n = r.kind == K::TouchBegin     ? "begin"
                            : r.kind == K::TouchMove    ? "move"
                            : r.kind == K::TouchEnd     ? "end"
                            : r.kind == K::PointerMove  ? "hover"
                            : r.kind == K::PointerLeave ? "leave"
                            : r.kind == K::PointerEnter ? "enter"
                                                        : "other";
            s += n;
            if (r.id >= 0) s += std::to_string(r.id);
            s += " ";
        }
        seen.clear();
        return s;
    }
    // Members are built in the order they are declared. The runtime needs the library and the
    // input needs the runtime, so these three must keep this order.
    ArtLibrary lib;
    Runtime rt;
    DesktopInput input;
    std::vector<InputRecord> seen;
    std::string log;
};

TEST_F(InputFixture, TheLeftButtonIsAFingerThatStaysOnTheScreen) {
    // The second argument says whether the point lies on the picture or in the bar beside it.
    input.mouseMove({100, 100}, true);
    input.leftDown({100, 100}, true);
    input.mouseMove({300, 200}, true);
    input.mouseMove({900, 200}, false);  // dragged off the picture, into the bar
    EXPECT_NEAR(rt.touches().at(0).x, 800, 0.01) << "held at the screen's edge";
    input.leftUp({900, 200}, false);
    // The move before the press is a hover, and both drags are moves of finger 0. The release in
    // the bar ends the finger first, and only then does the pointer leave.
    EXPECT_EQ(kinds(), "hover begin0 move0 move0 end0 leave ");
    EXPECT_EQ(log, "press release leave ");
    EXPECT_TRUE(rt.touches().empty());
    input.leftDown({-20, 10}, false);  // a press on the bar is no finger
    EXPECT_TRUE(rt.touches().empty());
    input.leftUp({-20, 10}, false);
    input.mouseMove({50, 50}, true);
    // The press and release in the bar left no record; coming back gives an enter before the
    // hover.
    EXPECT_EQ(kinds(), "enter hover ");
}

TEST_F(InputFixture, LeavingTheWindowWhileHeldWaitsForTheRelease) {
    input.leftDown({10, 10}, true);
    input.mouseLeftWindow();
    // While the button is held, the pointer counts as inside, so a drag is not cut short. The
    // leave is remembered and sent after the release, even though that release is on the picture.
    EXPECT_TRUE(rt.pointerInside());
    input.leftUp({10, 10}, true);
    EXPECT_FALSE(rt.pointerInside());
    // The pointer has already left, so this second call adds no further "leave".
    input.mouseLeftWindow();
    EXPECT_EQ(kinds(), "begin0 end0 leave ");
}

TEST_F(InputFixture, RightClicksParkFingersForAMousePlayer) {
    input.rightClick({100, 100}, true);
    input.rightClick({200, 100}, true);
    input.rightClick({300, 100}, true);
    ASSERT_EQ(rt.touches().size(), 3u);
    EXPECT_EQ(rt.primaryTouch(), 0) << "the first finger down is the pointer";
    // Parked fingers hold ids 0 to 2, so the left button gets id 3, the smallest free one.
    input.leftDown({500, 300}, true);  // the fourth finger
    EXPECT_EQ(rt.touches().size(), 4u);
    input.mouseMove({520, 300}, true);
    input.leftUp({520, 300}, true);
    EXPECT_EQ(kinds(), "begin0 begin1 begin2 begin3 move3 end3 ");
    EXPECT_EQ(log, "press ") << "only the first finger presses";
    // About 14 units from the finger parked at (200, 100), which is close enough to lift it
    // instead of adding a new one.
    input.rightClick({210, 110}, true);  // near the second: lifts it
    EXPECT_EQ(rt.touches().size(), 2u);
    EXPECT_EQ(input.parked().size(), 2u);
    // The nearest parked finger is about 158 units away, so a new one is added, and it takes id 1
    // from the finger just lifted.
    input.rightClick({250, 250}, true);  // far from both: one more, on the freed id
    EXPECT_EQ(kinds(), "end1 begin1 ");
    input.mouseMove({10, 10}, true);  // fingers are down: hovering does not move the pointer
    EXPECT_EQ(kinds(), "");
    // The first click lifts finger 0, the pointer, and gives the only release. The other two go up
    // without an event in the log.
    for (auto at : {Point{100, 100}, Point{300, 100}, Point{250, 250}}) input.rightClick(at, true);
    EXPECT_TRUE(rt.touches().empty());
    EXPECT_EQ(log, "press release ");
}

TEST_F(InputFixture, TouchscreenFingersGetTheSmallestFreeIds) {
    input.fingerDown(9000001, {10, 10});
    input.fingerDown(9000002, {20, 20});
    input.fingerMove(9000002, {25, 20});
    input.fingerUp(9000001, {10, 10});
    input.fingerDown(9000003, {30, 30});
    input.fingerUp(9000002, {26, 22});
    input.fingerUp(9000003, {30, 30});
    input.fingerUp(9000003, {30, 30});  // already up: nothing
    // The third finger reuses id 0, free since the first went up. Finger 1 goes up at (26, 22)
    // after it was last seen at (25, 20), so a move comes before its end; the others go up where
    // they were and give no move.
    EXPECT_EQ(kinds(), "begin0 begin1 move1 end0 begin0 move1 end1 end0 ");
}

// ---------------------------------------------------------------------------- the window

TEST(DesktopWindow, IsTheLargestHalfStepOf800x480ThatFits) {
    struct Case {
        int dw, dh, w, h;
    } cases[] = {{1920, 1080, 1600, 960},  {1600, 1000, 1600, 960}, {1366, 768, 1200, 720},
                 {1280, 800, 1200, 720},   {1024, 768, 800, 480},   {3840, 2160, 3200, 1920},
                 {2560, 1440, 2000, 1200}, {640, 480, 400, 240},    {300, 200, 400, 240}};
    // Sizes go in steps of 400 by 240. The full width may be used, as 1600 of 1600, but not the
    // full height: at 2560x1440 the 2400x1440 step is passed over for 2000x1200. A desktop smaller
    // than one step still gets 400x240.
    for (auto& c : cases) {
        WindowSize s = bestWindowSize(c.dw, c.dh);
        EXPECT_EQ(s.w, c.w) << c.dw << "x" << c.dh;
        EXPECT_EQ(s.h, c.h) << c.dw << "x" << c.dh;
    }
}

TEST(DesktopDataDirectory, FollowsTheXdgRuleAnEmptyVariableIncluded) {
    std::string home = ::testing::TempDir() + "keyhole_home";
    std::filesystem::remove_all(home);
    std::filesystem::create_directories(home);
    const char* oldHome = std::getenv("HOME");
    const char* oldXdg = std::getenv("XDG_DATA_HOME");
    // The values are copied because setenv may invalidate what getenv returned. Later the old
    // pointers are only compared with null, to tell an unset variable from an empty one.
    std::string keepHome = oldHome ? oldHome : "", keepXdg = oldXdg ? oldXdg : "";
    setenv("HOME", home.c_str(), 1);
    struct Case {
        const char* xdg;  // null: unset
        std::string want;
    };
    // The table below keeps a pointer into this string, so it must outlive the loop.
    std::string xdgDir = home + "/xdg";
    Case cases[] = {{nullptr, home + "/.local/share/keyhole/"},
                    {"", home + "/.local/share/keyhole/"},  // empty counts as unset, not as "/"
                    {"relative/dir", home + "/.local/share/keyhole/"},
                    {xdgDir.c_str(), xdgDir + "/keyhole/"}};
    for (auto& c : cases) {
        if (c.xdg)
            setenv("XDG_DATA_HOME", c.xdg, 1);
        else
            unsetenv("XDG_DATA_HOME");
        std::string dir = desktopDataDirectory();
        EXPECT_EQ(dir, c.want) << (c.xdg ? c.xdg : "(unset)");
        // The home directory starts empty, so the function has to create the directories and not
        // just name them.
        EXPECT_TRUE(std::filesystem::is_directory(dir));
    }
    // A variable that was unset is removed again instead of being left empty, so later tests find
    // the environment as it was.
    if (oldHome)
        setenv("HOME", keepHome.c_str(), 1);
    else
        unsetenv("HOME");
    if (oldXdg)
        setenv("XDG_DATA_HOME", keepXdg.c_str(), 1);
    else
        unsetenv("XDG_DATA_HOME");
    std::filesystem::remove_all(home);
}

// The whole backend on SDL's window-less video driver: it opens, paces its ticks, draws the
// tree at the window's size and closes.
TEST(DesktopBackendRun, TicksAtTheRateAndDrawsTheTreeAtTheWindowSize) {
    // This has to be set before SDL starts its video, which is when the driver is chosen.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    ArtLibrary lib;
    addBusyScreenArt(lib);
    Runtime rt(lib);
    BusyScreen busy = buildBusyScreen(lib);
    rt.screenLayer()->addChild(busy.root);
    int ticksSeen = 0;
    rt.root().on(EventType::Tick, "count", [&](Event&) { ++ticksSeen; });

    DesktopConfig config;
    config.windowW = 1000;
    config.windowH = 600;
    config.arch = "ARM";
    config.quitAfterTicks = 15;
    bool started = false, stopped = false;
    // True only if the callback gets this very runtime before the first tick has run.
    config.onStart = [&](Runtime& r) { started = &r == &rt && ticksSeen == 0; };
    config.onStop = [&](Runtime&) { stopped = ticksSeen == 15; };
    DesktopBackend desktop(rt, config);
    // The architecture is already in place before run, from building the backend alone.
    EXPECT_EQ(rt.lifecycle().architecture(), "ARM");

    auto t0 = std::chrono::steady_clock::now();
    ASSERT_EQ(desktop.run(), 0);
    double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    EXPECT_TRUE(started);
    EXPECT_TRUE(stopped);
    DesktopBackend::Stats s = desktop.stats();
    EXPECT_EQ(s.ticks, 15u);
    // Fifteen ticks have 14 gaps between them, about 0.467 seconds at 30 a second, less 10 ms of
    // tolerance. There is no upper limit, so a slow machine does not fail the test.
    EXPECT_GE(took, 14.0 / 30 - 0.01) << "ticks are paced, not run in a burst";
    EXPECT_EQ(s.pixelW, 1000);
    EXPECT_EQ(s.pixelH, 600);
    EXPECT_GE(s.framesDrawn, 1u);
    EXPECT_LE(s.framesDrawn, 2u) << "a screen at rest is drawn once (and again for the tilt)";
    EXPECT_GE(s.presents, 1u);
    EXPECT_TRUE(s.emulatedTilt);
    std::string png = ::testing::TempDir() + "keyhole_desktop_frame.png";
    // The run is over by now, yet the last frame must still be there to write.
    EXPECT_TRUE(desktop.writeFrame(png));
    std::remove(png.c_str());
}

}  // namespace
}  // namespace kh
