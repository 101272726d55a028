// Stage 7, the arrow dials, as a player meets it: the fewest taps from entry to stage 8, the key
// that shows on the tap that stands the last dial upright and not before, whichever dial that
// is, the wrap of a turned dial into the half turn, solved dials that ignore taps, and the room
// starting afresh after a detour through the options panel.
#include "assets/art/layout.h"
#include "framework/stage.h"
#include "game_test_support.h"
#include "shell/game.h"
#include "shell/game_host.h"
#include "stages/07_arrow_dials/arrow_dials.h"

namespace kh {
namespace {

using Sounds = std::vector<std::string>;
namespace L = kh::art::layout;
namespace room = kh::stages::arrow_dials;

const char* const kDials[] = {"r1", "r2", "r3", "r4"};
// The fewest taps that stand each dial upright from its start.
constexpr int kFewest[] = {7, 4, 3, 6};
constexpr double kStart[] = {45, 180, -135, -90};

struct ArrowDials : test::GameFixture {
    void enter() { enterStage(7, 100); }
    game::StageUnit& unit() { return root().stages().stage(7); }
    double rotation(const std::string& name) { return d->get(name)["rotation"].asNumber(); }
    void turn(const std::string& dial, int taps) {
        for (int i = 0; i < taps; ++i) d->tap(dial);
    }
    // The initial scene: every dial at its start angle and pressable, the key hidden under the
    // closed flap, an empty bar.
    void expectInitialScene(const std::string& why) {
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(rotation(kDials[i]), kStart[i]) << why << " " << kDials[i];
            EXPECT_TRUE(d->get(kDials[i])["pointer"].asBool()) << why << " " << kDials[i];
        }
        EXPECT_FALSE(visible("itCH7_1")) << why;
        EXPECT_FALSE(visible("asiCH7_1")) << why;
        EXPECT_EQ(frame("drawer"), 1) << why;
        EXPECT_FALSE(d->get("drawer")["playing"].asBool()) << why;
        for (int k = 1; k <= 3; ++k) EXPECT_EQ(frame("pesaCH7_" + std::to_string(k)), 1) << why;
        EXPECT_EQ(frame("levelCH7"), 1) << why;
    }
};

TEST_F(ArrowDials, TheFewestTapsStandTheDialsUprightAndTheKeyOpensTheWayToStageEight) {
    enter();
    expectInitialScene("entry");
    for (int i = 0; i < 4; ++i) {
        for (int t = 1; t <= kFewest[i]; ++t) {
            d->tap(kDials[i]);
            bool last = i == 3 && t == kFewest[i];
            EXPECT_EQ(soundNames(),
                      last ? (Sounds{"puzzleVahetus", "poss"}) : Sounds{"puzzleVahetus"})
                << kDials[i] << " tap " << t;
            EXPECT_EQ(visible("itCH7_1"), last) << kDials[i] << " tap " << t;
        }
        EXPECT_EQ(rotation(kDials[i]), 0) << kDials[i];
    }
    // The flap springs open and rests open; the key can be taken while it still falls.
    EXPECT_TRUE(d->get("drawer")["playing"].asBool());
    d->tap("itCH7_1");
    EXPECT_FALSE(visible("itCH7_1"));
    EXPECT_TRUE(visible("asiCH7_1"));
    d->tick(room::kDrawerFrames + 5);
    EXPECT_EQ(frame("drawer"), room::kDrawerFrames);
    d->tap("asiCH7_1");
    d->tap("uksCH7");
    EXPECT_EQ(frame("levelCH7"), 2);
    EXPECT_FALSE(visible("asiCH7_1"));
    EXPECT_EQ(soundNames(), (Sounds{"collectItem", "uksAvaneb"}));

    d->tap("uksCH7");
    EXPECT_EQ(tickUntilScreen("lefkalv8", 100), 69);
    EXPECT_EQ(num("numberOfButtons"), 9);
    EXPECT_EQ(d->store()["disk"].get("levelsUnlocked")->asNumber(), 9);
    EXPECT_EQ(unit().attachedCount(), 0u);
}

TEST_F(ArrowDials, TheKeyShowsOnlyOnTheTapThatStandsTheLastDialUpright) {
    // Each case turns the dials in its order (dial, taps); only the very last tap solves.
    struct Case {
        const char* what;
        std::vector<std::pair<int, int>> turns;
    } cases[] = {
        {"r1 last", {{1, 4}, {2, 3}, {3, 6}, {0, 7}}},
        {"r2 last", {{0, 7}, {2, 3}, {3, 6}, {1, 4}}},
        {"r3 last", {{0, 7}, {1, 4}, {3, 6}, {2, 3}}},
        // r1 passes upright twice while the others are still turned away.
        {"r1 round twice first, r4 last", {{0, 15}, {1, 4}, {2, 3}, {3, 6}}},
    };
    for (auto& c : cases) {
        host.reset();
        enter();
        size_t taps = 0, total = 0;
        for (auto& [dial, n] : c.turns) total += n;
        for (auto& [dial, n] : c.turns)
            for (int t = 0; t < n; ++t) {
                d->tap(kDials[dial]);
                bool last = ++taps == total;
                ASSERT_EQ(visible("itCH7_1"), last) << c.what << ", tap " << taps;
                EXPECT_EQ(soundNames().back(), last ? "poss" : "puzzleVahetus")
                    << c.what << ", tap " << taps;
                EXPECT_EQ(d->get("drawer")["playing"].asBool(), last) << c.what;
            }
    }
}

TEST_F(ArrowDials, ATurnedDialReadsWithinTheHalfTurnAndAFullTurnBringsItBack) {
    struct Case {
        int dial, taps;
        double reads;
    } cases[] = {
        {3, 2, 180},   // r4: -90, -135, then -180, which reads 180
        {3, 3, 135},   // and on from there the other way round
        {0, 3, 180},   // r1: 45 + 135
        {0, 4, -135},  // 225 reads -135
        {1, 8, 180},   // r2 round a whole turn
        {2, 8, -135},  // r3 likewise
    };
    enter();
    for (auto& c : cases) {
        // Back to the start angle first: the rest of the full turn.
        const char* dial = kDials[c.dial];
        int back = (8 - c.taps % 8) % 8;
        turn(dial, c.taps);
        EXPECT_EQ(rotation(dial), c.reads) << dial << " after " << c.taps;
        turn(dial, back);
        EXPECT_EQ(rotation(dial), kStart[c.dial]) << dial;
    }
    EXPECT_FALSE(visible("itCH7_1"));
}

TEST_F(ArrowDials, SolvedDialsIgnoreTaps) {
    enter();
    for (int i = 0; i < 4; ++i) turn(kDials[i], kFewest[i]);
    ASSERT_TRUE(visible("itCH7_1"));
    soundNames();
    for (int i = 0; i < 4; ++i) {
        EXPECT_FALSE(d->get(kDials[i])["pointer"].asBool()) << kDials[i];
        EXPECT_FALSE(d->execute(std::string("tap ") + kDials[i])->ok) << kDials[i];
        // A finger on the dial's face lands on the cabinet behind it.
        d->tapAt(room::kCabinetX + room::kDialX[i], L::kFloorY + room::kDialY);
        for (const char* other : kDials) EXPECT_EQ(rotation(other), 0) << kDials[i];
    }
    EXPECT_TRUE(soundNames().empty());
    EXPECT_TRUE(visible("itCH7_1"));
}

TEST_F(ArrowDials, LeavingThroughTheOptionsPanelAndComingBackStartsTheRoomAfresh) {
    struct Case {
        const char* what;
        bool solve;       // all four upright and the key taken, else a few turns
        const char* way;  // valikud.goTo (menu) or valikud.levInside (stage select)
    } cases[] = {
        {"part turned, by the menu", false, "valikud.goTo"},
        {"solved with the key held, by the stage select", true, "valikud.levInside"},
    };
    for (auto& c : cases) {
        host.reset();
        enter();
        auto watchers = d->watchers();
        if (c.solve) {
            for (int i = 0; i < 4; ++i) turn(kDials[i], kFewest[i]);
            d->tap("itCH7_1");
            d->tap("asiCH7_1");
        } else {
            turn("r1", 3);
            turn("r4", 2);
        }
        d->tick(3);
        d->tap("optionsBut");
        d->tap(c.way);
        EXPECT_EQ(unit().attachedCount(), 0u) << c.what;
        EXPECT_EQ(d->watchers()["tick"].asNumber(), 0) << c.what;
        if (d->screenLabel() == "menuScreen")
            d->tap("playPanel.playBut");
        else
            d->tap("levels.lv7");
        ASSERT_TRUE(d->expectScreen("lefkalv7")) << c.what;
        expectInitialScene(c.what);
        EXPECT_EQ(d->watchers()["tick"].asNumber(), watchers["tick"].asNumber()) << c.what;
        EXPECT_EQ(root().screenObject("kogumCH7")->numChildren(), 0u) << c.what;
        // The dials turn again, once a tap, and the new visit solves as the first did.
        soundNames();
        for (int i = 0; i < 4; ++i) turn(kDials[i], kFewest[i]);
        EXPECT_TRUE(visible("itCH7_1")) << c.what;
        EXPECT_EQ(soundNames().size(), 21u) << c.what;  // 20 turns and the chime
    }
}

TEST_F(ArrowDials, EveryTapTargetIsFingerSizedAndClearOfTheBanner) {
    enter();
    const Rect screen{0, 0, L::kScreenW, L::kScreenH};
    for (const char* name : {"r1", "r2", "r3", "r4", "itCH7_1", "uksCH7"}) {
        auto o = root().screenObject(name);
        ASSERT_TRUE(o) << name;
        Rect box = o->worldMatrix().applyToRect(o->selfBounds());
        EXPECT_GE(box.w, L::kMinTap) << name;
        EXPECT_GE(box.h, L::kMinTap) << name;
        EXPECT_TRUE(box.intersected(L::kBanner).empty()) << name;
        EXPECT_TRUE(box.intersected(L::kTray).empty()) << name;
        EXPECT_EQ(box.intersected(screen).w, box.w) << name;
    }
}

}  // namespace
}  // namespace kh
