// Stage 6, the ice cube, as a player meets it: the matches light the ball, tilting rolls it
// between the runway's buffers, a burning ball held under the grate melts the ice a frame a tick,
// the key drops out and opens the door. Also the taps that must do nothing, the window's edges,
// and the room's accelerometer listener and watcher going with every way out.
#include <algorithm>
#include <cmath>

#include "assets/art/layout.h"
#include "game_test_support.h"
#include "platform/runtime.h"
#include "shell/game.h"
#include "shell/game_host.h"

namespace kh {
namespace {

using Sounds = std::vector<std::string>;

struct IceCubeRoom : test::GameFixture {
    // Boots with stages up to 6 reached and plays from the menu into stage 6; the accelerometer
    // is asked for updates every `intervalMs` until then.
    void enter(double intervalMs = 25) {
        writeStore("kasAlgusJubaOlnud=1\nlevelsUnlocked=7\n");
        boot();
        d->runtime().accelerometer().setRequestedInterval(intervalMs);
        d->tick();
        d->tap("playPanel.playBut");
        ASSERT_TRUE(d->expectScreen("lefkalv6"));
        soundNames();
    }
    double ballX() { return d->get("pall")["x"].asNumber(); }
    double ballTurn() { return d->get("pall")["rotation"].asNumber(); }
    bool tapFails(const std::string& name) { return !d->execute("tap " + name)->ok; }
    int count(const Sounds& sounds, const std::string& name) {
        return static_cast<int>(std::count(sounds.begin(), sounds.end(), name));
    }
    // Three ticks are 100 ms of game time, four updates of the accelerometer at its 25 ms: the
    // phone is held at tilt `ax` for them and then laid flat. The ball moves by 60 * ax.
    void tiltFor3Ticks(double ax) {
        d->tilt(ax, 0, 1);
        d->tick(3);
        d->tilt(0, 0, 1);
    }
    // Takes the matches, selects them and lights the ball.
    void lightTheBall() {
        d->tap("itCH6_2");
        d->tap("asiCH6_2");
        d->tap("pall");
        soundNames();
    }
};

TEST_F(IceCubeRoom, TheSolutionPlaysFromEntryIntoStageSeven) {
    enter(100);
    EXPECT_EQ(d->field("my_accCH6")["value"].asString(), "onAccUpdateCH6");
    EXPECT_EQ(d->runtime().accelerometer().requestedInterval(), 25);
    EXPECT_EQ(ballX(), 150);
    EXPECT_EQ(frame("iceCube"), 1);
    EXPECT_TRUE(visible("itCH6_1"));
    EXPECT_FALSE(d->get("itCH6_1")["pointer"].asBool());

    // The matches from the table light the ball and are used up.
    d->tap("itCH6_2");
    d->tap("asiCH6_2");
    EXPECT_EQ(frame("pesaCH6_2"), 2);
    d->tap("pall");
    EXPECT_EQ(soundNames(), (Sounds{"collectItem", "onFire"}));
    EXPECT_EQ(frame("pall"), 2);
    EXPECT_EQ(frame("ballLight"), 2);
    EXPECT_FALSE(visible("asiCH6_2"));
    EXPECT_EQ(frame("pesaCH6_2"), 1);

    // Tilted right edge down, the ball rolls right and turns clockwise with it, its light going
    // along; it reaches x 330, inside the window under the grate.
    tiltFor3Ticks(-3);  // 150 -> 330
    EXPECT_EQ(ballX(), 330);
    EXPECT_EQ(ballTurn(), 180);
    EXPECT_EQ(d->get("ballLight")["x"].asNumber(), 330);
    EXPECT_TRUE(soundNames().empty());

    // Twenty ticks of melting, then out of the window: the melt pauses there.
    d->tick(20);
    EXPECT_EQ(frame("iceCube"), 21);
    EXPECT_EQ(soundNames(), Sounds(20, "sula"));
    tiltFor3Ticks(-3);  // the first of these ticks still melts
    EXPECT_EQ(ballX(), 510);
    EXPECT_EQ(frame("iceCube"), 22);
    d->tick(30);
    EXPECT_EQ(frame("iceCube"), 22);
    EXPECT_TRUE(tapFails("itCH6_1"));  // frozen in: the key takes no press
    tiltFor3Ticks(2.5);                // back to 360, inside
    EXPECT_EQ(ballX(), 360);
    soundNames();

    // The melt goes on where it stopped, and ends on frame 40 after 39 ticks in all.
    d->tick(17);
    EXPECT_EQ(frame("iceCube"), 39);
    EXPECT_EQ(soundNames(), Sounds(17, "sula"));
    // On the tick the ice reaches frame 40 the phone is tilted hard: the ball rolls away, and
    // the key still drops on the next tick.
    d->tilt(-10, 0, 1);
    d->tick();
    EXPECT_EQ(frame("iceCube"), 40);
    EXPECT_EQ(frame("itCH6_1"), 1);
    EXPECT_EQ(soundNames(), Sounds{"sula"});
    d->tick();
    d->tilt(0, 0, 1);
    EXPECT_EQ(ballX(), 645);
    EXPECT_EQ(soundNames(), Sounds{"votiKukub"});
    EXPECT_TRUE(d->get("itCH6_1")["playing"].asBool());
    EXPECT_TRUE(d->get("itCH6_1")["pointer"].asBool());
    EXPECT_EQ(frame("iceCube"), 40);

    // It lands and stays on its last frame; nothing more melts or drops.
    d->tick(30);
    EXPECT_EQ(frame("itCH6_1"), 22);
    EXPECT_FALSE(d->get("itCH6_1")["playing"].asBool());
    EXPECT_TRUE(soundNames().empty());

    d->tap("itCH6_1");
    d->tap("asiCH6_1");
    d->tap("uksCH6");
    EXPECT_EQ(frame("levelCH6"), 2);
    EXPECT_EQ(soundNames(), (Sounds{"collectItem", "uksAvaneb"}));

    // Walking through: the listener and the watcher go with the cleanup, the interval the visit
    // found comes back, and stage 7 follows on the exit animation's switch frame.
    auto watchers = d->watchers();
    d->tap("uksCH6");
    EXPECT_TRUE(d->field("my_accCH6")["value"].isNull());
    EXPECT_EQ(d->watchers()["accelerometer"].asNumber(), 0);
    EXPECT_EQ(d->runtime().accelerometer().requestedInterval(), 100);
    EXPECT_EQ(d->watchers()["tick"].asNumber(), watchers["tick"].asNumber());  // kuula out, lopp in
    // While the exit animation covers the room, tilting rolls nothing.
    d->tilt(1, 0, 1);
    d->tick(10);
    EXPECT_EQ(ballX(), 645);
    EXPECT_EQ(tickUntilScreen("lefkalv7", 100), 59);
    EXPECT_EQ(num("numberOfButtons"), 8);
    EXPECT_EQ(d->store()["disk"].get("levelsUnlocked")->asNumber(), 8);
}

TEST_F(IceCubeRoom, TheBallStopsAtTheBuffersAndItsTurnStaysWithinAHalfCircle) {
    struct Case {
        const char* what;
        double ax;
        int rounds;  // of three ticks
        double x;
    } cases[] = {
        {"left edge down, onto the left buffer", 1.75, 1, 45},      // 150 - 105: exactly 45
        {"left edge down, pressed on against it", 4, 5, 45},        // would run far past
        {"right edge down, onto the right buffer", -8.25, 1, 645},  // 150 + 495, exactly 645
        {"right edge down, pressed on against it", -4, 6, 645},
    };
    for (auto& c : cases) {
        host.reset();
        enter();
        double turn = 0;
        for (int i = 0; i < c.rounds; ++i) {
            tiltFor3Ticks(c.ax);
            turn -= 60 * c.ax;
            EXPECT_GE(ballX(), 45) << c.what;
            EXPECT_LE(ballX(), 645) << c.what;
        }
        EXPECT_EQ(ballX(), c.x) << c.what;
        EXPECT_EQ(d->get("ballLight")["x"].asNumber(), c.x) << c.what;
        // The turn goes on against the buffer, kept within -180 to 180.
        EXPECT_NEAR(std::remainder(ballTurn() - turn, 360.0), 0, 1e-9) << c.what;
        EXPECT_GE(ballTurn(), -180) << c.what;
        EXPECT_LE(ballTurn(), 180) << c.what;
    }
}

TEST_F(IceCubeRoom, OnlyABurningBallStrictlyInsideTheWindowMeltsTheIce) {
    struct Case {
        const char* what;
        double buffer;  // rolled first against the buffer at this x
        double x;       // then to here
        bool lit;
        bool melts;
    } cases[] = {
        {"burning, on the window's left edge", 45, 328, true, false},
        {"burning, just inside on the left", 45, 330, true, true},
        {"burning, just inside on the right", 645, 360, true, true},
        {"burning, on the window's right edge", 645, 361, true, false},
        {"burning, short of the window", 45, 326.25, true, false},
        {"plain, in the middle of the window", 45, 345, false, false},
    };
    for (auto& c : cases) {
        host.reset();
        enter();
        if (c.lit) lightTheBall();
        tiltFor3Ticks(c.buffer == 45 ? 2 : -10);
        ASSERT_EQ(ballX(), c.buffer) << c.what;
        tiltFor3Ticks((c.buffer - c.x) / 60);
        ASSERT_EQ(ballX(), c.x) << c.what;
        EXPECT_EQ(frame("iceCube"), 1) << c.what;  // it passed through nothing on the way
        soundNames();
        d->tick(10);
        EXPECT_EQ(frame("iceCube"), c.melts ? 11 : 1) << c.what;
        EXPECT_EQ(count(soundNames(), "sula"), c.melts ? 10 : 0) << c.what;
        EXPECT_EQ(frame("itCH6_1"), 1) << c.what;
        EXPECT_TRUE(tapFails("itCH6_1")) << c.what;
    }
}

TEST_F(IceCubeRoom, TheBallCatchesFireOnlyFromTheSelectedMatchesAndOnce) {
    struct Case {
        const char* what;
        std::vector<std::string> setup;
    } cases[] = {
        {"nothing held", {}},
        {"the matches held, not selected", {"itCH6_2"}},
        {"the matches selected and unselected again", {"itCH6_2", "asiCH6_2", "asiCH6_2"}},
    };
    for (auto& c : cases) {
        host.reset();
        enter();
        for (auto& t : c.setup) d->tap(t);
        soundNames();
        d->tap("pall");
        EXPECT_TRUE(soundNames().empty()) << c.what;
        EXPECT_EQ(frame("pall"), 1) << c.what;
        EXPECT_EQ(frame("ballLight"), 1) << c.what;
    }
    // The last case holds the matches: selected now, they light the ball and are gone from the
    // bar, and a second tap on the ball does nothing.
    d->tap("asiCH6_2");
    d->tap("pall");
    EXPECT_EQ(soundNames(), Sounds{"onFire"});
    EXPECT_EQ(frame("pall"), 2);
    EXPECT_TRUE(tapFails("asiCH6_2"));
    d->tap("pall");
    EXPECT_TRUE(soundNames().empty());
    EXPECT_EQ(frame("pall"), 2);
}

TEST_F(IceCubeRoom, LeavingThroughTheOptionsPanelStopsTheRoomAndComingBackStartsItAfresh) {
    for (const char* way : {"valikud.goTo", "valikud.levInside"}) {
        host.reset();
        enter(100);
        auto watchers = d->watchers();
        EXPECT_EQ(watchers["accelerometer"].asNumber(), 1) << way;
        // Midway: the ball lit and held under the grate, the ice half melted, slots used.
        lightTheBall();
        tiltFor3Ticks(-3);
        d->tick(10);
        ASSERT_EQ(frame("iceCube"), 11) << way;
        d->tap("optionsBut");
        d->tap(way);
        EXPECT_EQ(d->watchers()["accelerometer"].asNumber(), 0) << way;
        EXPECT_EQ(d->watchers()["tick"].asNumber(), 0) << way;
        EXPECT_EQ(d->runtime().accelerometer().requestedInterval(), 100) << way;
        // Nothing of the visit runs on: tilting and ticks melt nothing and play nothing.
        soundNames();
        d->tilt(-2, 0, 1);
        d->tick(60);
        d->tilt(0, 0, 1);
        EXPECT_EQ(count(soundNames(), "sula"), 0) << way;

        if (d->screenLabel() == "menuScreen")
            d->tap("playPanel.playBut");
        else
            d->tap("levels.lv6");
        ASSERT_TRUE(d->expectScreen("lefkalv6"));
        EXPECT_EQ(d->watchers()["tick"].asNumber(), watchers["tick"].asNumber()) << way;
        EXPECT_EQ(d->watchers()["accelerometer"].asNumber(), 1) << way;
        EXPECT_EQ(d->field("my_accCH6")["value"].asString(), "onAccUpdateCH6") << way;
        EXPECT_EQ(d->runtime().accelerometer().requestedInterval(), 25) << way;
        EXPECT_EQ(ballX(), 150) << way;
        EXPECT_EQ(ballTurn(), 0) << way;
        EXPECT_EQ(frame("pall"), 1) << way;
        EXPECT_EQ(frame("ballLight"), 1) << way;
        EXPECT_EQ(frame("iceCube"), 1) << way;
        EXPECT_EQ(frame("itCH6_1"), 1) << way;
        EXPECT_FALSE(d->get("itCH6_1")["pointer"].asBool()) << way;
        EXPECT_TRUE(visible("itCH6_2")) << way;
        EXPECT_FALSE(visible("asiCH6_1")) << way;
        EXPECT_FALSE(visible("asiCH6_2")) << way;
        for (int k = 1; k <= 3; ++k) EXPECT_EQ(frame("pesaCH6_" + std::to_string(k)), 1) << way;
        EXPECT_EQ(root().screenObject("kogumCH6")->numChildren(), 0u) << way;
        // One listener rolls the ball, not two: 60 * 1 to the left.
        tiltFor3Ticks(1);
        EXPECT_EQ(ballX(), 90) << way;
    }
}

TEST_F(IceCubeRoom, EveryTapTargetIsFingerSizedAndClearOfTheBanner) {
    namespace L = kh::art::layout;
    enter();
    lightTheBall();
    const Rect screen{0, 0, L::kScreenW, L::kScreenH};
    auto check = [&](const std::string& name, const std::string& when) {
        auto o = root().screenObject(name);
        ASSERT_TRUE(o) << name;
        Rect box = o->worldMatrix().applyToRect(o->selfBounds());
        EXPECT_GE(box.w, L::kMinTap) << name << " " << when;
        EXPECT_GE(box.h, L::kMinTap) << name << " " << when;
        EXPECT_TRUE(box.intersected(L::kBanner).empty()) << name << " " << when;
        EXPECT_TRUE(box.intersected(L::kTray).empty()) << name << " " << when;
        EXPECT_EQ(box.intersected(screen).w, box.w) << name << " " << when;
    };
    check("uksCH6", "entry");
    check("itCH6_2", "entry");
    // The ball at both buffers, then melting the ice and the key landed before the grate.
    tiltFor3Ticks(2);
    check("pall", "on the left buffer");
    tiltFor3Ticks(-10);
    check("pall", "on the right buffer");
    tiltFor3Ticks((645 - 345) / 60.0);
    ASSERT_EQ(ballX(), 345);
    d->tick(39 + 1 + 30);
    ASSERT_EQ(frame("itCH6_1"), 22);
    check("itCH6_1", "landed");
    check("pall", "under the grate");
}

}  // namespace
}  // namespace kh
