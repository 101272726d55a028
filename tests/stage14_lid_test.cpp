// Stage 14, the jack-in-the-box, as a player meets it: five full turns of the phone from entry
// to stage 15, the fifth opening the door with no streamers; half turns, raises without a close
// and a jittering sensor that count nothing more than the real turns; the desktop's F key doing
// the turning; a room that is deaf to tilting once the door is open; and the accelerometer let
// go on every way out, the room starting afresh after a detour through the options panel.
#include <functional>
#include <string>
#include <vector>

#include "framework/stage.h"
#include "game_test_support.h"
#include "platform/runtime.h"
#include "platform/tilt_emulator.h"
#include "shell/game.h"
#include "shell/game_host.h"
#include "stages/14_lid/lid.h"

namespace kh {
namespace {

using Sounds = std::vector<std::string>;
namespace room = kh::stages::lid;

// Ticks to hold the phone one way: long enough for the lid to travel all the way (nine updates
// of 25 ms) and for the watcher to see it resting there.
constexpr int kHold = 12;

struct Lid : test::GameFixture {
    void enter() { enterStage(14, 100); }
    game::StageUnit& unit() { return root().stages().stage(14); }
    Accelerometer& acc() { return root().runtime().accelerometer(); }
    double lid() { return d->get("kaas")["scaleX"].asNumber(); }
    int closes() { return static_cast<int>(num("arvutamine")); }

    // The phone held with its face at z (1 face up, -1 face down) for `ticks` ticks.
    void hold(double z, int ticks) {
        d->tilt(0, 0, z);
        d->tick(ticks);
    }
    // A sensor that trembles about `centre`, a reading either side of it on alternate ticks.
    void wobble(double centre, double amplitude, int ticks) {
        for (int i = 0; i < ticks; ++i) {
            d->tilt(0, 0, centre + (i % 2 ? -amplitude : amplitude));
            d->tick();
        }
    }
    void fullTurn() {
        hold(-1, kHold);
        hold(1, kHold);
    }

    // The room as every entry finds it.
    void expectInitialScene(const std::string& why) {
        EXPECT_DOUBLE_EQ(lid(), room::kLidShut) << why;
        EXPECT_DOUBLE_EQ(d->get("kaas")["scaleY"].asNumber(), room::kLidShut) << why;
        EXPECT_TRUE(flag("vastas")) << why;
        EXPECT_EQ(closes(), 0) << why;
        EXPECT_FALSE(visible("kopp1")) << why;
        EXPECT_FALSE(visible("kopp2")) << why;
        EXPECT_EQ(frame("tally"), 1) << why;
        EXPECT_EQ(frame("levelCH9"), 1) << why;
        for (int k = 1; k <= 3; ++k) EXPECT_EQ(frame("pesaCH9_" + std::to_string(k)), 1) << why;
        EXPECT_EQ(d->field("my_accCH9")["value"].asString(), "onAccUpdateCH9") << why;
        EXPECT_EQ(d->watchers()["accelerometer"].asNumber(), 1) << why;
        EXPECT_EQ(acc().requestedInterval(), 25) << why;
    }
};

TEST_F(Lid, FiveFullTurnsOpenTheDoorAndItLeadsToStageFifteen) {
    enter();
    expectInitialScene("entry");
    d->tap("uksCH9");
    EXPECT_EQ(soundNames(), Sounds{"uksKinni"});

    for (int turn = 1; turn <= 5; ++turn) {
        hold(-1, kHold);
        EXPECT_DOUBLE_EQ(lid(), room::kLidRaised) << turn;
        EXPECT_FALSE(flag("vastas")) << turn;
        EXPECT_TRUE(soundNames().empty()) << turn;
        hold(1, kHold);
        EXPECT_DOUBLE_EQ(lid(), room::kLidShut) << turn;
        if (turn < 5) {
            EXPECT_EQ(soundNames(), Sounds{"cracker"}) << turn;
            EXPECT_EQ(closes(), turn);
            EXPECT_TRUE(flag("vastas")) << turn;
            EXPECT_EQ(frame("tally"), turn + 1);
            for (const char* burst : {"kopp1", "kopp2"}) {
                EXPECT_TRUE(visible(burst)) << turn;
                EXPECT_TRUE(d->get(burst)["playing"].asBool()) << turn;
            }
            EXPECT_EQ(frame("levelCH9"), 1) << turn;
        }
        if (turn == 4) {
            // Still shut: the door only rattles. The bursts go when they have played out.
            soundNames();
            d->tap("uksCH9");
            EXPECT_EQ(soundNames(), Sounds{"uksKinni"});
            EXPECT_EQ(frame("levelCH9"), 1);
            d->tick(room::kBurstFrames);
            EXPECT_FALSE(visible("kopp1"));
            EXPECT_FALSE(visible("kopp2"));
        }
    }
    // The fifth close opens the door, with no streamers and no cracker, and lets go of the
    // accelerometer and the watcher.
    EXPECT_EQ(soundNames(), Sounds{"uksAvaneb"});
    EXPECT_EQ(frame("levelCH9"), 2);
    EXPECT_EQ(closes(), 4);
    EXPECT_EQ(frame("tally"), room::kTallyMarks + 1);
    EXPECT_FALSE(visible("kopp1"));
    EXPECT_FALSE(visible("kopp2"));
    EXPECT_EQ(d->watchers()["accelerometer"].asNumber(), 0);
    EXPECT_TRUE(d->field("my_accCH9")["value"].isNull());

    // Turning the phone now changes nothing.
    double watchers = d->watchers()["tick"].asNumber();
    hold(-1, 40);
    fullTurn();
    EXPECT_DOUBLE_EQ(lid(), room::kLidShut);
    EXPECT_TRUE(soundNames().empty());
    EXPECT_EQ(closes(), 4);
    EXPECT_EQ(d->watchers()["tick"].asNumber(), watchers);

    d->tap("uksCH9");
    EXPECT_EQ(tickUntilScreen("lefkalv15", 100), 69);
    EXPECT_EQ(num("numberOfButtons"), 16);
    EXPECT_EQ(d->store()["disk"].get("levelsUnlocked")->asNumber(), 16);
    EXPECT_EQ(unit().attachedCount(), 0u);
    EXPECT_FALSE(acc().handlers().has("onAccUpdateCH9"));
}

TEST_F(Lid, OnlyTheWholeWayUpAndTheWholeWayDownCounts) {
    // Each case moves the phone, then says what has been counted; a real turn afterwards must
    // still count exactly one more, so nothing was lost or locked up either.
    struct Case {
        const char* what;
        std::function<void(Lid&)> moves;
        int counted;
        bool raisedSinceClose;  // !vastas
    } cases[] = {
        {"five half turns",
         [](Lid& t) {
             for (int i = 0; i < 5; ++i) t.hold(-1, 4), t.hold(1, kHold);
         },
         0, false},
        {"held on its edge, half raised", [](Lid& t) { t.hold(-1, 4), t.hold(0, 300); }, 0, false},
        {"raised and held up", [](Lid& t) { t.hold(-1, kHold), t.hold(-1, 300); }, 0, true},
        {"raised, lowered halfway, raised again",
         [](Lid& t) {
             for (int i = 0; i < 5; ++i) t.hold(-1, kHold), t.hold(1, 3);
         },
         0, true},
        {"jitter about level-on-edge, from shut", [](Lid& t) { t.wobble(0, 0.5, 600); }, 0, false},
        {"jitter about level-on-edge, half raised",
         [](Lid& t) { t.hold(-1, 4), t.wobble(0, 0.5, 600); }, 0, false},
        {"jitter at the top clamp", [](Lid& t) { t.hold(-1, kHold), t.wobble(-0.05, 0.6, 600); }, 0,
         true},
        {"jitter at the bottom clamp after a real turn",
         [](Lid& t) { t.fullTurn(), t.wobble(0.05, 0.6, 600); }, 1, false},
        {"jitter at both clamps around two real turns",
         [](Lid& t) {
             for (int i = 0; i < 2; ++i) {
                 t.hold(-1, kHold), t.wobble(-0.05, 0.6, 200);
                 t.hold(1, kHold), t.wobble(0.05, 0.6, 200);
             }
         },
         2, false},
    };
    for (auto& c : cases) {
        host.reset();
        enter();
        c.moves(*this);
        EXPECT_EQ(closes(), c.counted) << c.what;
        EXPECT_EQ(!flag("vastas"), c.raisedSinceClose) << c.what;
        Sounds expected(c.counted, "cracker");
        EXPECT_EQ(soundNames(), expected) << c.what;
        EXPECT_EQ(frame("tally"), c.counted + 1) << c.what;
        // A real turn from wherever the lid was left counts one.
        fullTurn();
        EXPECT_EQ(closes(), c.counted + 1) << c.what;
        EXPECT_EQ(soundNames(), Sounds{"cracker"}) << c.what;
        EXPECT_EQ(frame("levelCH9"), 1) << c.what;
    }
}

TEST_F(Lid, TheDesktopsFKeyTurnsThePhoneOverAndBack) {
    // The keyboard's tilt as the desktop feeds it: the emulator moves on a tick, then the
    // runtime reads it and ticks. F is pressed once to turn face down and once to turn back.
    struct Case {
        const char* what;
        int faceDownTicks, faceUpTicks;  // between the presses
        int counted;
        bool open;
    } cases[] = {
        {"five slow turns", 20, 20, 4, true},
        {"five hasty turns, let go before the lid is up", 8, 20, 0, false},
    };
    for (auto& c : cases) {
        host.reset();
        enter();
        TiltEmulator phone;
        auto run = [&](int ticks) {
            for (int i = 0; i < ticks; ++i) {
                phone.advance(Tick{30});
                d->tilt(phone.x(), phone.y(), phone.z());
                d->tick();
            }
        };
        for (int turn = 0; turn < 5; ++turn) {
            phone.flip();
            run(c.faceDownTicks);
            phone.flip();
            run(c.faceUpTicks);
        }
        EXPECT_EQ(closes(), c.counted) << c.what;
        EXPECT_EQ(frame("levelCH9"), c.open ? 2 : 1) << c.what;
        Sounds expected(c.counted, "cracker");
        if (c.open) expected.push_back("uksAvaneb");
        EXPECT_EQ(soundNames(), expected) << c.what;
    }
}

TEST_F(Lid, LeavingThroughTheOptionsPanelLetsTheAccelerometerGoAndComingBackStartsAfresh) {
    struct Case {
        const char* way;  // valikud.goTo (menu) or valikud.levInside (select)
        int turns;        // full turns made before leaving
        bool raised;      // and the lid left standing up
    } cases[] = {
        {"valikud.goTo", 2, true}, {"valikud.levInside", 1, false},  // left while the streamers fly
    };
    for (auto& c : cases) {
        host.reset();
        // What the menu had asked of the accelerometer comes back when the room is left.
        writeStore("kasAlgusJubaOlnud=1\nlevelsUnlocked=15\n");
        boot();
        d->tick();
        acc().setRequestedInterval(100);
        d->tap("playPanel.playBut");
        ASSERT_TRUE(d->expectScreen("lefkalv14"));
        d->tick(100);
        // How far the lid rises in three ticks face down, with the room's one listener.
        hold(-1, 3);
        double rise = lid() - room::kLidShut;
        ASSERT_GT(rise, 0);
        hold(1, kHold);
        soundNames();

        for (int i = 0; i < c.turns; ++i) fullTurn();
        if (c.raised) hold(-1, kHold);
        ASSERT_EQ(closes(), c.turns) << c.way;
        d->tap("optionsBut");
        d->tap(c.way);
        EXPECT_EQ(d->watchers()["accelerometer"].asNumber(), 0) << c.way;
        EXPECT_EQ(d->watchers()["tick"].asNumber(), 0) << c.way;
        EXPECT_EQ(unit().attachedCount(), 0u) << c.way;
        EXPECT_EQ(acc().requestedInterval(), 100) << c.way;

        // Face up again while away; nothing of the room is listening meanwhile.
        hold(1, 5);
        if (d->screenLabel() == "menuScreen")
            d->tap("playPanel.playBut");
        else
            d->tap("levels.lv14");
        ASSERT_TRUE(d->expectScreen("lefkalv14")) << c.way;
        expectInitialScene(c.way);
        d->tick(100);
        // One listener again: the lid rises as fast as on the first visit, not twice as fast.
        hold(-1, 3);
        EXPECT_DOUBLE_EQ(lid() - room::kLidShut, rise) << c.way;
        hold(-1, kHold);
        hold(1, kHold);
        EXPECT_EQ(closes(), 1) << c.way;
    }
}

}  // namespace
}  // namespace kh
